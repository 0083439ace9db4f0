#include "platform/text_area.h"

#include <QTextCursor>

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
    return document()->characterCount() - 1;
}

int TextArea::selStart() const
{
    return textCursor().selectionStart();
}

void TextArea::setSelStart(int position)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(qBound(0, position, lastPosition()));
    setTextCursor(cursor);
}

int TextArea::selLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TextArea::setSelLength(int length)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.setPosition(qBound(start, start + qMax(0, length), lastPosition()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void TextArea::setSelBold(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    textCursor().mergeCharFormat(format);
}

void TextArea::setSelTextColor(const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(color);
    textCursor().mergeCharFormat(format);
}
