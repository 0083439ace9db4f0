#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <variant>

// One directive of the preferences file, as read: its key lower-cased and its
// value exactly as written.
struct directiveClass
{
    QString text;
    QString name;
};

// One of the eleven settings the file keeps: its key, the Module1 variable
// that holds it (an Integer, a String or a Boolean), and the value it takes
// when there is no file to read, written as the file would hold it.
struct Preference
{
    const char *key;
    std::variant<int *, QString *, bool *> variable;
    const char *defaultValue;
};

// The preferences file "tarvell4.txt": one line "#Key value" per setting.
// Reading: lines starting with "'" are comments, a "#" line without a blank
// is skipped, and the first line of any other kind (an empty one too) ends the
// reading. Keys match without regard to case; a repeated key takes its last
// value. The defaults stand in only for a file that is missing or cannot be
// read: a setting that a readable file does not give keeps the value it had,
// which at start-up is the zero value of its kind. No value is held to a
// range here; the main window's controls do that as they take the values.
class PreferencesFile
{
public:
    static const QString FileName;
    // The eleven settings in the writer's order, which is also the order in
    // which a directive's key is matched.
    static const std::array<Preference, 11> Settings;

    // Appends the directive of one line, in the file's order, to
    // `directives`; false when the line ends the reading.
    static bool extractDirective(const QString &line, QList<directiveClass> &directives);
    // The eleven defaults into Module1.
    static void applyDefaults();
    // The recognised directives into Module1, over whatever it holds.
    static void apply(const QList<directiveClass> &directives);
    // The eleven lines the writer writes, from Module1 and the Sound box.
    static QStringList lines(bool soundChecked);

    // The number at the start of a text (optional blanks and sign, then
    // digits), held to the 32-bit range; 0 when the text begins with none.
    static int leadingNumber(const QString &text);
};

// The reading and writing of the preferences file in the preferences folder.
namespace prefModule {
// The directives read this run; entry 0 is never used.
inline QList<directiveClass> gDirectives = QList<directiveClass>(1);
// Set when skip mode is switched on; nothing reads or saves it.
inline bool SkipSelected = false;

// Reads the file into gDirectives; false when it is missing or cannot be read.
bool extractDirectives(const QString &path);
// Reads the file and sets the eleven settings of Module1: from the file when
// it can be read, else the defaults.
void loadPrefs();
// Writes the file; the Sound setting is the state of the Sound box. A file
// that exists but could not be read is left as it is, and so is the old file
// when the new one cannot be written whole. True when the file was written.
bool savePrefs(bool soundChecked);
} // namespace prefModule
