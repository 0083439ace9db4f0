/*
 * Drives the preferences file from the Settings table, where each key carries a pointer to its
 * Module1 variable and a default text. read() and written() visit that pointer's type to parse a
 * value or format it. loadPrefs feeds each file line to extractDirective through TextFile, then
 * apply matches the collected directives against Settings; the defaults are used only when the
 * file is missing or unreadable. savePrefs writes lines() unless the last read found the file
 * unreadable, and asks PreferencesFolder for a reason when the write fails.
 */
#include "core/files/preferences_file.h"

#include "core/game/module1.h"
#include "core/system/preferences_folder.h"
#include "core/system/text_file.h"

#include <limits>
#include <type_traits>

const QString PreferencesFile::FileName = QStringLiteral("tarvell4.txt");

// The defaults are texts parsed by read(), so "50" becomes the int 50 and "True" the bool true.
const std::array<Preference, 11> PreferencesFile::Settings{{
    {"NormalRate", &Module1::NormalRate, "50"},
    {"CardNumber", &Module1::CardNumber, "1"},
    {"BatchSize", &Module1::BatchSize, "1"},
    {"SetUpNumber", &Module1::SetUpNumber, "40"},
    {"SpeedyRate", &Module1::SpeedyRate, "75"},
    {"CalledRate", &Module1::CalledRate, "10"},
    {"BillboardSelected", &Module1::BillboardSelected, "False"},
    {"Mode", &Module1::Mode, "Auto"},
    // Read into Module1, but written from the Sound box as it stands.
    {"SoundSelected", &Module1::SoundSelected, "True"},
    {"ModeIsClick", &Module1::ModeIsClick, "False"},
    {"FontColor", &Module1::FontColor, "Black"},
}};

namespace {
// Set by every extractDirectives call; while it is set, savePrefs leaves the existing file alone.
bool fileWasUnreadable = false;

QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// The kind of a setting's variable, as the visitors below see it.
template <class Kind, class Variable>
constexpr bool isKind = std::is_same_v<std::remove_pointer_t<Variable>, Kind>;

// Sets the setting's variable from a value as the file holds it.
void read(const Preference &setting, const QString &text)
{
    // Dispatches on the pointer's type: an int goes through leadingNumber, a bool is true only for
    // "True" in any case, and a QString takes the text unchanged.
    std::visit(
        [&text](auto *variable) {
            using Variable = decltype(variable);
            if constexpr (isKind<int, Variable>)
                *variable = PreferencesFile::leadingNumber(text);
            else if constexpr (isKind<bool, Variable>)
                *variable = text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
            else
                *variable = text;
        },
        setting.variable);
}

// The setting's value as the writer writes it. The Sound setting is the
// state of the Sound box, not what was read.
QString written(const Preference &setting, bool soundChecked)
{
    // The Sound setting is recognised by the address of its variable, so ModeIsClick, the other
    // bool, still writes its own value.
    return std::visit(
        [soundChecked](auto *variable) {
            using Variable = decltype(variable);
            if constexpr (isKind<int, Variable>)
                return QString::number(*variable);
            else if constexpr (isKind<bool, Variable>)
                return boolText(variable == &Module1::SoundSelected ? soundChecked : *variable);
            else
                return TextFile::oneLine(*variable);
        },
        setting.variable);
}
} // namespace

// A comment line, and a "#" line with no blank, return true without adding anything, so reading
// goes on; any other line returns false. Because the line starts with "#", the blank is at index 1
// or later. A line "# 5" therefore gives an empty name, which no setting matches.
bool PreferencesFile::extractDirective(const QString &line, QList<directiveClass> &directives)
{
    if (line.startsWith(QLatin1Char('\'')))
        return true;
    if (!line.startsWith(QLatin1Char('#')))
        return false;
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        directives.append({line.mid(blank + 1), line.mid(1, blank - 1).toLower()});
    return true;
}

void PreferencesFile::applyDefaults()
{
    for (const Preference &setting : Settings)
        read(setting, QLatin1String(setting.defaultValue));
}

// Examples: " +7x" gives 7, "" gives 0, and an overlong run of digits is clipped to the int limit
// of its sign.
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
    // Each directive is checked against Settings in order and stops at its first match; one that
    // matches nothing is ignored, and a later directive overwrites an earlier one.
    for (const directiveClass &d : directives) {
        for (const Preference &setting : Settings) {
            if (d.name.compare(QLatin1String(setting.key), Qt::CaseInsensitive) == 0) {
                read(setting, d.text);
                break;
            }
        }
    }
}

QStringList PreferencesFile::lines(bool soundChecked)
{
    QStringList lines;
    // Keys are written as Settings spells them, for example "#NormalRate 50".
    for (const Preference &setting : Settings)
        lines.append(QLatin1Char('#') + QLatin1String(setting.key) + QLatin1Char(' ') + written(setting, soundChecked));
    return lines;
}

namespace prefModule {

bool extractDirectives(const QString &path)
{
    // Each reading starts a fresh list: entry 0 stays unused.
    gDirectives = QList<directiveClass>(1);
    // The callback's false return value tells readLines to stop at that line.
    const TextFile::ReadResult result = TextFile::readLines(
        path, [](const QString &line) { return PreferencesFile::extractDirective(line, gDirectives); });
    fileWasUnreadable = result == TextFile::ReadResult::Unreadable;
    if (result == TextFile::ReadResult::Ok)
        return true;
    // On failure the list is reset again, so directives from a partly read file are dropped.
    gDirectives = QList<directiveClass>(1);
    return false;
}

void loadPrefs()
{
    // A readable file leaves any setting it does not name as it was, not at its default.
    if (extractDirectives(PreferencesFolder::filePath(PreferencesFile::FileName)))
        PreferencesFile::apply(gDirectives.mid(1));
    else
        PreferencesFile::applyDefaults();
}

bool savePrefs(bool soundChecked)
{
    if (fileWasUnreadable)
        return false;
    // A failed write keeps the old file; TextFile says why in the log, and
    // so does the folder when there is none.
    if (TextFile::writeLines(PreferencesFolder::filePath(PreferencesFile::FileName),
                             PreferencesFile::lines(soundChecked)))
        return true;
    // Called only after a failed write, to log why the file was not saved.
    PreferencesFolder::reasonNotSaved(PreferencesFile::FileName);
    return false;
}

} // namespace prefModule
