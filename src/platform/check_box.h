#pragma once

#include <QCheckBox>
#include <functional>

// A check box. The user's click and every setValue() from code run Action,
// also when the value does not change.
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
};
