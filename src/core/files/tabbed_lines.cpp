/*
 * flag returns one of two shared static texts for "1" or "0", and otherwise a new copy of the
 * field.
 */
#include "core/files/tabbed_lines.h"

QString TabbedLines::flag(QStringView field)
{
    static const QString one = QStringLiteral("1");
    static const QString zero = QStringLiteral("0");
    if (field == one)
        return one;
    if (field == zero)
        return zero;
    return field.toString();
}
