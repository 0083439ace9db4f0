/*
 * Sends every click and every push() to Handler::run with Action. Marking a PushButton as the
 * default or the cancel button first clears that mark on every other PushButton of its window, so
 * at most one of each stays marked.
 */
#include "platform/push_button.h"

#include "platform/handler.h"

PushButton::PushButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Handler::run(Action, this); });
}

void PushButton::push()
{
    Handler::run(Action, this);
}

void PushButton::setDefaultButton(bool isDefault)
{
    if (isDefault) {
        for (PushButton *other : window()->findChildren<PushButton *>()) {
            if (other != this && other->m_default) {
                other->m_default = false;
                other->QPushButton::setDefault(false);
            }
        }
    }
    m_default = isDefault;
    QPushButton::setDefault(isDefault);
}

void PushButton::setCancelButton(bool isCancel)
{
    if (isCancel)
        for (PushButton *other : window()->findChildren<PushButton *>())
            if (other != this)
                other->m_cancel = false;
    m_cancel = isCancel;
}
