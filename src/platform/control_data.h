#pragma once

#include <QVariant>

class QObject;

// What the control kit notes about a control (its place in the form, its
// text's design size and face, whether it lies outside its window, ...),
// each an invalid value until it is set, and forgotten with the control.
// Unlike Qt's dynamic properties, which are found by name past every
// property of the control's class, a note is found at once: a window of a
// few hundred controls reads them thousands of times while it is built.
class ControlData
{
public:
    enum Key {
        Index,
        TextSize,
        TextFont,
        Bold,
        Aside,
        FocusPolicyInside,
        HeldBy,
        TabIndex,
        Backdrop,
        Reading,
        KeyCount
    };

    static QVariant value(const QObject *control, Key key);
    static void setValue(QObject *control, Key key, const QVariant &value);
};
