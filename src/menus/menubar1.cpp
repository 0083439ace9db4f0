/*
 * Builds the main menu bar once, lazily, keeping it in a file-level pointer until release()
 * deletes it. The constructor adds the seven menus in bar order through MenuBuilder. Batch Size
 * items are matched to GameFacts::BatchSizes by position in BatchSizeItems, and Font Color items
 * to GameFacts::FontColors by the name FontColor plus the colour's name. The check methods set one
 * mark in their group and clear the others, or change nothing when given a value the menu does not
 * offer.
 */
#include "menus/menubar1.h"

#include "core/game/game_facts.h"
#include "menus/menu_builder.h"

#include <algorithm>

namespace {
MenuBar1 *single = nullptr;
constexpr auto AppMenu = MenuItem::Kind::ApplicationMenu;
} // namespace

MenuBar1 *MenuBar1::instance()
{
    // The bar is created on first use and the same one is returned afterwards.
    if (!single) {
        auto *bar = new MenuBar1();
        single = bar;
    }
    return single;
}

void MenuBar1::release()
{
    // The pointer is reset, so the next instance() call builds a fresh bar.
    delete single;
    single = nullptr;
}

MenuBar1::MenuBar1()
{
    // The call order is the order of the menus on the bar.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
}

namespace {
// The Batch Size items in menu order: item i stands for GameFacts::BatchSizes[i].
const char *const BatchSizeItems[] = {"PrintBatchSizeBingoSheets",  "PrintBatchSizeBingoSheets1",
                                      "PrintBatchSizeBingoSheets2", "PrintBatchSizeBingoSheets3",
                                      "PrintBatchSizeBingoSheets4", "PrintBatchSizeBingoSheets5"};
// Keeps the two tables the same length, so index i is valid in both.
static_assert(std::size(BatchSizeItems) == GameFacts::BatchSizes.size());

QString fontColorItem(const char *color)
{
    // For example, a colour named Black gives FontColorBlack, which must match an item name in
    // Untitled3.
    return QStringLiteral("FontColor") + QLatin1String(color);
}
} // namespace

bool MenuBar1::checkBatchSize(int sheets)
{
    const auto *chosen = std::find(GameFacts::BatchSizes.begin(), GameFacts::BatchSizes.end(), sheets);
    // An unknown size returns before any mark is touched.
    if (chosen == GameFacts::BatchSizes.end())
        return false;
    for (size_t i = 0; i < GameFacts::BatchSizes.size(); ++i)
        lookup(QLatin1String(BatchSizeItems[i]))->setCheckedMark(GameFacts::BatchSizes[i] == sheets);
    return true;
}

int MenuBar1::batchSizeOfItem(const QString &itemName)
{
    for (size_t i = 0; i < GameFacts::BatchSizes.size(); ++i)
        if (itemName == QLatin1String(BatchSizeItems[i]))
            return GameFacts::BatchSizes[i];
    // 0 means the name is not a Batch Size item.
    return 0;
}

bool MenuBar1::checkFontColor(const QString &color)
{
    const GameFacts::FontColor *chosen = GameFacts::fontColor(color);
    if (!chosen)
        return false;
    for (const GameFacts::FontColor &c : GameFacts::FontColors)
        lookup(fontColorItem(c.name))->setCheckedMark(&c == chosen);
    return true;
}

void MenuBar1::Untitled0()
{
    MenuBuilder::addMenu(this, {{"FileMenu", "&File", ""},
                                {"FilePrintHelp", "Print Help", "Cmd+P"},
                                {"FilePrint", "Print Bingo Card Batch", "Cmd+Shift+P"},
                                {MenuBuilder::QuitItemName, "Quit", "Cmd+Q"}});
}

void MenuBar1::Untitled1()
{
    MenuBuilder::addMenu(this,
                         {{"EditMenu", "Edit", ""}, {"EditCopy", "Copy", "Cmd+C"}, {"EditPaste", "Paste", "Cmd+V"}});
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
    // The menu and the About item get the ApplicationMenu kind, and every other entry keeps
    // Ordinary.
    MenuBuilder::addMenu(
        this, {{"CheckforUpdateMenu", "Check for Update", "", AppMenu}, {"CheckforUpdateCheckNow", "Check Now", ""}});
}

void MenuBar1::Untitled6()
{
    MenuBuilder::addMenu(
        this,
        {{"HelpMenu", "TVL Help", ""}, {"Helpshow", "Show Help", ""}, {"TarvellHelpAbout", "About...", "", AppMenu}});
}
