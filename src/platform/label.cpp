/*
 * Shows one line of plain text, cut for the screen, and keeps its accessible name in step with the
 * spoken form of that text. Whether the code's own visible and enabled settings take effect is
 * left to ControlHolder.
 */
#include "platform/label.h"

#include "core/system/text_cut.h"
#include "platform/control_holder.h"
#include "platform/spoken_text.h"

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // Going through setTextAlign gives the new label the same left and top alignment as align 0.
    setTextAlign(0);
    applyTextColor();
}

void Label::setText(const QString &text)
{
    const QString shown = TextCut::shown(text);
    // The cut text is compared, so a new text that cuts to the text already shown changes nothing
    // and emits no textShown.
    if (shown == QLabel::text())
        return;
    QLabel::setText(shown);
    // Assistive technology reads the text as spoken; a label's name is
    // its text otherwise.
    const QString spoken = SpokenText::of(shown);
    // The name is set while the spoken form differs, and cleared once when it stops differing;
    // otherwise the accessible name is left unset, so the label's text serves as its name.
    if (spoken != shown || m_spokenName) {
        m_spokenName = spoken != shown;
        setAccessibleName(m_spokenName ? spoken : QString());
    }
    emit textShown();
}

void Label::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    applyTextColor();
}

void Label::applyTextColor()
{
    const QColor &color = m_textColor;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

void Label::setTextAlign(int align)
{
    m_textAlign = align;
    Qt::Alignment h = Qt::AlignLeft;
    if (align == 1)
        h = Qt::AlignHCenter;
    else if (align == 2)
        h = Qt::AlignRight;
    // Any value other than 1 or 2 falls back to left.
    setAlignment(h | Qt::AlignTop);
}

void Label::setVisible(bool visible)
{
    // The widget's visibility changes only when ControlHolder answers true.
    if (ControlHolder::ownVisible(this, visible))
        QLabel::setVisible(visible);
}

void Label::setEnabled(bool enabled)
{
    if (ControlHolder::ownEnabled(this, enabled))
        QLabel::setEnabled(enabled);
}
