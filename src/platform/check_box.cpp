#include "platform/check_box.h"

CheckBox::CheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (Action)
            Action(this);
    });
}

void CheckBox::setValue(bool value)
{
    setInitialValue(value);
    if (Action)
        Action(this);
}

void CheckBox::setInitialValue(bool value)
{
    const bool blocked = blockSignals(true);
    setChecked(value);
    blockSignals(blocked);
}
