/*
 * Creates the single main window and reaches its controls. instance() builds and opens the window
 * on first use and tracks it through a QPointer. The indexed accessors return nullptr outside
 * their arrays, and each menu-item accessor looks its name up in MenuBar1's shared menu bar. Two
 * helpers enable a list of controls together or close every window but one.
 */
#include "main_window/window1.h"

#include "menus/menubar1.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/menu_item.h"
#include "platform/rectangle.h"

#include <QPointer>

namespace {
// A QPointer resets itself to null when the window is destroyed, so instance() builds a new one
// after that and existing() returns nullptr.
QPointer<Window1> single;
} // namespace

Window1::Window1()
{
    setObjectName(QStringLiteral("Window1"));
    Layout();
    CreateControls();
    // Hot keys are bound last, after Layout and CreateControls have run.
    bindHotKeys();
}

Window1::~Window1() = default;

Window1 *Window1::instance()
{
    if (!single) {
        auto *window = new Window1();
        // The pointer is stored before openWindow, so any call to instance() or existing() made
        // while the window opens gets this window instead of building a second.
        single = window;
        window->openWindow();
    }
    return single.data();
}

Window1 *Window1::existing()
{
    return single.data();
}

Rectangle *Window1::Spot(int index) const
{
    // An index outside 0..24 gives nullptr, for example Spot(25) or Spot(-1); inside that range
    // the entry stays nullptr until the form fills it.
    return (index >= 0 && index < int(m_Spot.size())) ? m_Spot[size_t(index)] : nullptr;
}

Label *Window1::Digit(int index) const
{
    return (index >= 0 && index < int(m_Digit.size())) ? m_Digit[size_t(index)] : nullptr;
}

Canvas *Window1::Canvas1(int index) const
{
    return (index >= 0 && index < int(m_Canvas1.size())) ? m_Canvas1[size_t(index)] : nullptr;
}

MenuItem *Window1::menuItem(const char *name) const
{
    // The name is converted from Latin-1 and handed to the menu bar's lookup; the result is
    // returned as is.
    return MenuBar1::instance()->lookup(QString::fromLatin1(name));
}

// clang-format off
MenuItem *Window1::HelpMenu() const { return menuItem("HelpMenu"); }
MenuItem *Window1::TarvellHelpAbout() const { return menuItem("TarvellHelpAbout"); }
MenuItem *Window1::Helpshow() const { return menuItem("Helpshow"); }
MenuItem *Window1::CheckforUpdateMenu() const { return menuItem("CheckforUpdateMenu"); }
MenuItem *Window1::CheckforUpdateCheckNow() const { return menuItem("CheckforUpdateCheckNow"); }
MenuItem *Window1::MaintenanceMenu() const { return menuItem("MaintenanceMenu"); }
MenuItem *Window1::MaintenanceShowGamePaysMaintenance() const { return menuItem("MaintenanceShowGamePaysMaintenance"); }
MenuItem *Window1::MaintenanceShowPatternMaintenance() const { return menuItem("MaintenanceShowPatternMaintenance"); }
MenuItem *Window1::FontColorMenu() const { return menuItem("FontColorMenu"); }
MenuItem *Window1::FontColorGreen() const { return menuItem("FontColorGreen"); }
MenuItem *Window1::FontColorBlue() const { return menuItem("FontColorBlue"); }
MenuItem *Window1::FontColorBlack() const { return menuItem("FontColorBlack"); }
MenuItem *Window1::PrintBatchSizeMenu() const { return menuItem("PrintBatchSizeMenu"); }
MenuItem *Window1::PrintBatchSizeBingoSheets5() const { return menuItem("PrintBatchSizeBingoSheets5"); }
MenuItem *Window1::PrintBatchSizeBingoSheets4() const { return menuItem("PrintBatchSizeBingoSheets4"); }
MenuItem *Window1::PrintBatchSizeBingoSheets3() const { return menuItem("PrintBatchSizeBingoSheets3"); }
MenuItem *Window1::PrintBatchSizeBingoSheets2() const { return menuItem("PrintBatchSizeBingoSheets2"); }
MenuItem *Window1::PrintBatchSizeBingoSheets1() const { return menuItem("PrintBatchSizeBingoSheets1"); }
MenuItem *Window1::PrintBatchSizeBingoSheets() const { return menuItem("PrintBatchSizeBingoSheets"); }
MenuItem *Window1::EditMenu() const { return menuItem("EditMenu"); }
MenuItem *Window1::EditPaste() const { return menuItem("EditPaste"); }
MenuItem *Window1::EditCopy() const { return menuItem("EditCopy"); }
MenuItem *Window1::FileMenu() const { return menuItem("FileMenu"); }
MenuItem *Window1::FilePrint() const { return menuItem("FilePrint"); }
MenuItem *Window1::FilePrintHelp() const { return menuItem("FilePrintHelp"); }
// clang-format on

void Window1::enable(std::initializer_list<QWidget *> controls, bool enabled)
{
    // There is no null check, so every control in the list must already exist.
    for (QWidget *control : controls)
        control->setEnabled(enabled);
}

void Window1::closeOtherWindows(Window *except)
{
    // Passing nullptr as except closes every open window.
    for (Window *w : Window::openWindows())
        if (w != except)
            w->close();
}
