/*
 * Loads and saves the eleven preference settings held in Module1. loadPrefs first applies the
 * defaults, then reads the file's "#key value" lines into gDirectives, overwrites each setting the
 * file names, and finally pulls numbers and choices back into the GameFacts ranges. savePrefs
 * writes the eleven lines from lines(), but only when the last read did not find the file
 * unreadable.
 */
#include "app/preferences_file.h"

#include "app/game_facts.h"
#include "app/module1.h"
#include "platform/preferences_folder.h"
#include "platform/text_file.h"

#include <algorithm>
#include <limits>

const QString PreferencesFile::FileName = QStringLiteral("tarvell4.txt");

namespace {
// Set by every extractDirectives call. savePrefs will not write while it is set, so an existing
// file that could not be read is not replaced.
bool fileWasUnreadable = false;

QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
} // namespace

// Comment lines are skipped, and a "#" line with no blank is skipped too. The first line of any
// other kind, an empty one included, ends the scan. The name is the text between "#" and the first
// blank, lower-cased; the text is everything after that blank, unchanged. For example,
// "#NormalRate 60" gives name "normalrate" and text "60", and "#Mode  Manual" gives text "
// Manual".
void PreferencesFile::extractDirectives(const QStringList &lines, QList<directiveClass> &directives)
{
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('\'')))
            continue;
        if (!line.startsWith(QLatin1Char('#')))
            return;
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        if (blank < 0)
            continue;
        directives.append({line.mid(blank + 1), line.mid(1, blank - 1).toLower()});
    }
}

void PreferencesFile::applyDefaults()
{
    Module1::NormalRate = 50;
    Module1::CardNumber = 1;
    Module1::BatchSize = GameFacts::BatchSizes.front();
    Module1::SetUpNumber = QString::number(GameFacts::SetUpDefault);
    Module1::SpeedyRate = 75;
    Module1::CalledRate = 10;
    Module1::BillboardSelected = QStringLiteral("False");
    Module1::Mode = QStringLiteral("Auto");
    Module1::SoundSelected = true;
    Module1::ModeIsClick = false;
    Module1::FontColor = QStringLiteral("Black");
}

// Examples: " -12abc" gives -12, "abc" gives 0, and "99999999999" gives 2147483647, or -2147483648
// with a leading "-".
int PreferencesFile::leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    // The running value is clipped to one above INT_MAX during the scan. This keeps the
    // multiplication in 64-bit range while still letting "-2147483648" reach INT_MIN exactly.
    const qint64 cap = qint64(std::numeric_limits<int>::max()) + 1;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text.at(i).unicode() - '0');
        if (value > cap)
            value = cap;
    }
    if (negative)
        return int(qMax(-value, qint64(std::numeric_limits<int>::min())));
    return int(qMin(value, qint64(std::numeric_limits<int>::max())));
}

void PreferencesFile::apply(const QList<directiveClass> &directives)
{
    // Only "True", in any case, counts as true; "1" or "yes" give false.
    auto isTrue = [](const QString &t) { return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0; };
    for (const directiveClass &d : directives) {
        const QString &key = d.name;
        // Keys are compared without case. An unknown key is ignored, and for a repeated key the
        // last one read wins.
        auto is = [&key](const char *name) { return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
        if (is("NormalRate"))
            Module1::NormalRate = leadingNumber(d.text);
        else if (is("CardNumber"))
            Module1::CardNumber = leadingNumber(d.text);
        else if (is("BatchSize"))
            Module1::BatchSize = leadingNumber(d.text);
        else if (is("SetUpNumber"))
            Module1::SetUpNumber = d.text;
        else if (is("SpeedyRate"))
            Module1::SpeedyRate = leadingNumber(d.text);
        else if (is("CalledRate"))
            Module1::CalledRate = leadingNumber(d.text);
        else if (is("BillboardSelected"))
            Module1::BillboardSelected = d.text;
        else if (is("Mode"))
            Module1::Mode = d.text;
        else if (is("SoundSelected"))
            Module1::SoundSelected = isTrue(d.text);
        else if (is("ModeIsClick"))
            Module1::ModeIsClick = isTrue(d.text);
        else if (is("FontColor"))
            Module1::FontColor = d.text;
    }
}

// Rates are held to the GameFacts bounds; for example, a CalledRate of 0 rises to CalledRateMin. A
// batch size or set-up quantity outside its list falls back to the first size or SetUpDefault, and
// a card number below 1 becomes 1.
void PreferencesFile::clampToRanges()
{
    using namespace GameFacts;
    Module1::NormalRate = qBound(SpeedMin, Module1::NormalRate, SpeedMax);
    Module1::SpeedyRate = qBound(SpeedMin, Module1::SpeedyRate, SpeedMax);
    Module1::CalledRate = qBound(CalledRateMin, Module1::CalledRate, CalledRateMax);
    if (std::find(BatchSizes.begin(), BatchSizes.end(), Module1::BatchSize) == BatchSizes.end())
        Module1::BatchSize = BatchSizes.front();
    if (!setUpQuantities().contains(Module1::SetUpNumber))
        Module1::SetUpNumber = QString::number(SetUpDefault);
    if (Module1::CardNumber < 1)
        Module1::CardNumber = 1;
}

// SoundSelected is written from the argument, not from Module1; every other line is written from
// Module1 in this fixed order.
QStringList PreferencesFile::lines(bool soundChecked)
{
    return {
        QStringLiteral("#NormalRate ") + QString::number(Module1::NormalRate),
        QStringLiteral("#CardNumber ") + QString::number(Module1::CardNumber),
        QStringLiteral("#BatchSize ") + QString::number(Module1::BatchSize),
        QStringLiteral("#SetUpNumber ") + TextFile::oneLine(Module1::SetUpNumber),
        QStringLiteral("#SpeedyRate ") + QString::number(Module1::SpeedyRate),
        QStringLiteral("#CalledRate ") + QString::number(Module1::CalledRate),
        QStringLiteral("#BillboardSelected ") + TextFile::oneLine(Module1::BillboardSelected),
        QStringLiteral("#Mode ") + TextFile::oneLine(Module1::Mode),
        QStringLiteral("#SoundSelected ") + boolText(soundChecked),
        QStringLiteral("#ModeIsClick ") + boolText(Module1::ModeIsClick),
        QStringLiteral("#FontColor ") + TextFile::oneLine(Module1::FontColor),
    };
}

namespace prefModule {

bool extractDirectives(const QString &path)
{
    QStringList lines;
    const TextFile::ReadResult result = TextFile::readLines(path, lines);
    fileWasUnreadable = result == TextFile::ReadResult::Unreadable;
    // Each reading starts a fresh list: entry 0 stays unused.
    gDirectives = QList<directiveClass>(1);
    // A missing or unreadable file leaves only the unused entry 0 in the list.
    if (result != TextFile::ReadResult::Ok)
        return false;
    PreferencesFile::extractDirectives(lines, gDirectives);
    return true;
}

void loadPrefs()
{
    // Defaults go in first, so a setting the file does not give keeps its default.
    PreferencesFile::applyDefaults();
    if (extractDirectives(PreferencesFolder::filePath(PreferencesFile::FileName))) {
        // mid(1) skips the unused entry 0.
        PreferencesFile::apply(gDirectives.mid(1));
        PreferencesFile::clampToRanges();
    }
}

bool savePrefs(bool soundChecked)
{
    // The file was found but could not be read, so it is left untouched.
    if (fileWasUnreadable)
        return false;
    // A failed write keeps the old file; TextFile says why in the log.
    return TextFile::writeLines(PreferencesFolder::filePath(PreferencesFile::FileName), PreferencesFile::lines(soundChecked));
}

} // namespace prefModule
