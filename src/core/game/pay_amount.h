#pragma once

#include <QString>

// A prize amount as the main window shows it in its Game Pays box.
namespace PayAmount {

// No amount chosen: seven blanks and "0".
inline const QString None = QStringLiteral("       0");

// An amount of 1 to 7 characters gets blanks in front up to 8 characters; an
// empty one, or one of 8 or more characters, stays as it is (never cut).
QString padded(const QString &amount);

} // namespace PayAmount
