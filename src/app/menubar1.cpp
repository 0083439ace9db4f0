/*
 * MenuBar1 is a single menu bar made on first request: its constructor runs the seven Untitled
 * builders, and each passes MenuBuilder::addMenu a list whose first entry is the menu and whose
 * later entries are its items, each with a name, a title and a shortcut. checkBatchSize and
 * checkFontColor look items up by those same names to move one check mark within a group. After
 * release() destroys the bar, the next instance() builds a new one.
 */
#include "app/menubar1.h"

#include "app/menu_builder.h"

#include <algorithm>

namespace {
// The bar instance() hands out; null before the first call and after release().
MenuBar1 *single = nullptr;
// Shorthand for the kind given as a fourth field to the Check for Update menu and the About item
// below.
constexpr auto AppMenu = MenuItem::Kind::ApplicationMenu;
} // namespace

MenuBar1 *MenuBar1::instance()
{
    // Only the first call creates the bar; later calls return that same object.
    if (!single) {
        auto *bar = new MenuBar1();
        single = bar;
    }
    return single;
}

void MenuBar1::release()
{
    // Deleting a null pointer does nothing, so calling release() with no bar, or twice, is
    // harmless.
    delete single;
    single = nullptr;
}

MenuBar1::MenuBar1()
{
    // The builders run in this order: File, Edit, Batch Size, Font Color, Maintenance, Check for
    // Update, Help.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
}

namespace {
// One item of a check group: its menu item name and the value it stands for. Batch sizes use
// sheets and leave color null; font colours use color and leave sheets 0.
struct Choice
{
    const char *item;
    int sheets;
    const char *color;
};
// These names repeat those Untitled2 gives its items, so lookup() finds each of them.
const Choice BatchSizeItems[] = {{"PrintBatchSizeBingoSheets", 1, nullptr},  {"PrintBatchSizeBingoSheets1", 5, nullptr},
                                 {"PrintBatchSizeBingoSheets2", 10, nullptr}, {"PrintBatchSizeBingoSheets3", 20, nullptr},
                                 {"PrintBatchSizeBingoSheets4", 50, nullptr}, {"PrintBatchSizeBingoSheets5", 100, nullptr}};
const Choice FontColorItems[] = {{"FontColorBlack", 0, "Black"}, {"FontColorBlue", 0, "Blue"}, {"FontColorGreen", 0, "Green"}};

// Finds the first entry whose value matches. When none matches, no mark changes and the result is
// false; otherwise every item of the group is set, checked only for the chosen one. For example,
// 20 checks PrintBatchSizeBingoSheets3 and clears the other five, while 7 leaves all six as they
// were.
template <size_t N, class Match>
bool checkOnly(MenuBar *bar, const Choice (&items)[N], Match matches)
{
    const Choice *chosen = std::find_if(std::begin(items), std::end(items), matches);
    if (chosen == std::end(items))
        return false;
    for (const Choice &c : items)
        bar->lookup(QString::fromLatin1(c.item))->setCheckedMark(&c == chosen);
    return true;
}
} // namespace

bool MenuBar1::checkBatchSize(int sheets)
{
    return checkOnly(this, BatchSizeItems, [sheets](const Choice &c) { return c.sheets == sheets; });
}

bool MenuBar1::checkFontColor(const QString &color)
{
    // Case is ignored, so "blue" checks FontColorBlue.
    return checkOnly(this, FontColorItems, [&color](const Choice &c) {
        return color.compare(QLatin1String(c.color), Qt::CaseInsensitive) == 0;
    });
}

void MenuBar1::Untitled0()
{
    // The quit item takes its name from MenuBuilder::QuitItemName rather than from a literal here.
    MenuBuilder::addMenu(this, {{"FileMenu", "&File", ""},
                                {"FilePrintHelp", "Print Help", "Cmd+P"},
                                {"FilePrint", "Print Bingo Card Batch", "Cmd+Shift+P"},
                                {MenuBuilder::QuitItemName, "Quit", "Cmd+Q"}});
}

void MenuBar1::Untitled1()
{
    MenuBuilder::addMenu(this, {{"EditMenu", "Edit", ""}, {"EditCopy", "Copy", "Cmd+C"}, {"EditPaste", "Paste", "Cmd+V"}});
}

void MenuBar1::Untitled2()
{
    MenuBuilder::addMenu(this, {{"PrintBatchSizeMenu", "Batch Size", ""},
                                {"PrintBatchSizeBingoSheets", "1 Bingo Sheet", ""},
                                {"PrintBatchSizeBingoSheets1", "5 Bingo Sheets", ""},
                                {"PrintBatchSizeBingoSheets2", "10 Bingo Sheets", ""},
                                {"PrintBatchSizeBingoSheets3", "20 Bingo Sheets", ""},
                                {"PrintBatchSizeBingoSheets4", "50 Bingo Sheets", ""},
                                {"PrintBatchSizeBingoSheets5", "100 Bingo Sheets", ""}});
}

void MenuBar1::Untitled3()
{
    MenuBuilder::addMenu(this, {{"FontColorMenu", "Font Color", ""},
                                {"FontColorBlack", "Black", ""},
                                {"FontColorBlue", "Blue", ""},
                                {"FontColorGreen", "Green", ""}});
}

void MenuBar1::Untitled4()
{
    MenuBuilder::addMenu(this, {{"MaintenanceMenu", "Maintenance", ""},
                                {"MaintenanceShowPatternMaintenance", "Show Pattern Maintenance", ""},
                                {"MaintenanceShowGamePaysMaintenance", "Show Game Pays Maintenance", ""}});
}

void MenuBar1::Untitled5()
{
    // Here the kind is on the menu entry, whereas in the Help menu it is on the About item.
    MenuBuilder::addMenu(this, {{"CheckforUpdateMenu", "Check for Update", "", AppMenu},
                                {"CheckforUpdateCheckNow", "Check Now", ""}});
}

void MenuBar1::Untitled6()
{
    MenuBuilder::addMenu(this, {{"HelpMenu", "TVL Help", ""},
                                {"Helpshow", "Show Help", ""},
                                {"TarvellHelpAbout", "About...", "", AppMenu}});
}
