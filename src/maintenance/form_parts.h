#pragma once

#include <QList>
#include <QString>

class Label;
class ListBox;
class PushButton;
class QWidget;

// The controls of the two maintenance windows as their forms give them: in
// the platform's default text size, visible and enabled, placed in pixels of
// the window's content area.
class FormParts
{
public:
    struct Place
    {
        int left, top, width, height;
    };

    // Alignment 0 left, 1 centred; a bold label in the system font unless told.
    static Label *label(QWidget *parent, const QString &name, Place place, const QString &text, int align,
                        const QString &font = QStringLiteral("System"));
    // A bold push button, neither default nor cancel button.
    static PushButton *button(QWidget *parent, const QString &name, Place place, const QString &caption);
    // A list of single selection with grid lines, the given column widths in
    // percent (0: hidden), a vertical scroll bar only while the rows do not fit.
    static ListBox *list(QWidget *parent, const QString &name, Place place, const QList<int> &widths);
};
