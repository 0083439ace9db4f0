#include "core/game/pay_amount.h"

#include <QList>

namespace PayAmount {

QString padded(const QString &amount)
{
    // Characters, not UTF-16 units: a sign outside the basic plane is one.
    const qsizetype length = amount.toUcs4().size();
    if (length == 0 || length >= 8)
        return amount;
    return QString(8 - length, QLatin1Char(' ')) + amount;
}

} // namespace PayAmount
