/*
 * Shows the manual in its own window: the text is read from the program's resources into a text
 * area, and when the window opens, the title, headings and warnings listed in StyledRuns are
 * picked out one after another in bold and colour. Help::instance keeps at most one such window
 * and reuses an open one. The File menu's print command hands over to ManualPrint, which reads
 * this same text area, so what prints is what the window holds.
 */
#include "printing/help.h"

#include "menus/menubar2.h"
#include "platform/form_builder.h"
#include "platform/menu_handlers.h"
#include "platform/menu_item.h"
#include "platform/message_boxes.h"
#include "platform/push_button.h"
#include "platform/single_instance.h"
#include "platform/text_area.h"
#include "printing/manual_print.h"

#include <QFile>

namespace {
const QColor HeadingBlue(0, 0, 255);
const QColor WarningRed(255, 0, 0);

// The styled runs of the manual, in the order they stand in it: the title,
// the headings and the three warnings.
struct StyledRun
{
    const char *text;
    const QColor &color;
};
// HeadingBlue and WarningRed are defined above this table in the same file, so they are built
// before it and the colour references it holds stay valid. The entries must stand in the order
// they appear in the manual, because the search for each one starts where the previous match
// ended.
const StyledRun StyledRuns[] = {
    {"Tarvell Manual", HeadingBlue},
    {"Introduction:", HeadingBlue},
    {"Full Display:", HeadingBlue},
    {"Setup:", HeadingBlue},
    {"Features & Operation:", HeadingBlue},
    {"Flash Board:", HeadingBlue},
    {"Font Color:", HeadingBlue},
    {"Zippy:", HeadingBlue},
    {"Last Called Number:", HeadingBlue},
    {"Next Number Display:", HeadingBlue},
    {"Numbers Called Display:", HeadingBlue},
    {"Billboard:", HeadingBlue},
    {"Automatic or Manual \"Calling\":", HeadingBlue},
    {"Click Mode:", HeadingBlue},
    {"Skip Mode:", HeadingBlue},
    {"Sound:", HeadingBlue},
    {"Winning Patterns:", HeadingBlue},
    {"Game Pays:", HeadingBlue},
    {"Wild Number:", HeadingBlue},
    {"Bonanza:", HeadingBlue},
    {"Bonanza can only be played as the first game of a session.", WarningRed},
    {"Speedy Game:", HeadingBlue},
    {"Even or Odd Games:", HeadingBlue},
    {"Play Games:", HeadingBlue},
    {"Ending a Game:", HeadingBlue},
    {"Call Back:", HeadingBlue},
    {"Shut Down:", HeadingBlue},
    {"Reference:", HeadingBlue},
    {"Reminders:", HeadingBlue},
    {"Controls:", HeadingBlue},
    {"Bingo Cards:", HeadingBlue},
    {"To print Bingo \"Cards\":", HeadingBlue},
    {"Caution: Be sure the Copies quantity in the print dialog box is set for \"1\"; any other number will print "
     "that many IDENTICAL sheets.",
     WarningRed},
    {"Winning Pattern Maintenance:", HeadingBlue},
    {"Game Pays Maintenance:", HeadingBlue},
    {"Notes:", HeadingBlue},
    {"Icon Credit:", HeadingBlue},
    {"The User is responsible for conforming to all laws relating to the use of the Tarvell software.", WarningRed},
};
} // namespace

Help::Help()
{
    setObjectName(QStringLiteral("Help"));
    Layout();
    CreateControls();
    AddMenuHandlers();
}

Help::~Help() = default;

Help *Help::instance()
{
    // An open window is returned as it is, neither rebuilt nor shown again.
    if (Help *open = existing())
        return open;
    Help *help = SingleInstance<Help>::get();
    help->show();
    return help;
}

Help *Help::existing()
{
    return SingleInstance<Help>::existing();
}

QString Help::manualText()
{
    // The manual is in the printing resource set, which is registered here before the path is
    // opened. When the file cannot be opened, the window gets an empty text and no run is styled.
    Q_INIT_RESOURCE(printing);
    QFile file(QStringLiteral(":/manual/manual.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void Help::Layout()
{
    // The shared menu bar is attached to this window, and menuItem later looks up its items there.
    MenuBar2::instance()->attachTo(this);
    setWindowTitle(QStringLiteral("Tarvell Help"));
    // A close button only, a fixed size.
    setFixedContentSize(546, 494);
}

void Help::CreateControls()
{
    _CreateControls0();
}

void Help::_CreateControls0()
{
    FormBuilder form(this);
    m_TextArea1 = form.textArea({.name = "TextArea1", .box = {20, 20, 506, 454}, .text = manualText(), .tabIndex = 0});
    // Beyond the window's right edge: never seen or clicked.
    m_PushButton1 = form.button({.name = "PushButton1", .box = {571, 476, 17, 18}, .bold = false, .tabIndex = 1});

    m_PushButton1->Action = [this](PushButton *b) { PushButton1_Action(b); };
}

void Help::Event_Open()
{
    TextArea1_Open(m_TextArea1);
}

// Styles the title, the headings and the warnings, each at its own place,
// then leaves the caret at the start with nothing selected.
// Styled at once: a screen reader hears nothing of the steps.
void Help::TextArea1_Open(TextArea *area)
{
    area->styleAtOnce([area] {
        const QString text = area->text();
        int from = 0;
        for (const StyledRun &run : StyledRuns) {
            const QString runText = QString::fromUtf8(run.text);
            // The search starts at the end of the last match, so a heading that also occurs
            // earlier in the body is styled at its own place: the Bonanza warning is looked for
            // only after the Bonanza heading. A run that is missing is skipped and leaves the
            // start point where it was.
            const int at = int(text.indexOf(runText, from));
            if (at < 0)
                continue;
            area->setSelStart(at);
            area->setSelLength(int(runText.size()));
            area->setSelBold(true);
            area->setSelTextColor(run.color);
            from = at + int(runText.size());
        }
        area->setSelStart(0);
        area->setSelLength(0);
    });
}

void Help::PushButton1_Action(PushButton *)
{
    MessageBoxes::instance().notice(
        QStringLiteral("Start: %1 Length: %2").arg(TextArea1()->selStart()).arg(TextArea1()->selLength()));
}

MenuItem *Help::menuItem(const char *name) const
{
    // Each accessor below passes its own name here, so the items belong to the shared menu bar and
    // are not owned by this window.
    return MenuBar2::instance()->lookup(QString::fromLatin1(name));
}

// clang-format off
MenuItem *Help::EditMenu() const { return menuItem("EditMenu"); }
MenuItem *Help::EditSelectAll() const { return menuItem("EditSelectAll"); }
MenuItem *Help::UntitledMenu0() const { return menuItem("UntitledMenu0"); }
MenuItem *Help::EditClear() const { return menuItem("EditClear"); }
MenuItem *Help::EditPaste() const { return menuItem("EditPaste"); }
MenuItem *Help::EditCopy() const { return menuItem("EditCopy"); }
MenuItem *Help::EditCut() const { return menuItem("EditCut"); }
MenuItem *Help::UntitledMenu1() const { return menuItem("UntitledMenu1"); }
MenuItem *Help::EditUndo() const { return menuItem("EditUndo"); }
MenuItem *Help::FileMenu() const { return menuItem("FileMenu"); }
MenuItem *Help::FilePrintHelp() const { return menuItem("FilePrintHelp"); }
// clang-format on

void Help::AddMenuHandlers()
{
    // Of the menu items above, only FilePrintHelp gets a handler from this window.
    MenuHandlers::addWindowHandler(this, QStringLiteral("FilePrintHelp"), [this] { return _FilePrintHelp_Action(); });
}

bool Help::_FilePrintHelp_Action()
{
    // Printing closes this Help window when it finishes, even after a cancelled dialog, and the
    // command reports itself handled whatever the outcome.
    ManualPrint::printNow();
    return true;
}
