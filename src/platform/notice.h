#pragma once

#include <QWidget>

// Tells a screen reader a short text, whichever control has the focus: a
// notification that shows, which screen readers read at once (Qt 6.4 has no
// announcement). It lies inside its owner, one pixel, and draws nothing. The
// text is told as a speech engine reads it (SpokenText).
class Notice : public QWidget
{
    Q_OBJECT
public:
    explicit Notice(QWidget *owner);

    void tell(const QString &text);
};
