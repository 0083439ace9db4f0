#pragma once

#include <QCheckBox>
#include <functional>

// A check box. Every change by the user (a click, the keyboard, the
// accessibility tree's toggle action) runs Action once, and so does every
// setValue() from code, also when the value does not change.
class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(QWidget *parent = nullptr);

    std::function<void(CheckBox *)> Action;

    bool value() const { return isChecked(); }
    void setValue(bool value);
    // Sets the state without running Action (the form's own settings).
    void setInitialValue(bool value);

private:
    bool m_settingFromCode = false;
};
