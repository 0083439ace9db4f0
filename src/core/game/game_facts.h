#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The fixed ranges and choices of the game and its settings, in one place:
// the menus, the main window's form and its handlers all take them from here.
namespace GameFacts {

// Sheets per print batch, in the order of the Batch Size menu.
inline constexpr std::array<int, 6> BatchSizes{1, 5, 10, 20, 50, 100};

// The Bonanza set-up: how many numbers are called before the first game.
inline constexpr int SetUpMin = 38;
inline constexpr int SetUpMax = 45;

// The calling-speed slider, in normal and in Speedy games.
inline constexpr int SpeedMin = 0;
inline constexpr int SpeedMax = 100;

// Seconds between two numbers of a call back.
inline constexpr int CalledRateMin = 2;
inline constexpr int CalledRateMax = 15;

// The colours of the called numbers, in the order of the Font Color menu.
struct FontColor
{
    const char *name;
    unsigned int rgb; // 0x00RRGGBB
};
inline constexpr std::array<FontColor, 3> FontColors{{{"Black", 0x000000}, {"Blue", 0x0000FF}, {"Green", 0x089801}}};

// The colour of that name (any case), or nullptr for another text.
inline const FontColor *fontColor(const QString &name)
{
    for (const FontColor &c : FontColors)
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// The set-up quantities as the Bonanza box lists them, "38" to "45".
inline QStringList setUpQuantities()
{
    QStringList list;
    for (int n = SetUpMin; n <= SetUpMax; ++n)
        list.append(QString::number(n));
    return list;
}

} // namespace GameFacts
