#pragma once

#include "core/game/module1.h"
#include "main_window/window1.h"
#include "maintenance/game_pays_maintenance.h"
#include "maintenance/list_receiver.h"
#include "maintenance/maintenance.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "support/event_wait.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

// What the maintenance tests share: a fresh preferences folder and game
// state for each test, the data files as bytes, the windows' lists as text,
// and the main window's boxes.
class MaintenanceFixture
{
public:
    MaintenanceFixture()
    {
        // The preferences folder is named after the program.
        QCoreApplication::setApplicationName(QStringLiteral("tarvell"));
        Module1::reset();
        // The windows hand their lists to the main window, as at start-up.
        ListReceiver::set([]() -> ListReceiver * { return Window1::instance(); });
    }

    ~MaintenanceFixture()
    {
        if (Maintenance *w = Maintenance::existing())
            w->close();
        if (GamePaysMaintenance *w = GamePaysMaintenance::existing())
            w->close();
        ListReceiver::set(nullptr);
        delete Window1::existing();
        // Closed windows go with the next pass of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString path(const QString &name) const { return env.preferencesPath(name); }
    QString patternsPath() const { return path(QStringLiteral("TVLPatternsSpec1.txt")); }
    QString paysPath() const { return path(QStringLiteral("TVLGamePays.txt")); }
    QString folder() const { return QFileInfo(patternsPath()).path(); }

    void write(const QString &file, const QByteArray &bytes) const
    {
        QDir().mkpath(folder());
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the fixture %s", qPrintable(file));
    }

    static QByteArray read(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

    // Each row as "flag|name|code" with "+" in front when its box is checked.
    static QStringList patternRows(const ListBox *list)
    {
        QStringList rows;
        for (int row = 0; row < list->listCount(); ++row)
            rows << (list->cellCheck(row, 0) ? QStringLiteral("+") : QString()) + list->cell(row, 3) + QLatin1Char('|')
                        + list->cell(row, 1) + QLatin1Char('|') + list->cell(row, 2);
        return rows;
    }

    // Each row as "flag|amount" with "+" in front when its box is checked.
    static QStringList payRows(const ListBox *list)
    {
        QStringList rows;
        for (int row = 0; row < list->listCount(); ++row)
            rows << (list->cellCheck(row, 0) ? QStringLiteral("+") : QString()) + list->cell(row, 2) + QLatin1Char('|')
                        + list->cell(row, 1);
        return rows;
    }

    static QStringList items(const ComboBox *box)
    {
        QStringList all;
        for (int i = 0; i < box->listCount(); ++i)
            all << box->list(i);
        return all;
    }

    static QStringList column(const ListBox *list, int column)
    {
        QStringList all;
        for (int row = 0; row < list->listCount(); ++row)
            all << list->cell(row, column);
        return all;
    }

    // The window shown and active, as the operator has it.
    template <class MaintenanceWindow>
    static MaintenanceWindow *shown()
    {
        MaintenanceWindow *w = MaintenanceWindow::instance();
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w, EventWaitLimitMs))
            qWarning("%s did not become active", qPrintable(w->objectName()));
        return w;
    }

    // Toggles a row's check box as the operator does, with the space bar.
    static void toggle(ListBox *list, int row)
    {
        list->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(list, Qt::Key_Space);
    }

    // Edits a cell of column 1 in place as the operator does: F2, the new
    // text, Return.
    static void edit(ListBox *list, int row, const QString &text)
    {
        list->setCurrentIndex(list->model()->index(row, 1));
        QTest::keyClick(list, Qt::Key_F2);
        QPointer<QLineEdit> editor = list->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The item view commits the edit, and closes the editor, once the key
        // press is done.
        QVERIFY(QTest::qWaitFor([&editor] { return editor.isNull(); }, EventWaitLimitMs));
    }

    // The ways of editing a cell that the maintenance windows' tests try:
    // each gesture of typeOver, ended by Return or by closing the window.
    static void editGestureRows()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("closedDuringTheEdit");
        QTest::newRow("double-click, Return") << "double-click" << false;
        QTest::newRow("F2 on the selected row, Return") << "F2" << false;
        QTest::newRow("typing on the selected row, Return") << "typing" << false;
        QTest::newRow("double-click, then the close box") << "double-click" << true;
        QTest::newRow("typing, then the close box") << "typing" << true;
    }

    // Starts the edit of a row's cell in column 1 as the operator may, and
    // types over its text: "double-click" on the cell, "F2" on the selected
    // row (its check box current), or "typing" on the selected row, whose
    // first character starts the edit. The edit stays open.
    static void typeOver(ListBox *list, int row, const QString &gesture, const QString &text)
    {
        list->setFocus();
        QString rest = text;
        if (gesture == QLatin1String("double-click")) {
            const QPoint cell = list->visualRect(list->model()->index(row, 1)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell);
        } else {
            list->setCurrentIndex(list->model()->index(row, 0));
            if (gesture == QLatin1String("F2")) {
                QTest::keyClick(list, Qt::Key_F2);
            } else {
                QTest::keyClick(list, rest.front().toLatin1());
                rest.remove(0, 1);
            }
        }
        QLineEdit *editor = list->viewport()->findChild<QLineEdit *>();
        QVERIFY2(editor, qPrintable(gesture));
        QTest::keyClicks(editor, rest);
    }

    // Ends the open cell edit with Return.
    static void pressReturn(ListBox *list)
    {
        QPointer<QLineEdit> editor = list->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&editor] { return editor.isNull(); }, EventWaitLimitMs));
    }

    TestEnvironment env;
};
