#pragma once

#include <QApplication>

// The application object: it opens the program (Event_Open) and carries the
// commands of the main menu bar, bound to the items by name.
class App : public QApplication
{
    Q_OBJECT
public:
    App(int &argc, char **argv);
    ~App() override;

    static App *instance();

    // The stored printer set-up; no command sets or reads it.
    QString PageSetup;

    // Version facts, from the build.
    static int MajorVersion();
    static int MinorVersion();
    static int BugVersion();
    static QString ShortVersion();
    static QString LongVersion();

    // The open sequence, run once when the event loop starts.
    void Event_Open();

    // Binds the menu-item names to the handlers below.
    void _ApplicationAddMenuHandlers();

    bool _Helpshow_Action();
    bool _FilePrint_Action();
    bool _PrintBatchSizeBingoSheets1_Action();
    bool _PrintBatchSizeBingoSheets2_Action();
    bool _PrintBatchSizeBingoSheets3_Action();
    bool _PrintBatchSizeBingoSheets_Action();
    bool _PrintBatchSizeBingoSheets4_Action();
    bool _PrintBatchSizeBingoSheets5_Action();
    bool _TarvellHelpAbout_Action();
    bool _FilePrintHelp_Action();
    bool _CheckforUpdateCheckNow_Action();
    bool _MaintenanceShowGamePaysMaintenance_Action();
    bool _MaintenanceShowPatternMaintenance_Action();
    bool _FontColorBlue_Action();
    bool _FontColorGreen_Action();
    bool _FontColorBlack_Action();
    // File > Quit: closes the main window, which saves and ends the run.
    bool _FileQuit_Action();

    // Prints a batch of card sheets (CardBatch).
    void BingoPrint();

private:
    bool chooseBatchSize(const char *itemName);
    bool chooseFontColor(const QString &color);
};
