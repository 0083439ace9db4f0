/*
 * Checks the two menu bars against a one-line text form of their menus and items, checks finding
 * items by name through a bar or a single menu, and checks that each batch-size command sets
 * Module1::BatchSize and leaves a check mark on its own item alone. main builds the App before the
 * test object runs, so every slot works on the bars that instance() returns while that application
 * object exists. describe turns a bar into the text that the expected strings are written in, and
 * checked reads the check marks through MenuBar1's lookup.
 */
#include "app/app.h"
#include "core/game/module1.h"
#include "menus/menubar1.h"
#include "menus/menubar2.h"
#include "platform/menu_handlers.h"
#include "platform/menu_item.h"

#include <QMenu>
#include <QTest>

// The two menu bars as they are built, and the batch-size and font-colour
// commands with their check marks.
class MenusTest : public QObject
{
    Q_OBJECT

    static QString describe(const MenuBar *bar)
    {
        // Builds one entry per menu, as "menu: item, item", and joins the entries with " / ".
        QStringList parts;
        for (const MenuItem *menu : bar->menus()) {
            QStringList items;
            for (const MenuItem *item : menu->items()) {
                // A separator is written as "-" so that its place is still compared, e.g.
                // "&Undo[Ctrl+Z], -, Cu&t[Ctrl+X]" in MenuBar2's Edit menu.
                QString text = item->isSeparator() ? QStringLiteral("-") : item->text();
                if (!item->shortcut().isEmpty())
                    text += QLatin1Char('[') + item->shortcut().toString(QKeySequence::PortableText) + QLatin1Char(']');
                if (item->isApplicationMenuItem())
                    text += QLatin1Char('*');
                items << text;
            }
            parts << menu->text() + (menu->isApplicationMenuItem() ? "*" : "") + ": "
                         + items.join(QStringLiteral(", "));
        }
        return parts.join(QStringLiteral(" / "));
    }

    // Keeps the order of names. Each looked-up item is used without a null check, so callers pass
    // only names that the bar holds.
    static QStringList checked(const QStringList &names)
    {
        QStringList on;
        for (const QString &name : names)
            if (MenuBar1::instance()->lookup(name)->isChecked())
                on << name;
        return on;
    }

private slots:
    void mainBarHoldsEveryMenuAndItem()
    {
        QCOMPARE(describe(MenuBar1::instance()),
                 QStringLiteral("&File: Print Help[Ctrl+P], Print Bingo Card Batch[Ctrl+Shift+P], Quit[Ctrl+Q]"
                                " / Edit: Copy[Ctrl+C], Paste[Ctrl+V]"
                                " / Batch Size: 1 Bingo Sheet, 5 Bingo Sheets, 10 Bingo Sheets, 20 Bingo Sheets,"
                                " 50 Bingo Sheets, 100 Bingo Sheets"
                                " / Font Color: Black, Blue, Green"
                                " / Maintenance: Show Pattern Maintenance, Show Game Pays Maintenance"
                                " / Check for Update*: Check Now"
                                " / TVL Help: Show Help, About...*"));
        // Two calls give the same pointer, so every slot sees one shared bar.
        QCOMPARE(MenuBar1::instance(), MenuBar1::instance());
    }

    void helpBarHoldsFileAndEdit()
    {
        QCOMPARE(describe(MenuBar2::instance()),
                 QStringLiteral("&File: Print Help[Ctrl+P], Quit[Ctrl+Q]"
                                " / &Edit: &Undo[Ctrl+Z], -, Cu&t[Ctrl+X], &Copy[Ctrl+C], &Paste[Ctrl+V], Clear, -,"
                                " Select &All[Ctrl+A]"));
    }

    void itemsAreFoundByNameAtAnyDepth()
    {
        MenuBar1 *bar = MenuBar1::instance();
        // lookup searches at any depth: FontColorBlue sits inside the Font Color menu and is still
        // found from the bar.
        QCOMPARE(bar->lookup(QStringLiteral("FontColorBlue"))->text(), QStringLiteral("Blue"));
        QCOMPARE(bar->lookup(QStringLiteral("HelpMenu"))->text(), QStringLiteral("TVL Help"));
        // child looks one level down only, so an item inside a menu is not a child of the bar.
        QVERIFY(!bar->child(QStringLiteral("FontColorBlue")));
        // An unknown name gives null.
        QVERIFY(!bar->lookup(QStringLiteral("NoSuchItem")));
        // A menu finds its own items, and nothing of another menu.
        const MenuItem *fontColor = bar->child(QStringLiteral("FontColorMenu"));
        QCOMPARE(fontColor->child(QStringLiteral("FontColorBlue")), bar->lookup(QStringLiteral("FontColorBlue")));
        QCOMPARE(fontColor->lookup(QStringLiteral("FontColorGreen"))->text(), QStringLiteral("Green"));
        QVERIFY(!fontColor->child(QStringLiteral("HelpMenu")));
        QVERIFY(!fontColor->lookup(QStringLiteral("Helpshow")));
        // No item starts checked. QtTest runs slots in declaration order, so batchSizeCommands
        // starts from these unmarked items.
        for (const MenuItem *menu : bar->menus())
            for (const MenuItem *item : menu->items())
                QVERIFY2(!item->isChecked(), qPrintable(item->name()));
    }

    void batchSizeCommands_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("size");
        // The item names carry suffixes 1 to 5 in menu order, and these are not the sizes: suffix
        // 3 is 20 sheets.
        QTest::newRow("1") << "PrintBatchSizeBingoSheets" << 1;
        QTest::newRow("5") << "PrintBatchSizeBingoSheets1" << 5;
        QTest::newRow("10") << "PrintBatchSizeBingoSheets2" << 10;
        QTest::newRow("20") << "PrintBatchSizeBingoSheets3" << 20;
        QTest::newRow("50") << "PrintBatchSizeBingoSheets4" << 50;
        QTest::newRow("100") << "PrintBatchSizeBingoSheets5" << 100;
    }

    void batchSizeCommands()
    {
        QFETCH(QString, item);
        QFETCH(int, size);
        // This is called again for every data row, before the trigger.
        App::instance()->_ApplicationAddMenuHandlers();
        const QStringList all{"PrintBatchSizeBingoSheets",  "PrintBatchSizeBingoSheets1", "PrintBatchSizeBingoSheets2",
                              "PrintBatchSizeBingoSheets3", "PrintBatchSizeBingoSheets4", "PrintBatchSizeBingoSheets5"};
        // Chosen twice: the second choice leaves value and marks as they were.
        for (int i = 0; i < 2; ++i) {
            MenuBar1::instance()->lookup(item)->trigger();
            QCOMPARE(Module1::BatchSize, size);
            // Exactly one mark, on the chosen item. Row "20" expects BatchSize 20 and only
            // PrintBatchSizeBingoSheets3 checked, whatever size an earlier row left marked.
            QCOMPARE(checked(all), QStringList{item});
        }
    }
};

int main(int argc, char **argv)
{
    // The App is built before qExec so that the menu bars and App::instance() exist. argc and argv
    // also reach qExec, so QtTest's command-line options still apply.
    App app(argc, argv);
    MenusTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_menus.moc"
