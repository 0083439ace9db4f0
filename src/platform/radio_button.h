#pragma once

#include <QRadioButton>
#include <functional>

class GroupBox;

// A radio button of an exclusive group. setValue(true) from code runs Action
// every time; a user's choice runs Action of the newly selected button only.
// setValue(false) on the group's chosen button changes nothing and runs
// nothing: a group always keeps one button chosen.
class RadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit RadioButton(QWidget *parent = nullptr);

    std::function<void(RadioButton *)> Action;

    bool value() const { return isChecked(); }
    void setValue(bool value);
    void setInitialValue(bool value);
    // Makes the button one of the exclusive group that the group box holds:
    // it follows the group box's enabled and visible state (ControlHolder).
    void joinGroup(GroupBox *group);

    // The code's own settings; a holder may override them (ControlHolder).
    void setVisible(bool visible) override;
    void setEnabled(bool enabled);

private:
    bool m_settingFromCode = false;
};
