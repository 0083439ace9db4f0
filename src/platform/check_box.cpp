/*
 * Runs Action on each toggle by the user, and on each setValue() even when the value is unchanged;
 * m_settingFromCode mutes the toggled signal while code sets the state.
 */
#include "platform/check_box.h"

#include "platform/handler.h"

CheckBox::CheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    connect(this, &QAbstractButton::toggled, this, [this] {
        if (!m_settingFromCode)
            Handler::run(Action, this);
    });
}

void CheckBox::setValue(bool value)
{
    setInitialValue(value);
    Handler::run(Action, this);
}

void CheckBox::setInitialValue(bool value)
{
    m_settingFromCode = true;
    setChecked(value);
    m_settingFromCode = false;
}
