#include "platform/control_holder.h"

#include "platform/control_data.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

// Qt keeps a widget's own enabled setting in WA_ForceDisabled, whatever its
// parent does; the holder keeps that attribute as the code left it when it
// disables a held control for itself. For visibility it keeps the code's
// setting in its own list while it hides the control.

ControlHolder::ControlHolder(QWidget *holder)
    : QObject(holder)
    , m_holder(holder)
    , m_holderHidden(holder->isHidden())
{
    holder->installEventFilter(this);
}

void ControlHolder::hold(QWidget *holder, QWidget *control)
{
    auto *rule = holder->findChild<ControlHolder *>(QString(), Qt::FindDirectChildrenOnly);
    if (!rule)
        rule = new ControlHolder(holder);
    rule->add(control);
}

QWidget *ControlHolder::holderOf(const QWidget *control)
{
    return qobject_cast<QWidget *>(ControlData::value(control, ControlData::HeldBy).value<QObject *>());
}

void ControlHolder::add(QWidget *control)
{
    if (find(control))
        return;
    ControlData::setValue(control, ControlData::HeldBy, QVariant::fromValue<QObject *>(m_holder));
    m_held.append({control, !control->isHidden()});
    control->installEventFilter(this);
    followEnabled(control);
    if (m_holderHidden)
        hideForHolder(control);
}

ControlHolder::Held *ControlHolder::find(const QObject *control)
{
    for (Held &held : m_held)
        if (held.control == control)
            return &held;
    return nullptr;
}

void ControlHolder::followEnabled(QWidget *control)
{
    const bool own = !control->testAttribute(Qt::WA_ForceDisabled);
    const bool enabled = own && m_holder->isEnabled();
    if (control->isEnabled() == enabled)
        return;
    m_applying = true;
    control->setEnabled(enabled);
    control->setAttribute(Qt::WA_ForceDisabled, !own);
    m_applying = false;
}

// Hidden for the holder, without marking the hide as the control's own: a
// later hide() from code is then no no-op for Qt and still reaches the filter.
// Qt shows no hidden child with its window, marked or not.
void ControlHolder::hideForHolder(QWidget *control)
{
    m_applying = true;
    control->hide();
    control->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    m_applying = false;
}

void ControlHolder::followHolderVisibility()
{
    const bool hidden = m_holder->isHidden();
    if (hidden == m_holderHidden)
        return;
    m_holderHidden = hidden;
    for (Held &held : m_held) {
        if (!held.control)
            continue;
        if (hidden) {
            held.ownVisible = !held.control->isHidden();
            hideForHolder(held.control);
        } else {
            m_applying = true;
            held.control->setVisible(held.ownVisible);
            m_applying = false;
        }
    }
}

bool ControlHolder::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::EnabledChange && type != QEvent::ShowToParent && type != QEvent::HideToParent)
        return false;
    if (watched == m_holder) {
        if (type == QEvent::EnabledChange) {
            for (const Held &held : m_held)
                if (held.control)
                    followEnabled(held.control);
        } else {
            followHolderVisibility();
        }
        return false;
    }
    if (m_applying)
        return false;
    Held *held = find(watched);
    if (!held || !held->control)
        return false;
    if (type == QEvent::EnabledChange) {
        followEnabled(held->control);
    } else if (m_holderHidden) {
        // The code shows or hides the control while its holder is hidden:
        // that is its setting for when the holder comes back.
        held->ownVisible = type == QEvent::ShowToParent;
        if (held->ownVisible)
            hideForHolder(held->control);
    }
    return false;
}
