/*
 * Lets a holder widget override its controls' visibility and enabled state while it remembers each
 * control's own settings. One ControlHolder, a direct child of the holder, filters the events of
 * the holder and of every held control. It pushes the holder's show, hide and enable changes onto
 * the controls, and records changes made directly on a control as that control's own. The changes
 * the rule makes itself run inside apply(), whose m_applying flag lets them pass through the
 * filter and ownVisible/ownEnabled unrecorded.
 */
#include "platform/control_holder.h"

#include "platform/control_data.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

ControlHolder::ControlHolder(QWidget *holder)
    : QObject(holder)
    , m_holder(holder)
    , m_holderHidden(holder->isHidden())
{
    holder->installEventFilter(this);
}

void ControlHolder::hold(QWidget *holder, QWidget *control)
{
    // Searching direct children only keeps the rule of a holder nested inside this one from being
    // found instead.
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
    // The settings it comes with are its own.
    m_held.append({control, !control->isHidden(), control->isEnabledTo(control->parentWidget())});
    control->installEventFilter(this);
    followEnabled(control);
    if (m_holderHidden)
        apply([control] { control->hide(); });
}

ControlHolder::Held *ControlHolder::find(const QObject *control)
{
    for (Held &held : m_held)
        if (held.control == control)
            return &held;
    return nullptr;
}

ControlHolder *ControlHolder::ruleOf(const QWidget *control)
{
    const QWidget *holder = holderOf(control);
    return holder ? holder->findChild<ControlHolder *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ControlHolder::apply(const std::function<void()> &change)
{
    // Saving and restoring the flag lets apply() nest: an inner call does not clear the flag while
    // the outer change is still running.
    const bool was = m_applying;
    m_applying = true;
    change();
    m_applying = was;
}

bool ControlHolder::ownVisible(QWidget *control, bool visible)
{
    ControlHolder *rule = ruleOf(control);
    Held *held = rule && !rule->m_applying ? rule->find(control) : nullptr;
    if (!held)
        return true;
    held->ownVisible = visible;
    // The caller applies the visibility only while the holder is shown; otherwise the setting is
    // kept until the holder shows again.
    return !rule->m_holderHidden;
}

bool ControlHolder::ownEnabled(QWidget *control, bool enabled)
{
    ControlHolder *rule = ruleOf(control);
    Held *held = rule && !rule->m_applying ? rule->find(control) : nullptr;
    if (!held)
        return true;
    held->ownEnabled = enabled;
    rule->followEnabled(control);
    // Always false: followEnabled has already applied the combined state, so the caller must not
    // apply the setting itself.
    return false;
}

void ControlHolder::followEnabled(QWidget *control)
{
    const Held *held = find(control);
    // A control is enabled only when its own setting and the holder are both enabled.
    const bool enabled = held && held->ownEnabled && m_holder->isEnabled();
    if (control->isEnabled() != enabled)
        apply([control, enabled] { control->setEnabled(enabled); });
}

void ControlHolder::followHolderVisibility()
{
    const bool hidden = m_holder->isHidden();
    // Comparing with the stored state skips show and hide events that do not change whether the
    // holder is hidden.
    if (hidden == m_holderHidden)
        return;
    m_holderHidden = hidden;
    for (const Held &held : m_held) {
        QWidget *control = held.control;
        if (control)
            apply([control, visible = !hidden && held.ownVisible] { control->setVisible(visible); });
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
    // A change Qt tells of, made past the kit's controls: the code's own.
    Held *held = find(watched);
    if (!held || !held->control)
        return false;
    if (type == QEvent::EnabledChange) {
        held->ownEnabled = held->control->isEnabled();
        followEnabled(held->control);
    } else {
        // A show made in code while the holder is hidden is recorded as the control's own setting,
        // then undone by hiding the control again.
        held->ownVisible = type == QEvent::ShowToParent;
        if (m_holderHidden && held->ownVisible) {
            QWidget *control = held->control;
            apply([control] { control->hide(); });
        }
    }
    return false;
}
