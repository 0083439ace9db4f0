#include "app/app.h"

#include "about_update/about_box.h"
#include "about_update/self_test.h"
#include "app/icon_pixels.h"
#include "core/game/module1.h"
#include "core/update/version_facts.h"
#include "main_window/game_flow/hot_key_module.h"
#include "main_window/window1.h"
#include "maintenance/game_pays_maintenance.h"
#include "maintenance/list_receiver.h"
#include "maintenance/maintenance.h"
#include "menus/menu_builder.h"
#include "menus/menubar1.h"
#include "menus/menubar2.h"
#include "platform/menu_handlers.h"
#include "printing/card_batch.h"
#include "printing/help.h"
#include "printing/manual_print.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace {
// The icon from its pixels rendered at build time: no image plugin loads.
QIcon programIcon()
{
    QIcon icon;
    for (const IconPixels::Image &image : IconPixels::Images)
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(image.argb), image.size, image.size,
                                                 qsizetype(image.size) * 4, QImage::Format_ARGB32_Premultiplied)));
    return icon;
}
} // namespace

App::App(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // No display name: Qt would append it to every window's title. The
    // desktop-file name lets the window manager group the windows with the
    // program's menu entry.
    setApplicationName(QStringLiteral("tarvell"));
    setApplicationVersion(ShortVersion());
    setDesktopFileName(QStringLiteral("tarvell"));
    setWindowIcon(programIcon());
}

App::~App()
{
    MenuHandlers::clear();
    MenuBar1::release();
    MenuBar2::release();
}

App *App::instance()
{
    return qobject_cast<App *>(QCoreApplication::instance());
}

int App::MajorVersion()
{
    return VersionFacts::majorVersion();
}

int App::MinorVersion()
{
    return VersionFacts::minorVersion();
}

int App::BugVersion()
{
    return VersionFacts::bugVersion();
}

QString App::ShortVersion()
{
    return VersionFacts::shortVersion();
}

QString App::LongVersion()
{
    return VersionFacts::longVersion();
}

namespace {
// Shows the window, or brings it to the front when it is already open.
void bringUp(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

// A maintenance window placed 25 pixels right of and below the main window's
// top-left corner and brought to the front; one already open keeps its list.
template <class MaintenanceWindow>
bool showBesideMainWindow()
{
    MaintenanceWindow *window = MaintenanceWindow::instance();
    const Window1 *main = Window1::instance();
    window->setTop(main->top() + 25);
    window->setLeft(main->left() + 25);
    bringUp(window);
    return true;
}
} // namespace

void App::Event_Open()
{
    Module1::setStartValues();
    // The maintenance windows hand their lists to the main window, which
    // their first hand-over creates.
    ListReceiver::set([]() -> ListReceiver * { return Window1::instance(); });
    // Both maintenance windows open and close at once, unseen: each reads
    // its file (writing the defaults when there is none), hands the entries
    // in use to the main window and writes the file; nobody sees them, so
    // neither is built. The pattern hand-over creates the main window (its
    // first use), which comes up at once: a notice of the hot-key check
    // stands over it.
    Maintenance::openAndCloseUnseen();
    Window1::instance()->show();
    GamePaysMaintenance::openAndCloseUnseen();
    HotKeyModule::SetUp();
}

void App::_ApplicationAddMenuHandlers()
{
    const struct
    {
        const char *name;
        bool (App::*handler)();
    } bindings[] = {
        {"Helpshow", &App::_Helpshow_Action},
        {"FilePrint", &App::_FilePrint_Action},
        {"PrintBatchSizeBingoSheets1", &App::_PrintBatchSizeBingoSheets1_Action},
        {"PrintBatchSizeBingoSheets2", &App::_PrintBatchSizeBingoSheets2_Action},
        {"PrintBatchSizeBingoSheets3", &App::_PrintBatchSizeBingoSheets3_Action},
        {"PrintBatchSizeBingoSheets", &App::_PrintBatchSizeBingoSheets_Action},
        {"PrintBatchSizeBingoSheets4", &App::_PrintBatchSizeBingoSheets4_Action},
        {"PrintBatchSizeBingoSheets5", &App::_PrintBatchSizeBingoSheets5_Action},
        {"TarvellHelpAbout", &App::_TarvellHelpAbout_Action},
        {"FilePrintHelp", &App::_FilePrintHelp_Action},
        {"CheckforUpdateCheckNow", &App::_CheckforUpdateCheckNow_Action},
        {"MaintenanceShowGamePaysMaintenance", &App::_MaintenanceShowGamePaysMaintenance_Action},
        {"MaintenanceShowPatternMaintenance", &App::_MaintenanceShowPatternMaintenance_Action},
        {"FontColorBlue", &App::_FontColorBlue_Action},
        {"FontColorGreen", &App::_FontColorGreen_Action},
        {"FontColorBlack", &App::_FontColorBlack_Action},
        {MenuBuilder::QuitItemName, &App::_FileQuit_Action},
    };
    for (const auto &b : bindings) {
        auto handler = b.handler;
        MenuHandlers::addApplicationHandler(QString::fromLatin1(b.name),
                                            [this, handler] { return (this->*handler)(); });
    }
}

bool App::_Helpshow_Action()
{
    bringUp(Help::instance());
    return false;
}

bool App::_FilePrint_Action()
{
    BingoPrint();
    return false;
}

bool App::chooseBatchSize(const char *itemName)
{
    Module1::BatchSize = MenuBar1::batchSizeOfItem(QLatin1String(itemName));
    MenuBar1::instance()->checkBatchSize(Module1::BatchSize);
    return false;
}

bool App::_PrintBatchSizeBingoSheets_Action()
{
    return chooseBatchSize("PrintBatchSizeBingoSheets");
}

bool App::_PrintBatchSizeBingoSheets1_Action()
{
    return chooseBatchSize("PrintBatchSizeBingoSheets1");
}

bool App::_PrintBatchSizeBingoSheets2_Action()
{
    return chooseBatchSize("PrintBatchSizeBingoSheets2");
}

bool App::_PrintBatchSizeBingoSheets3_Action()
{
    return chooseBatchSize("PrintBatchSizeBingoSheets3");
}

bool App::_PrintBatchSizeBingoSheets4_Action()
{
    return chooseBatchSize("PrintBatchSizeBingoSheets4");
}

bool App::_PrintBatchSizeBingoSheets5_Action()
{
    return chooseBatchSize("PrintBatchSizeBingoSheets5");
}

bool App::_TarvellHelpAbout_Action()
{
    bringUp(AboutBox::instance());
    return false;
}

bool App::_FilePrintHelp_Action()
{
    ManualPrint::printNow();
    return true;
}

bool App::_CheckforUpdateCheckNow_Action()
{
    bringUp(selfTest::instance());
    return true;
}

bool App::_MaintenanceShowGamePaysMaintenance_Action()
{
    return showBesideMainWindow<GamePaysMaintenance>();
}

bool App::_MaintenanceShowPatternMaintenance_Action()
{
    return showBesideMainWindow<Maintenance>();
}

bool App::chooseFontColor(const QString &color)
{
    Module1::FontColor = color;
    MenuBar1::instance()->checkFontColor(color);
    Window1::instance()->UpdateFont();
    return true;
}

bool App::_FontColorBlue_Action()
{
    return chooseFontColor(QStringLiteral("Blue"));
}

bool App::_FontColorGreen_Action()
{
    return chooseFontColor(QStringLiteral("Green"));
}

bool App::_FontColorBlack_Action()
{
    return chooseFontColor(QStringLiteral("Black"));
}

bool App::_FileQuit_Action()
{
    if (Window1 *main = Window1::existing())
        main->close();
    else
        quit();
    return true;
}

void App::BingoPrint()
{
    CardBatch::print();
}
