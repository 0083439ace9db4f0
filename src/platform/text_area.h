#pragma once

#include <QTextCursor>
#include <QTextEdit>
#include <functional>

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

    // Runs `steps`, which select and style through this area, on a copy of
    // its text, then shows the styled copy at once, the caret and selection
    // where the steps left them. The operator sees the same text, but
    // assistive technology hears of no step: a step each would flood a
    // screen reader for seconds with changes nobody can hear.
    void styleAtOnce(const std::function<void()> &steps);

private:
    int lastPosition() const;
    // The cursor the selection calls act on: the area's own, or the copy's
    // while it is being styled.
    QTextCursor cursor() const;
    void useCursor(const QTextCursor &cursor);

    QTextDocument *m_styling = nullptr;
    QTextCursor m_stylingCursor;
};
