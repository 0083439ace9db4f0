/*
 * fromField hands back the shared InUse or NotInUse text for "1" or "0", and a new text for any
 * other field.
 */
#include "core/files/in_use_flag.h"

QString InUseFlag::fromField(QStringView field)
{
    if (field == InUse)
        return InUse;
    if (field == NotInUse)
        return NotInUse;
    return field.toString();
}
