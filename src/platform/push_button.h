#pragma once

#include <QPushButton>
#include <functional>

// A push button. A press by the user and push() from code both run Action.
// At most one button of a window is its default button; Return or Enter
// pushes it while it is visible and enabled (see Window).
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

private:
    bool m_default = false;
};
