/*
 * Keeps every control's notes in one hash, from object pointer to a fixed array of KeyCount
 * values. An entry is created on the first valid setValue and removed when the control's destroyed
 * signal fires.
 */
#include "platform/control_data.h"

#include <QHash>
#include <QObject>
#include <array>

namespace {
using Notes = std::array<QVariant, ControlData::KeyCount>;

// Never destroyed: a control may outlive the program's other statics.
QHash<const QObject *, Notes> &notes()
{
    static auto *all = new QHash<const QObject *, Notes>;
    return *all;
}
} // namespace

QVariant ControlData::value(const QObject *control, Key key)
{
    const auto found = notes().constFind(control);
    return found == notes().constEnd() ? QVariant() : found->at(key);
}

void ControlData::setValue(QObject *control, Key key, const QVariant &value)
{
    auto found = notes().find(control);
    if (found == notes().end()) {
        // Setting an invalid value on a control that has no notes adds no entry, so clearing a
        // note never allocates one.
        if (!value.isValid())
            return;
        found = notes().insert(control, Notes{});
        QObject::connect(control, &QObject::destroyed, [control] { notes().remove(control); });
    }
    (*found)[key] = value;
}
