#pragma once

#include <QString>
#include <QStringView>

// The in-use flag of a pattern or a prize amount: "1" offered in the main
// window's drop-downs, "0" not. A file may hold any other text, which stays
// as it was read until the operator checks or clears the entry.
class InUseFlag
{
public:
    static inline const QString InUse = QStringLiteral("1");
    static inline const QString NotInUse = QStringLiteral("0");

    // A flag field as a text: "1" and "0", on nearly every line, share one
    // text each.
    static QString fromField(QStringView field);
};
