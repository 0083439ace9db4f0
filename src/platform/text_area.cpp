#include "platform/text_area.h"

#include <QPointer>
#include <QTextDocument>
#include <utility>

TextArea::TextArea(QWidget *parent)
    : QTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The selection shows only while the area has the focus: without it, the
    // selected text is drawn as it stands, in its own colours.
    QPalette p = palette();
    p.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
    p.setBrush(QPalette::Inactive, QPalette::HighlightedText, QBrush());
    setPalette(p);
}

QString TextArea::text() const
{
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return raw;
}

int TextArea::lastPosition() const
{
    return (m_styling ? m_styling : document())->characterCount() - 1;
}

QTextCursor TextArea::cursor() const
{
    return m_styling ? m_stylingCursor : textCursor();
}

void TextArea::useCursor(const QTextCursor &cursor)
{
    if (m_styling)
        m_stylingCursor = cursor;
    else
        setTextCursor(cursor);
}

void TextArea::styleAtOnce(const std::function<void()> &steps)
{
    if (m_styling) {
        steps();
        return;
    }
    // The copy starts with no history: undo then steps back through the
    // styling and the operator's edits only, as on the area's own text.
    QTextDocument *copy = document()->clone(this);
    copy->clearUndoRedoStacks();
    const QTextCursor shown = textCursor();
    m_styling = copy;
    m_stylingCursor = QTextCursor(copy);
    m_stylingCursor.setPosition(shown.anchor());
    m_stylingCursor.setPosition(shown.position(), QTextCursor::KeepAnchor);
    steps();
    const QTextCursor styled = std::exchange(m_stylingCursor, QTextCursor());
    m_styling = nullptr;

    // The area's first text belongs to the area's editor, which drops it;
    // an earlier copy is the area's own.
    const QPointer<QTextDocument> before = document();
    const bool ownCopy = before->parent() == this;
    setDocument(copy);
    if (ownCopy && before)
        delete before.data();
    QTextCursor caret(copy);
    caret.setPosition(styled.anchor());
    caret.setPosition(styled.position(), QTextCursor::KeepAnchor);
    setTextCursor(caret);
}

int TextArea::selStart() const
{
    return cursor().selectionStart();
}

void TextArea::setSelStart(int position)
{
    QTextCursor c = cursor();
    c.setPosition(qBound(0, position, lastPosition()));
    useCursor(c);
}

int TextArea::selLength() const
{
    const QTextCursor c = cursor();
    return c.selectionEnd() - c.selectionStart();
}

void TextArea::setSelLength(int length)
{
    QTextCursor c = cursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    c.setPosition(qBound(start, start + qMax(0, length), lastPosition()), QTextCursor::KeepAnchor);
    useCursor(c);
}

void TextArea::setSelBold(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    cursor().mergeCharFormat(format);
}

void TextArea::setSelTextColor(const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(color);
    cursor().mergeCharFormat(format);
}
