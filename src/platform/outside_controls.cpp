#include "platform/outside_controls.h"

#include "platform/control_data.h"
#include "platform/spoken_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {
// What assistive technology reads of a control set aside: its kind, its name
// and its description as for any control, off the screen, and no parts (a
// list's rows, a drop-down's field) to read inside it.
class AsideAccessible : public QAccessibleWidget
{
public:
    AsideAccessible(QWidget *control, QAccessible::Role role)
        : QAccessibleWidget(control, role)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.offscreen = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        // A reading the kit keeps for the control, else what the control
        // shows now, as inside the window.
        const QVariant reading = ControlData::value(widget(), ControlData::Reading);
        if (t == QAccessible::Name && reading.isValid())
            return SpokenText::of(reading.toString());
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            for (const char *shown : {"text", "currentText"}) {
                const QVariant value = widget()->property(shown);
                if (value.isValid())
                    return SpokenText::of(value.toString());
            }
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
};

// Drops the control's interface, so that the next one asked for is made anew;
// returns the role the dropped one had.
QAccessible::Role dropInterface(QWidget *control)
{
    QAccessibleInterface *current = QAccessible::queryAccessibleInterface(control);
    if (!current)
        return QAccessible::Client;
    const QAccessible::Role role = current->role();
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    return role;
}

void setAside(QWidget *control, bool aside)
{
    ControlData::setValue(control, ControlData::Aside, aside);
    if (aside) {
        const Qt::FocusPolicy policy = control->focusPolicy();
        ControlData::setValue(control, ControlData::FocusPolicyInside, int(policy));
        if (policy & Qt::TabFocus)
            control->setFocusPolicy((policy & Qt::ClickFocus) ? Qt::ClickFocus : Qt::NoFocus);
        QAccessible::registerAccessibleInterface(new AsideAccessible(control, dropInterface(control)));
    } else {
        control->setFocusPolicy(Qt::FocusPolicy(ControlData::value(control, ControlData::FocusPolicyInside).toInt()));
        dropInterface(control);
    }
}
} // namespace

void OutsideControls::update(QWidget *content)
{
    for (QObject *child : content->children())
        if (auto *control = qobject_cast<QWidget *>(child))
            updateControl(control);
}

void OutsideControls::updateControl(QWidget *control)
{
    const QWidget *content = control->parentWidget();
    if (!content || control->isWindow())
        return;
    const bool outside = !content->rect().intersects(control->geometry());
    if (outside != isAside(control))
        setAside(control, outside);
}

bool OutsideControls::isAside(const QWidget *control)
{
    return ControlData::value(control, ControlData::Aside).toBool();
}
