#pragma once

#include <QTextEdit>

// A multi-line styled text area. Return and Enter type line breaks (the
// window's default button does not take them from here); Tab moves the focus;
// the selection shows only while the area has the focus.
// The selection is counted in characters from 0, a line break being one;
// setting SelStart puts the caret there with nothing selected, and
// SelLength then selects that many characters from SelStart.
class TextArea : public QTextEdit
{
    Q_OBJECT
public:
    explicit TextArea(QWidget *parent = nullptr);

    // The text with its line breaks as "\n", non-breaking spaces kept.
    QString text() const;
    void setText(const QString &text) { setPlainText(text); }

    int selStart() const;
    void setSelStart(int position);
    int selLength() const;
    void setSelLength(int length);
    // Bold and text colour on the selection; nothing else of its look changes.
    void setSelBold(bool bold);
    void setSelTextColor(const QColor &color);

private:
    int lastPosition() const;
};
