/*
 * Action runs on a user's choice and on setValue. setInitialValue raises a flag while it checks
 * the button, so the toggled handler skips that change; setValue then runs Action itself.
 */
#include "platform/radio_button.h"

#include "platform/control_holder.h"
#include "platform/group_box.h"
#include "platform/handler.h"

RadioButton::RadioButton(QWidget *parent)
    : QRadioButton(parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked && !m_settingFromCode)
            Handler::run(Action, this);
    });
}

void RadioButton::setValue(bool value)
{
    // An exclusive group cannot uncheck its chosen button, so nothing changes and Action does not
    // run.
    if (!value && isChecked() && group() && group()->exclusive())
        return;
    setInitialValue(value);
    Handler::run(Action, this);
}

void RadioButton::setInitialValue(bool value)
{
    m_settingFromCode = true;
    setChecked(value);
    m_settingFromCode = false;
}

void RadioButton::joinGroup(GroupBox *group)
{
    // The group makes the buttons exclusive; the buttons stay auto-exclusive
    // too (the group overrides it), so assistive technology sees radio buttons.
    group->buttonGroup()->addButton(this);
    ControlHolder::hold(group, this);
}

// The code's own setting reaches the widget only where ControlHolder::ownVisible returns true.
void RadioButton::setVisible(bool visible)
{
    if (ControlHolder::ownVisible(this, visible))
        QRadioButton::setVisible(visible);
}

void RadioButton::setEnabled(bool enabled)
{
    if (ControlHolder::ownEnabled(this, enabled))
        QRadioButton::setEnabled(enabled);
}
