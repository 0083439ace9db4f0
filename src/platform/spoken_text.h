#pragma once

#include <QString>

// What assistive technology is given of a text the program shows: the text
// as shown, but with the signs a speech engine passes over silently given as
// the ones it reads. The amounts in cents carry the fullwidth cent sign
// (U+FFE0), which speech engines drop ("10" and nothing after it); the plain
// cent sign (U+00A2) is read as "cents". What the window shows and what the
// files hold keep the fullwidth sign.
namespace SpokenText {

inline constexpr QChar ShownCent(0xFFE0);
inline constexpr QChar SpokenCent(0x00A2);

inline QString of(const QString &shown)
{
    if (!shown.contains(ShownCent))
        return shown;
    QString spoken = shown;
    spoken.replace(ShownCent, SpokenCent);
    return spoken;
}

} // namespace SpokenText
