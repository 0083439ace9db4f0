#include "platform/check_box.h"

CheckBox::CheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    connect(this, &QAbstractButton::toggled, this, [this] {
        if (!m_settingFromCode && Action)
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
    m_settingFromCode = true;
    setChecked(value);
    m_settingFromCode = false;
}
