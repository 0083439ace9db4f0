/*
 * Tests the program's start, its restoring of saved settings from a preferences file, and its
 * shut-down. Each test writes a preferences file into the TestEnvironment's folders first, or
 * leaves it absent. It then builds the main window through App::Event_Open or Window1::instance
 * and checks controls, checked menu items, Module1 values and speech. Closing the window writes
 * the file again, which readPrefs reads back for an exact or partial comparison. init and cleanup
 * give every test a fresh environment, reset game values, clear menu checks and destroy the main
 * window, so no test sees another's window.
 */
#include "app/app.h"
#include "core/game/module1.h"
#include "main_window/window1.h"
#include "menus/menubar1.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/label.h"
#include "platform/menu_item.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/slider.h"
#include "platform/timer.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// Another window of the program, open when the main window closes.
class OtherWindow : public Window
{
public:
    // The list is owned by the caller and must outlive the window, since each close appends to it.
    explicit OtherWindow(QStringList *log)
        : m_log(log)
    {
    }

protected:
    // One entry per close, recording whether the preferences file existed at that moment; this
    // shows whether the other windows close before or after the save.
    void Event_Close() override { m_log->append(QStringLiteral("other window closed, prefs %1").arg(prefsExist())); }

private:
    // Looks at the file under the folder named by XDG_CONFIG_HOME when the window closes; with the
    // variable unset, QDir of an empty string is the current folder.
    static QString prefsExist()
    {
        const QString path =
            QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("tarvell/tarvell4.txt"));
        return QFile::exists(path) ? QStringLiteral("written") : QStringLiteral("not written");
    }
    QStringList *m_log;
};

// Names of checked items across every menu, in menu order and then item order; tests compare this
// list exactly, so order and duplicates count.
QStringList checkedItems()
{
    QStringList on;
    for (const MenuItem *menu : MenuBar1::instance()->menus())
        for (const MenuItem *item : menu->items())
            if (item->isChecked())
                on << item->name();
    return on;
}
} // namespace

// The program's open sequence, the main window's restoring of the saved
// settings, and the shut-down.
class AppLifeTest : public QObject
{
    Q_OBJECT

    TestEnvironment *m_env = nullptr;

    // preferencesPath of a throwaway name is only used to find the folder the file goes in, which
    // must exist before the open. A failed QVERIFY here returns from this helper alone, so the
    // calling test goes on and fails later.
    void writePrefs(const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(m_env->preferencesPath(QStringLiteral("x"))).path());
        QFile f(m_env->preferencesPath(QStringLiteral("tarvell4.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // A missing file gives an empty array, so comparisons against expected text fail instead of
    // reading garbage.
    QByteArray readPrefs()
    {
        QFile f(m_env->preferencesPath(QStringLiteral("tarvell4.txt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // The menu bar is reached through instance() and its checks are cleared here, so marks set by
    // one test never reach the next; Module1::reset does the same for the game values.
    void init()
    {
        m_env = new TestEnvironment;
        Module1::reset();
        for (const MenuItem *menu : MenuBar1::instance()->menus())
            for (MenuItem *item : menu->items())
                item->setChecked(false);
    }

    // The window is deleted while the environment it was built in still exists; existing() may
    // give null when a test built none, and deleting null does nothing.
    void cleanup()
    {
        delete Window1::existing();
        delete m_env;
    }

    // No preferences file exists here, so everything shown is the program's default, and opening
    // must not write the file.
    void firstRunOpensWithTheDefaultsAndGreets()
    {
        App::instance()->Event_Open();
        Window1 *w = Window1::existing();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(Module1::WinningPattern, 1);
        QVERIFY(Module1::FirstGame);
        QCOMPARE(checkedItems(), (QStringList{"PrintBatchSizeBingoSheets", "FontColorBlack"}));
        QVERIFY(w->MySound()->value());
        QVERIFY(w->MyAuto()->value());
        QVERIFY(!w->MyBillboard()->value());
        QCOMPARE(w->SetupBalls()->text(), QStringLiteral("40"));
        QCOMPARE(w->Slider1()->value(), 50);
        QCOMPARE(w->Slider2()->value(), 10);
        QCOMPARE(w->StaticText14()->text(), QStringLiteral("0"));
        QCOMPARE(w->NextBall()->text(), QString());
        QVERIFY(!w->PauseContinue()->isVisible() && !w->GetNewNumber()->isVisible());
        QVERIFY(w->Slider1()->isVisible() && !w->Slider2()->isVisible());
        QCOMPARE(m_env->speech.spoken.size(), 1);
        QCOMPARE(m_env->speech.spoken.at(0).first, QStringLiteral("Hello! Let's play Bingo!"));
        QVERIFY(!m_env->speech.spoken.at(0).second);
        QVERIFY(!QFile::exists(m_env->preferencesPath(QStringLiteral("tarvell4.txt"))));
    }

    void windowSettings()
    {
        // instance() builds the window when none exists, with no preferences file.
        Window1 *w = Window1::instance();
        QCOMPARE(w->objectName(), QStringLiteral("Window1"));
        QCOMPARE(w->windowTitle(), QString());
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(QSize(w->contentWidth(), w->contentHeight()), QSize(760, 540));
        w->resize(300, 200);
        QCOMPARE(QSize(w->contentWidth(), w->contentHeight()), QSize(760, 540)); // never below the design
    }

    void savedSettingsAreRestored()
    {
        // The file must be written before the window is built, because the window reads it while
        // being built. Here BatchSize 20 gives the mark PrintBatchSizeBingoSheets3, and lower-case
        // "manual" still selects manual mode.
        writePrefs("#NormalRate 30\n#CardNumber 81\n#BatchSize 20\n#SetUpNumber 44\n#SpeedyRate 75\n"
                   "#CalledRate 5\n#BillboardSelected true\n#Mode manual\n#SoundSelected False\n"
                   "#ModeIsClick False\n#FontColor blue\n");
        Window1 *w = Window1::instance();
        QCOMPARE(checkedItems(), (QStringList{"PrintBatchSizeBingoSheets3", "FontColorBlue"}));
        QVERIFY(!w->MySound()->value());
        QVERIFY(w->MyManual()->value() && !w->MyAuto()->value());
        QVERIFY(w->MyBillboard()->value());
        QCOMPARE(w->SetupBalls()->text(), QStringLiteral("44"));
        QCOMPARE(w->Slider1()->value(), 30);
        QCOMPARE(w->Slider2()->value(), 5);
        QCOMPARE(Module1::C, 0x0000FFu);
        QCOMPARE(w->NoBalls()->textColor(), QColor(0, 0, 255));
        QCOMPARE(w->StaticText12()->textColor(), QColor(0, 0, 0)); // captions stay black
    }

    // Blue and Green are known in any case and kept as spelled; every other
    // colour, black in another case too, becomes "Black" and is saved so.
    void theSavedFontColourIsNormalised_data()
    {
        // Columns: the value in the file, the value Module1::FontColor must then hold, and the one
        // menu item that must be checked.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("checked");
        QTest::newRow("unknown") << "Purple"
                                 << "Black"
                                 << "FontColorBlack";
        QTest::newRow("black in lower case") << "black"
                                             << "Black"
                                             << "FontColorBlack";
        QTest::newRow("none") << ""
                              << "Black"
                              << "FontColorBlack";
        QTest::newRow("blue in lower case") << "blue"
                                            << "blue"
                                            << "FontColorBlue";
        QTest::newRow("green in capitals") << "GREEN"
                                           << "GREEN"
                                           << "FontColorGreen";
    }

    void theSavedFontColourIsNormalised()
    {
        QFETCH(QString, stored);
        QFETCH(QString, kept);
        QFETCH(QString, checked);
        // Only the FontColor key is given, so every other setting stays at its zero value.
        writePrefs("#FontColor " + stored.toUtf8() + "\n");
        Window1 *w = Window1::instance();
        QCOMPARE(Module1::FontColor, kept);
        QCOMPARE(checkedItems(), QStringList{checked}); // no batch size, so no batch mark
        w->close();
        // The colour is the last key written, so only the file's ending is checked.
        QVERIFY(readPrefs().endsWith("#FontColor " + kept.toUtf8() + "\n"));
    }

    // A file that gives only some keys, or values out of the controls'
    // ranges: the keys it leaves out stay at their zero values, each control
    // takes what it can hold and its handler stores that, and the file
    // written at the close holds what the controls held.
    void settingsAreAppliedThroughTheControls_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("file");
        // Columns: the file, whether manual mode is selected, both sliders' values, the checked
        // items, and the exact text saved at the close. For example, NormalRate 250 leaves Slider1
        // at 100 and CalledRate 99 leaves Slider2 at 15. A missing or zero CalledRate gives 2, and
        // a missing Mode gives Manual.
        QTest::addColumn<bool>("manual");
        QTest::addColumn<int>("slider1");
        QTest::addColumn<int>("slider2");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QByteArray>("saved");

        QTest::newRow("only a batch size and a rate")
            << QByteArray("#BatchSize 7\n#NormalRate 30\n") << true << 30 << 2 << QStringList{"FontColorBlack"}
            << QByteArray("#NormalRate 30\n#CardNumber 0\n#BatchSize 7\n#SetUpNumber \n#SpeedyRate 0\n"
                          "#CalledRate 2\n#BillboardSelected False\n#Mode Manual\n#SoundSelected False\n"
                          "#ModeIsClick False\n#FontColor Black\n");
        QTest::newRow("rates above the sliders' ranges")
            << QByteArray("#NormalRate 250\n#CalledRate 99\n#Mode Auto\n#BatchSize 100\n#SetUpNumber 45\n")
            << false << 100 << 15 << QStringList{"PrintBatchSizeBingoSheets5", "FontColorBlack"}
            << QByteArray("#NormalRate 100\n#CardNumber 0\n#BatchSize 100\n#SetUpNumber 45\n#SpeedyRate 0\n"
                          "#CalledRate 15\n#BillboardSelected False\n#Mode Auto\n#SoundSelected False\n"
                          "#ModeIsClick False\n#FontColor Black\n");
        QTest::newRow("a set-up size the box does not offer")
            << QByteArray("#SetUpNumber 4 5\n") << true << 0 << 2 << QStringList{"FontColorBlack"}
            << QByteArray("#NormalRate 0\n#CardNumber 0\n#BatchSize 0\n#SetUpNumber 4 5\n#SpeedyRate 0\n"
                          "#CalledRate 2\n#BillboardSelected False\n#Mode Manual\n#SoundSelected False\n"
                          "#ModeIsClick False\n#FontColor Black\n");
        // CardNumber and SpeedyRate have no control to hold them, so -3 and 400 are saved as read.
        // "AUTO" is saved as "Auto".
        QTest::newRow("rates below the sliders' ranges")
            << QByteArray("#NormalRate -5\n#CalledRate 0\n#Mode AUTO\n#CardNumber -3\n#SpeedyRate 400\n")
            << false << 0 << 2 << QStringList{"FontColorBlack"}
            << QByteArray("#NormalRate 0\n#CardNumber -3\n#BatchSize 0\n#SetUpNumber \n#SpeedyRate 400\n"
                          "#CalledRate 2\n#BillboardSelected False\n#Mode Auto\n#SoundSelected False\n"
                          "#ModeIsClick False\n#FontColor Black\n");
        // clang-format on
    }

    void settingsAreAppliedThroughTheControls()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, manual);
        QFETCH(int, slider1);
        QFETCH(int, slider2);
        QFETCH(QStringList, checked);
        QFETCH(QByteArray, saved);
        writePrefs(file);
        Window1 *w = Window1::instance();
        QCOMPARE(w->MyManual()->value(), manual);
        QCOMPARE(w->MyAuto()->value(), !manual);
        QCOMPARE(w->Slider1()->value(), slider1);
        QCOMPARE(w->Slider2()->value(), slider2);
        QCOMPARE(checkedItems(), checked);
        // In auto mode the timer period follows Slider1: 30 gives 15000 - 3000 = 12000 ms, and 100
        // gives 5000 ms.
        if (!manual)
            QCOMPARE(w->Timer1()->period(), 15000 - 100 * slider1);
        w->close();
        QCOMPARE(readPrefs(), saved);
    }

    void fontColourCommandRecoloursTheReadOuts()
    {
        Window1 *w = Window1::instance();
        // The menu handlers are attached before the trigger so the FontColorGreen item reaches its
        // colour handler. The defaults' batch mark stays checked, since no file was written.
        App::instance()->_ApplicationAddMenuHandlers();
        MenuBar1::instance()->lookup(QStringLiteral("FontColorGreen"))->trigger();
        QCOMPARE(Module1::FontColor, QStringLiteral("Green"));
        QCOMPARE(checkedItems(), (QStringList{"PrintBatchSizeBingoSheets", "FontColorGreen"}));
        for (Label *l : {w->StaticText1(), w->StaticText5(), w->ThisCall(), w->Speed(), w->Banner()})
            QCOMPARE(l->textColor(), QColor(8, 152, 1));
        // The click banner keeps its own red instead of taking the chosen colour.
        QCOMPARE(w->ClickBanner()->textColor(), QColor(255, 0, 0));
    }

    void closingClosesTheOtherWindowsFirstThenSaves()
    {
        Window1 *w = Window1::instance();
        QStringList log;
        auto *other = new OtherWindow(&log);
        // The second window is opened and shown so it counts among the windows the main window's
        // close must close.
        other->openWindow();
        other->show();
        // Sound is switched off just before the close, so the saved "False" proves the file holds
        // the control's state at the close and not the default.
        w->MySound()->setValue(false);
        w->close();
        QCOMPARE(log, QStringList{QStringLiteral("other window closed, prefs not written")});
        QVERIFY(readPrefs().contains("#SoundSelected False\n"));
        QCOMPARE(Window1::existing(), w); // nothing builds a second main window
        QCOMPARE(Window1::instance(), w);
    }
};

int main(int argc, char **argv)
{
    // The App object is built before the test object and the test run, so App::instance() is valid
    // in every test; both receive the same arguments.
    App app(argc, argv);
    AppLifeTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_app_life.moc"
