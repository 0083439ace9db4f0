#pragma once

#include <QPushButton>
#include <functional>

// A push button. A press by the user and push() from code both run Action.
// At most one button of a window is its default button, pushed by Return or
// Enter, and at most one its cancel button, pushed by Escape, each while it is
// visible and enabled (see Window). One button may be both.
class PushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PushButton(QWidget *parent = nullptr);

    std::function<void(PushButton *)> Action;

    void push();
    bool isDefaultButton() const { return m_default; }
    // Making a button the default takes the mark from any other of its window.
    void setDefaultButton(bool isDefault);
    bool isCancelButton() const { return m_cancel; }
    // Making a button the cancel button takes the mark from any other of its window.
    void setCancelButton(bool isCancel);

private:
    bool m_default = false;
    bool m_cancel = false;
};
