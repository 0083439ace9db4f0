/*
 * Runs a table of named scenarios against the control kit and compares, for each one, the log of
 * handlers that ran and states that were noted with an expected list. Fixture gives every scenario
 * a fresh window and log, and listOn adds a three-row list box to that window. scenarios() maps
 * each name to a lambda that works on the fixture. rules_data pairs each name with its expected
 * log, and rules builds a Fixture, waits until its window is active, runs the lambda named by the
 * data tag and compares the logs. The other slots attach QAbstractItemModelTester to both models,
 * read a drop-down through accessibility, keep Return inside its window and follow a modal show to
 * its close.
 */
#include "platform/canvas.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/control_holder.h"
#include "platform/control_style.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/slider.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "support/event_wait.h"
#include "support/manual_timers.h"

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

namespace {

// A shown window with one control of each kind whose handlers write what ran
// into a log.
struct Fixture
{
    Window window;
    // Handlers and scenario notes append to the same list, so its order is the order in which
    // things happened.
    QStringList log;
    // Every control is parented to window.content(); the timer alone is parented to the window.
    CheckBox *check = new CheckBox(window.content());
    GroupBox *group = new GroupBox(window.content());
    RadioButton *radioA = new RadioButton(window.content());
    RadioButton *radioB = new RadioButton(window.content());
    Slider *slider = new Slider(window.content());
    ComboBox *combo = new ComboBox(window.content());
    Canvas *cell = new Canvas(window.content());
    PushButton *button = new PushButton(window.content());
    PushButton *other = new PushButton(window.content());
    ComboBox *choice = new ComboBox(window.content());
    QPlainTextEdit *textArea = new QPlainTextEdit(window.content());
    Timer *timer = new Timer(&window);
    // The manual driver makes a Timer act only when a scenario calls fire(), so no scenario waits
    // on real time.
    ManualTimers timers;
    // This is the value that the canvas's MouseDown returns. Setting it false makes the canvas
    // refuse the press, and then no MouseUp is logged.
    bool cellTakes = true;

    Fixture()
    {
        // setDriver is static, so the manual driver also serves the timer that the member
        // initialisers built before this body runs.
        Timer::setDriver(&timers);
        check->setText(QStringLiteral("Check"));
        // Fixed rectangles keep the controls apart in the 300x260 window, so a click at a local
        // point lands on one control. The radio buttons at (15,45) and (100,45) lie inside the
        // group box's (10,40)-(210,70).
        check->setGeometry(10, 10, 100, 20);
        group->setGeometry(10, 40, 200, 30);
        radioA->setGeometry(15, 45, 80, 20);
        radioB->setGeometry(100, 45, 80, 20);
        slider->setGeometry(10, 80, 200, 20);
        combo->setGeometry(10, 110, 150, 20);
        cell->setGeometry(10, 140, 40, 40);
        button->setGeometry(10, 190, 100, 24);
        other->setGeometry(120, 190, 100, 24);
        choice->setGeometry(170, 110, 100, 20);
        textArea->setGeometry(10, 220, 200, 30);
        // choice is the choice-only drop-down. It starts on "38" and is tested next to the
        // editable combo.
        choice->setChoiceOnly(true);
        choice->setInitialItems({QStringLiteral("38"), QStringLiteral("39")}, 0);
        // Both buttons join the group box. Choosing one clears the other, and the box's enabled
        // and visible state acts on both.
        radioA->joinGroup(group);
        radioB->joinGroup(group);
        // All starting values are set before any handler is assigned below, so the log is empty
        // when a scenario begins.
        radioA->setInitialValue(true);
        slider->setRange(0, 100);
        slider->setInitialValue(50);
        combo->setInitialItems({QStringLiteral("one"), QStringLiteral("two")}, 0);

        check->Action = [this](CheckBox *) { log << QStringLiteral("check Action"); };
        radioA->Action = [this](RadioButton *) { log << QStringLiteral("radioA Action"); };
        radioB->Action = [this](RadioButton *) { log << QStringLiteral("radioB Action"); };
        slider->ValueChanged = [this](Slider *) { log << QStringLiteral("slider ValueChanged"); };
        combo->Change = [this](ComboBox *) { log << QStringLiteral("combo Change"); };
        // TextChanged also logs the new text, so an expected line such as "combo TextChanged two"
        // checks both the call and the value.
        combo->TextChanged = [this](ComboBox *b) { log << QStringLiteral("combo TextChanged ") + b->text(); };
        // MouseDown's return value decides whether the canvas takes the press. MouseUp is logged
        // only after a press that was taken.
        cell->MouseDown = [this](Canvas *, int, int) {
            log << QStringLiteral("cell MouseDown");
            return cellTakes;
        };
        cell->MouseUp = [this](Canvas *, int, int) { log << QStringLiteral("cell MouseUp"); };
        button->Action = [this](PushButton *) { log << QStringLiteral("button Action"); };
        other->Action = [this](PushButton *) { log << QStringLiteral("other Action"); };
        choice->Change = [this](ComboBox *) { log << QStringLiteral("choice Change"); };
        choice->TextChanged = [this](ComboBox *b) { log << QStringLiteral("choice TextChanged ") + b->text(); };
        timer->Action = [this](Timer *) { log << QStringLiteral("timer Action"); };

        // Shown and activated last; rules() waits for this window to be active before a scenario
        // runs.
        window.resize(300, 260);
        window.show();
        window.activateWindow();
    }
    ~Fixture() { Timer::setDriver(nullptr); }

    // The check box logs nothing on Return ("Return without a default button" expects an empty
    // log), so any Action logged here comes from a default button.
    void pressReturn() { QTest::keyClick(check, Qt::Key_Return); }
    // Logs e.g. "index -1 text free text" when the text names no item.
    void noteCombo(ComboBox *box) { log << QStringLiteral("index %1 text %2").arg(box->listIndex()).arg(box->text()); }
    // The two radio buttons of the group box: enabled, and visible.
    void noteRadios()
    {
        // The booleans print as 1 or 0, e.g. "enabled 0 0 visible 1 1" while the group box is
        // disabled.
        log << QStringLiteral("enabled %1 %2 visible %3 %4")
                   .arg(radioA->isEnabled())
                   .arg(radioB->isEnabled())
                   .arg(radioA->isVisible())
                   .arg(radioB->isVisible());
    }
    void noteTimer()
    {
        // In the expected logs the mode reads 1 for Single and 2 for Multiple. It reads 0 when the
        // timer is stopped, including after a single shot has fired.
        const QLatin1String state(timer->isRunning() ? "running" : "stopped");
        log << QStringLiteral("timer %1 mode %2").arg(state).arg(int(timer->mode()));
    }
};

using Scenario = std::function<void(Fixture &)>;

// A list of three rows (a check box and an editable name each) on the
// fixture's window, its handlers writing into the log.
ListBox *listOn(Fixture &f)
{
    // Widened to 450 so that the list at x 310 to 440 fits beside the fixture's controls.
    f.window.resize(450, 260);
    auto *list = new ListBox(f.window.content());
    list->setGeometry(310, 10, 130, 110);
    // Column 0 holds check boxes and column 1 holds editable names. CellAction therefore logs row,
    // column, check and name, e.g. "list CellAction 1 0 1 b".
    list->setColumnCount(2);
    list->setColumnWidths({30, 70});
    list->setColumnType(0, ListBox::CellType::CheckBox);
    list->setColumnType(1, ListBox::CellType::Editable);
    list->setRowDragging(true);
    // addRow leaves the row empty and setCell fills column 1 of the row given by lastIndex(), so
    // the rows read a, b, c with none checked.
    for (const char *name : {"a", "b", "c"}) {
        list->addRow(QString());
        list->setCell(list->lastIndex(), 1, QString::fromLatin1(name));
    }
    list->CellAction = [&f](ListBox *l, int row, int column) {
        f.log << QStringLiteral("list CellAction %1 %2 %3 %4")
                     .arg(row)
                     .arg(column)
                     .arg(l->cellCheck(row, 0))
                     .arg(l->cell(row, 1));
    };
    // The handler returns false. Clicks still go on to select and toggle: "list check box clicked
    // by the user" logs CellClick and then CellAction.
    list->CellClick = [&f](ListBox *, int row, int column, int, int) {
        f.log << QStringLiteral("list CellClick %1 %2").arg(row).arg(column);
        return false;
    };
    list->DoubleClick = [&f](ListBox *l) { f.log << QStringLiteral("list DoubleClick %1").arg(l->listIndex()); };
    list->show();
    return list;
}

QPoint cellCentre(ListBox *list, int row, int column)
{
    // Viewport coordinates, which are where QTest mouse events sent to viewport() must be aimed.
    return list->visualRect(list->model()->index(row, column)).center();
}

// Types into the open cell editor and ends the edit with Return.
void typeIntoEditor(Fixture &f, const QString &text)
{
    // The open editor is taken to be the focused widget. Without a QLineEdit the log gets "no
    // editor", and the comparison then fails on a readable line.
    QWidget *editor = QApplication::focusWidget();
    if (!qobject_cast<QLineEdit *>(editor)) {
        f.log << QStringLiteral("no editor");
        return;
    }
    // The log size before typing lets the wait below see the CellAction line that the commit adds.
    const qsizetype before = f.log.size();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The item view commits an edit once the key press is done.
    if (!QTest::qWaitFor([&f, before] { return f.log.size() > before; }, EventWaitLimitMs))
        f.log << QStringLiteral("the edit was not committed");
}

void noteList(Fixture &f, ListBox *list)
{
    // The rows print as their names in order, with "+" after each checked row, then the selected
    // index, e.g. "rows acd+ selected 0".
    QString order;
    for (int row = 0; row < list->listCount(); ++row)
        order += list->cell(row, 1) + (list->cellCheck(row, 0) ? QStringLiteral("+") : QString());
    f.log << QStringLiteral("rows %1 selected %2").arg(order).arg(list->listIndex());
}

const QMap<QString, Scenario> &scenarios()
{
    // A function-local static, built on first use. Every data row's lookup reuses the same
    // lambdas, each one given the fresh Fixture that rules() made.
    static const QMap<QString, Scenario> all{
        {"check box set to its own value", [](Fixture &f) { f.check->setValue(false); }},
        {"check box set to a new value", [](Fixture &f) { f.check->setValue(true); }},
        {"check box given its form value", [](Fixture &f) { f.check->setInitialValue(true); }},
        {"check box clicked", [](Fixture &f) { QTest::mouseClick(f.check, Qt::LeftButton, {}, QPoint(8, 10)); }},
        {"radio button set from code",
         [](Fixture &f) {
             // Setting radioB from code runs its Action and clears radioA, giving "A 0 B 1".
             f.radioB->setValue(true);
             f.log << QStringLiteral("A %1 B %2").arg(f.radioA->value()).arg(f.radioB->value());
         }},
        {"radio button set to its own value", [](Fixture &f) { f.radioA->setValue(true); }},
        {"radio button selected by the user",
         [](Fixture &f) {
             QTest::mouseClick(f.radioB, Qt::LeftButton, {}, QPoint(8, 10));
             f.log << QStringLiteral("A %1 B %2").arg(f.radioA->value()).arg(f.radioB->value());
         }},
        {"slider set to its own value", [](Fixture &f) { f.slider->setValue(50); }},
        {"slider set to a new value", [](Fixture &f) { f.slider->setValue(51); }},
        {"slider given its form value", [](Fixture &f) { f.slider->setInitialValue(7); }},
        {"drop-down text set from code", [](Fixture &f) { f.combo->setText(QStringLiteral("free text")); }},
        {"drop-down text set to its own text", [](Fixture &f) { f.combo->setText(QStringLiteral("one")); }},
        {"drop-down list index set from code", [](Fixture &f) { f.combo->setListIndex(1); }},
        {"drop-down list index set to the chosen one", [](Fixture &f) { f.combo->setListIndex(0); }},
        {"drop-down filled from code",
         [](Fixture &f) {
             f.combo->deleteAllRows();
             f.combo->addRow(QStringLiteral("x"));
             f.combo->addRow(QStringLiteral("y"));
             // The list is emptied, filled and replaced, and the expected log is empty, so none of
             // these calls runs a handler.
             f.combo->setInitialItems({QStringLiteral("38"), QStringLiteral("39")}, 0);
         }},
        // One insertion of many items: no handler, the text kept, nothing
        // chosen, each item shown cut and read back whole.
        {"drop-down filled at once from code",
         [](Fixture &f) {
             // 1500 characters. The expected "items 2 shows 1000 item 1500" means itemText(0)
             // holds the first 1000 while list(0) returns all 1500.
             const QString longText(1500, QLatin1Char('a'));
             f.combo->deleteAllRows();
             f.combo->addRows({longText, QStringLiteral("b")});
             // The text stays "one" although the list was emptied and refilled: "index -1 text
             // one".
             f.noteCombo(f.combo);
             f.log << QStringLiteral("items %1 shows %2 item %3")
                          .arg(f.combo->listCount())
                          .arg(f.combo->itemText(0).size())
                          .arg(f.combo->list(0).size());
         }},
        // The closed list measures no item; it is measured as it opens.
        {"drop-down list opened after a change of font",
         [](Fixture &f) {
             QFont font = f.combo->font();
             // With a 30-pixel font, the second row must be at least 30 tall and start at least 30
             // below the top. This holds only if the rows are measured at the new size when the
             // popup opens.
             font.setPixelSize(30);
             f.combo->setFont(font);
             f.combo->showPopup();
             const QAbstractItemView *items = f.combo->view();
             const QRect second = items->visualRect(items->model()->index(1, 0));
             f.log << QStringLiteral("rows as tall as the font %1 below the first %2")
                          .arg(second.height() >= 30)
                          .arg(second.top() >= 30);
             f.combo->hidePopup();
         }},
        {"press taken by a canvas",
         [](Fixture &f) {
             QTest::mousePress(f.cell, Qt::LeftButton, {}, QPoint(20, 20));
             QTest::mouseRelease(f.cell, Qt::LeftButton, {}, QPoint(20, 20));
         }},
        {"press refused by a canvas",
         [](Fixture &f) {
             // Set before the press, so MouseDown returns false and the release logs nothing.
             f.cellTakes = false;
             QTest::mousePress(f.cell, Qt::LeftButton, {}, QPoint(20, 20));
             QTest::mouseRelease(f.cell, Qt::LeftButton, {}, QPoint(20, 20));
         }},
        {"timer period set",
         [](Fixture &f) {
             // A period on its own does not start the timer: "timer stopped mode 0".
             f.timer->setPeriod(10);
             f.noteTimer();
         }},
        {"single-shot timer fires once",
         [](Fixture &f) {
             f.timer->setPeriod(10);
             f.timer->setMode(Timer::Single);
             f.noteTimer();
             // Two fires give one Action. After the shot the timer reads stopped, mode 0.
             f.timer->fire();
             f.timer->fire();
             f.noteTimer();
         }},
        {"repeating timer",
         [](Fixture &f) {
             // Multiple runs with no period set: two fires give two Actions and "running mode 2".
             // After Off, the third fire logs nothing.
             f.timer->setMode(Timer::Multiple);
             f.timer->fire();
             f.timer->fire();
             f.noteTimer();
             f.timer->setMode(Timer::Off);
             f.timer->fire();
         }},
        {"radio button unset from code",
         [](Fixture &f) {
             // Clearing the chosen button from code runs no handler and leaves it chosen: "A 1 B
             // 0".
             f.radioA->setValue(false);
             f.log << QStringLiteral("A %1 B %2").arg(f.radioA->value()).arg(f.radioB->value());
         }},
        {"check box toggled through accessibility",
         [](Fixture &f) {
             QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.check);
             // The accessibility toggle runs Action as a click would, and the value becomes 1.
             iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
             f.log << QStringLiteral("checked %1").arg(f.check->value());
         }},
        {"drop-down text naming no item, then the old item chosen again",
         [](Fixture &f) {
             // Text that names no item gives index -1. Choosing index 0 again then runs
             // TextChanged and Change and brings back "one".
             f.combo->setText(QStringLiteral("free text"));
             f.noteCombo(f.combo);
             f.combo->setListIndex(0);
             f.noteCombo(f.combo);
         }},
        {"drop-down text naming an item",
         [](Fixture &f) {
             // Text equal to an item's text selects that item (index 1) and runs TextChanged but
             // not Change.
             f.combo->setText(QStringLiteral("two"));
             f.noteCombo(f.combo);
         }},
        {"drop-down changed by the user",
         [](Fixture &f) {
             f.combo->setFocus();
             // Down moves the focused combo to "two" and runs TextChanged before Change.
             QTest::keyClick(f.combo, Qt::Key_Down);
         }},
        // What the operator types stays as typed: nothing completes it and no
        // list of matches comes up.
        {"drop-down typed into by the user",
         [](Fixture &f) {
             f.combo->setFocus();
             f.combo->lineEdit()->clear();
             // clear() logs the empty text, and each key logs the text so far. The index stays 0
             // while the text reads "tw", because typing does not select the matching item.
             QTest::keyClicks(f.combo->lineEdit(), QStringLiteral("tw"));
             f.noteCombo(f.combo);
             f.log << QStringLiteral("completer %1 popup %2")
                          .arg(f.combo->lineEdit()->completer() != nullptr)
                          .arg(QApplication::activePopupWidget() != nullptr);
         }},
        // Entered with Tab, the box selects none of its text: what is typed
        // goes in at the caret.
        {"drop-down entered with Tab and typed into",
         [](Fixture &f) {
             f.slider->setFocus();
             // Tab moves from the slider to the combo, the next control created. Nothing is
             // selected, so "s" is added to the kept "one", giving "ones".
             QTest::keyClick(f.slider, Qt::Key_Tab);
             f.log << QStringLiteral("focus %1 selected %2")
                          .arg(f.combo->hasFocus())
                          .arg(f.combo->lineEdit()->selectedText());
             QTest::keyClicks(f.combo, QStringLiteral("s"));
         }},
        // Two items alike in all that is shown: the box shows the cut, its text
        // and items read back whole, and the choice is reported all the same.
        {"drop-down holding texts longer than it shows",
         [](Fixture &f) {
             const QString alike(1500, QLatin1Char('a'));
             // The two items differ only in their last character, which lies past the 1000
             // characters shown.
             f.combo->setInitialItems({alike + QLatin1Char('1'), alike + QLatin1Char('2')}, 0);
             // Replaced so that the log holds only the last character, e.g. "...2".
             f.combo->TextChanged = [&f](ComboBox *b) {
                 f.log << QStringLiteral("combo TextChanged ...") + b->text().right(1);
             };
             f.combo->setFocus();
             // Down chooses the second item. The box shows 1000 characters while text() and
             // list(1) read all 1501.
             QTest::keyClick(f.combo, Qt::Key_Down);
             f.log << QStringLiteral("shows %1 text %2 item %3")
                          .arg(f.combo->currentText().size())
                          .arg(f.combo->text().size())
                          .arg(f.combo->list(1).size());
             // The full text of the first item finds index 0, although the shown parts of both
             // items are equal.
             f.combo->setText(alike + QLatin1Char('1'));
             f.log << QStringLiteral("index %1").arg(f.combo->listIndex());
         }},
        {"slider changed by the user",
         [](Fixture &f) {
             f.slider->setFocus();
             // One Right step from 50 runs ValueChanged once and gives 51.
             QTest::keyClick(f.slider, Qt::Key_Right);
             f.log << QString::number(f.slider->value());
         }},
        {"choice-only drop-down set to an item's text",
         [](Fixture &f) {
             // An item's text selects that item: "index 1 text 39".
             f.choice->setText(QStringLiteral("39"));
             f.noteCombo(f.choice);
         }},
        {"choice-only drop-down set to another text",
         [](Fixture &f) {
             // Even a choice-only box takes text that names no item, from code: "index -1 text 4".
             f.choice->setText(QStringLiteral("4"));
             f.noteCombo(f.choice);
         }},
        {"choice-only drop-down typed into by the user",
         [](Fixture &f) {
             f.choice->setFocus();
             // Typing "7" changes nothing: no TextChanged, and the box stays on "index 0 text 38".
             QTest::keyClicks(f.choice->lineEdit(), QStringLiteral("7"));
             f.noteCombo(f.choice);
         }},
        {"choice-only drop-down changed by the user",
         [](Fixture &f) {
             f.choice->setFocus();
             // Down chooses "39" and runs TextChanged before Change, as in the editable box.
             QTest::keyClick(f.choice, Qt::Key_Down);
         }},
        {"button pushed from code", [](Fixture &f) { f.button->push(); }},
        {"Return with a visible enabled default button",
         [](Fixture &f) {
             f.button->setDefaultButton(true);
             f.pressReturn();
         }},
        {"Return with a hidden default button",
         [](Fixture &f) {
             f.button->setDefaultButton(true);
             // A hidden default button does not act on Return, and the log stays empty.
             f.button->hide();
             f.pressReturn();
         }},
        {"Return with a disabled default button",
         [](Fixture &f) {
             f.button->setDefaultButton(true);
             // A disabled default button does not act either.
             f.button->setEnabled(false);
             f.pressReturn();
         }},
        {"Return without a default button", [](Fixture &f) { f.pressReturn(); }},
        {"keypad Enter",
         [](Fixture &f) {
             f.button->setDefaultButton(true);
             // Keypad Enter counts as Return and pushes the default button, even sent to the
             // slider.
             QTest::keyClick(f.slider, Qt::Key_Enter, Qt::KeypadModifier);
         }},
        {"Return from a drop-down's text",
         [](Fixture &f) {
             f.button->setDefaultButton(true);
             // Return in the drop-down's text field still reaches the default button.
             QTest::keyClick(f.combo->lineEdit(), Qt::Key_Return);
         }},
        {"Return in a multi-line text area",
         [](Fixture &f) {
             f.button->setDefaultButton(true);
             f.textArea->setFocus();
             // The text area takes Return as a line break, giving 2 blocks, and the default button
             // does not act.
             QTest::keyClick(f.textArea, Qt::Key_Return);
             f.log << QStringLiteral("lines %1").arg(f.textArea->blockCount());
         }},
        {"one default button taking the mark from another",
         [](Fixture &f) {
             f.button->setDefaultButton(true);
             // Marking other takes the mark from button ("button 0 other 1"), so Return pushes
             // other.
             f.other->setDefaultButton(true);
             f.log << QStringLiteral("button %1 other %2")
                          .arg(f.button->isDefaultButton())
                          .arg(f.other->isDefaultButton());
             f.pressReturn();
         }},
        {"Escape with a cancel button",
         [](Fixture &f) {
             f.button->setDefaultButton(true);
             // Escape pushes the cancel button and not the default button.
             f.other->setCancelButton(true);
             QTest::keyClick(f.check, Qt::Key_Escape);
         }},
        {"Escape with a disabled cancel button",
         [](Fixture &f) {
             f.other->setCancelButton(true);
             // A disabled cancel button does not act on Escape.
             f.other->setEnabled(false);
             QTest::keyClick(f.check, Qt::Key_Escape);
         }},
        {"Escape without a cancel button", [](Fixture &f) { QTest::keyClick(f.check, Qt::Key_Escape); }},
        {"Return and Escape on a button that is both",
         [](Fixture &f) {
             f.other->setDefaultButton(true);
             f.other->setCancelButton(true);
             // A button marked both ways answers both keys, so other's Action is logged twice.
             f.pressReturn();
             QTest::keyClick(f.check, Qt::Key_Escape);
         }},
        {"radio button clicked while its group box is disabled",
         [](Fixture &f) {
             // The click on radioB does not reach it while its group box is disabled: A stays 1,
             // and both buttons read disabled but visible.
             f.group->setEnabled(false);
             QTest::mouseClick(f.radioB, Qt::LeftButton, {}, QPoint(8, 10));
             f.log << QStringLiteral("A %1 B %2").arg(f.radioA->value()).arg(f.radioB->value());
             f.noteRadios();
         }},
        {"group box disabled and enabled again",
         [](Fixture &f) {
             f.radioB->setEnabled(false);
             f.group->setEnabled(false);
             f.radioA->setEnabled(false);
             f.radioA->setEnabled(true); // the button's own setting, while its group box is off
             f.noteRadios();
             f.group->setEnabled(true);
             f.noteRadios();
             // The expected log has no Action for this click, because radioB's own disabled
             // setting outlasts the group box coming back: "enabled 1 0".
             QTest::mouseClick(f.radioB, Qt::LeftButton, {}, QPoint(8, 10));
         }},
        {"group box hidden and shown again",
         [](Fixture &f) {
             f.group->hide();
             // While the group box is hidden, both buttons read hidden whatever their own setting.
             // Once it is shown, radioA reads visible and radioB stays hidden until its own
             // show().
             f.noteRadios();
             f.radioB->hide(); // the buttons' own settings, while their group box is hidden
             f.radioA->show();
             f.noteRadios();
             f.group->show();
             f.noteRadios();
             f.radioB->show();
             f.noteRadios();
         }},
        {"group box's buttons set on and off again while it is disabled and hidden",
         [](Fixture &f) {
             f.group->setEnabled(false);
             f.group->hide();
             f.radioA->setEnabled(true);
             f.radioA->setEnabled(false);
             f.radioA->show();
             f.radioA->hide();
             f.group->setEnabled(true);
             f.group->show();
             // Changes made while the box was off are kept: radioA ends disabled and hidden by its
             // own last settings, radioB keeps its own, giving "enabled 0 1 visible 0 1".
             f.noteRadios();
         }},
        {"press on a canvas whose label is disabled",
         [](Fixture &f) {
             // The label overlaps the canvas, which is raised above it, and ControlHolder::hold
             // makes the label the canvas's holder. The expected log has one MouseDown/MouseUp
             // pair for two presses, so the press made while the label is disabled runs no
             // handler.
             auto *label = new Label(f.window.content());
             label->setGeometry(5, 135, 50, 50);
             label->show();
             f.cell->raise();
             ControlHolder::hold(label, f.cell);
             label->setEnabled(false);
             QTest::mousePress(f.cell, Qt::LeftButton, {}, QPoint(20, 20));
             QTest::mouseRelease(f.cell, Qt::LeftButton, {}, QPoint(20, 20));
             label->setEnabled(true);
             QTest::mousePress(f.cell, Qt::LeftButton, {}, QPoint(20, 20));
             QTest::mouseRelease(f.cell, Qt::LeftButton, {}, QPoint(20, 20));
         }},
        {"list filled and changed from code",
         [](Fixture &f) {
             ListBox *list = listOn(f);
             // Traced: insert d at 0 gives d a b c; d is checked; move 0 to 3 gives a b c d+;
             // remove row 1 gives a c d+; select row 0.
             list->insertRow(0, QString());
             list->setCell(0, 1, QStringLiteral("d"));
             list->setCellCheck(0, 0, true);
             list->moveRow(0, 3);
             list->removeRow(1);
             list->setListIndex(0);
             noteList(f, list);
         }},
        {"list filled at once from code",
         [](Fixture &f) {
             ListBox *list = listOn(f);
             list->setListIndex(1);
             // setRows takes column lists and checks. Column 0 is empty and column 1 is x, y, so
             // the rows are x+ and y. The earlier selection of row 1 is dropped (-1), and
             // lastIndex reads 1.
             list->setRows({{}, {QStringLiteral("x"), QStringLiteral("y")}}, {true, false});
             noteList(f, list);
             f.log << QStringLiteral("last %1").arg(list->lastIndex());
         }},
        {"list filled with short columns, then changed from code",
         [](Fixture &f) {
             ListBox *list = listOn(f);
             // The check list covers only row 0, so the rows are x+, y and w. Then insert gives x+
             // y w z, the check gives x+ y w+ z, the move gives y w+ z x+ and the removal gives y
             // z x+. lastIndex still reads 3, the row inserted last.
             list->setRows({{}, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("w")}}, {true});
             list->insertRow(3, QString());
             list->setCell(3, 1, QStringLiteral("z"));
             list->setCellCheck(2, 0, true);
             list->moveRow(0, 3);
             list->removeRow(1);
             noteList(f, list);
             f.log << QStringLiteral("last %1").arg(list->lastIndex());
         }},
        {"list check box clicked by the user",
         [](Fixture &f) {
             ListBox *list = listOn(f);
             const QRect cell = list->visualRect(list->model()->index(1, 0));
             QStyleOptionViewItem option;
             option.initFrom(list);
             option.rect = cell;
             option.features = QStyleOptionViewItem::HasCheckIndicator;
             // Asks the style where it draws the check indicator in row 1's column-0 cell, so that
             // the click lands on the box itself.
             const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
         }},
        {"list check box toggled with the space bar",
         [](Fixture &f) {
             ListBox *list = listOn(f);
             list->setFocus();
             list->setCurrentIndex(list->model()->index(2, 0));
             // Space toggles the check of current row 2. CellAction is logged with no CellClick,
             // since there was no mouse click.
             QTest::keyClick(list, Qt::Key_Space);
         }},
        {"list cell edited by the user",
         [](Fixture &f) {
             ListBox *list = listOn(f);
             list->setFocus();
             list->setCurrentIndex(list->model()->index(0, 1));
             QTest::keyClick(list, Qt::Key_F2);
             QWidget *editor = QApplication::focusWidget();

             // End puts the caret after "a", so typing gives "az".
             QTest::keyClick(editor, Qt::Key_End);
             QTest::keyClicks(editor, QStringLiteral("z"));
             QTest::keyClick(editor, Qt::Key_Return);
             // The item view commits an edit once the key press is done.
             if (!QTest::qWaitFor([&f] { return !f.log.isEmpty(); }, EventWaitLimitMs))
                 f.log << QStringLiteral("the edit was not committed");
         }},
        {"list cell edited with a tab and a line break",
         [](Fixture &f) {
             ListBox *list = listOn(f);
             list->setFocus();
             list->setCurrentIndex(list->model()->index(1, 1));
             QTest::keyClick(list, Qt::Key_F2);
             auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
             // The tab and line break come back as spaces: the cell reads "x y z".
             editor->setText(QStringLiteral("x\ty\nz"));
             QTest::keyClick(editor, Qt::Key_Return);
             if (!QTest::qWaitFor([&f] { return !f.log.isEmpty(); }, EventWaitLimitMs))
                 f.log << QStringLiteral("the edit was not committed");
             noteList(f, list);
         }},
        {"list cell clicked",
         [](Fixture &f) {
             ListBox *list = listOn(f);
             // A single click logs CellClick and selects row 1 without opening an editor, so no
             // CellAction follows.
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cellCentre(list, 1, 1));
             noteList(f, list);
         }},
        {"list double-clicked",
         [](Fixture &f) {
             ListBox *list = listOn(f);
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cellCentre(list, 2, 1));
             // For the click followed by a double-click, the expected log has one CellClick, then
             // DoubleClick with row 2 selected.
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cellCentre(list, 2, 1));
         }},
        {"list click on empty space keeps the selection",
         [](Fixture &f) {
             ListBox *list = listOn(f);
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cellCentre(list, 0, 1));
             // A click in the empty space 3 pixels above the viewport's bottom, below the rows,
             // logs nothing and keeps row 0 selected. The Ctrl-click on row 0 logs CellClick and
             // still leaves it selected.
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(40, list->viewport()->height() - 3));
             QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(list, 0, 1));
             noteList(f, list);
         }},
        {"list row dragged to the end",
         [](Fixture &f) {
             ListBox *list = listOn(f);
             QWidget *port = list->viewport();
             const QPoint from = cellCentre(list, 0, 1);
             // Four pixels below the middle of the last row, so the dragged row goes after it:
             // "rows bca selected 2".
             const QPoint to = cellCentre(list, 2, 1) + QPoint(0, 4);
             QTest::mousePress(port, Qt::LeftButton, {}, from);
             // A first move of 20 pixels, past Qt's usual start-drag distance, begins the drag
             // before the move to the target.
             QTest::mouseMove(port, from + QPoint(0, 20));
             QTest::mouseMove(port, to);
             QTest::mouseRelease(port, Qt::LeftButton, {}, to);
             noteList(f, list);
         }},
        {"list cell edited after a double-click",
         [](Fixture &f) {
             ListBox *list = listOn(f);
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cellCentre(list, 1, 1));
             // The double-click opens the editor with its text selected, so typing "x" replaces
             // "b".
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cellCentre(list, 1, 1));
             typeIntoEditor(f, QStringLiteral("x"));
         }},
        {"list cell edited by typing on the selected row",
         [](Fixture &f) {
             ListBox *list = listOn(f);
             list->setListIndex(2);
             list->setFocus();
             // On a selected row, a letter key opens the name editor with that letter in it, so
             // "r" then makes "qr".
             QTest::keyClick(list, Qt::Key_Q);
             typeIntoEditor(f, QStringLiteral("r"));
         }},
        {"list cell edited with F2 from the check box",
         [](Fixture &f) {
             ListBox *list = listOn(f);
             list->setListIndex(0);
             list->setFocus();
             // F2 on a row whose current cell is the check box opens the name column's editor; End
             // and "s" give "as".
             QTest::keyClick(list, Qt::Key_F2);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
             typeIntoEditor(f, QStringLiteral("s"));
         }},
        {"list typed into without a selected row",
         [](Fixture &f) {
             ListBox *list = listOn(f);
             list->setFocus();
             // With no row selected, typing opens no editor in the viewport.
             QTest::keyClick(list, Qt::Key_B);
             f.log << QStringLiteral("editor %1").arg(list->viewport()->findChild<QLineEdit *>() != nullptr);
         }},
        {"list cell edit open when the window closes",
         [](Fixture &f) {
             ListBox *list = listOn(f);
             list->setListIndex(1);
             list->setFocus();
             QTest::keyClick(list, Qt::Key_N);
             QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ew"));
             // Cleared so that close() cannot delete a window the Fixture holds as a member. The
             // open edit is still committed on close, giving "new".
             f.window.setAttribute(Qt::WA_DeleteOnClose, false);
             f.window.close();
         }},
        {"controls outside the window",
         [](Fixture &f) {
             auto *sink = new ComboBox(f.window.content());
             // Negative x places both controls left of the content area, where they are not seen.
             sink->setGeometry(-110, 10, 80, 20);
             auto *hidden = new ListBox(f.window.content());
             hidden->setGeometry(-235, 0, 205, 241);
             hidden->setColumnCount(1);
             hidden->addRow(QStringLiteral("row"));
             sink->show();
             hidden->show();
             // Tab leaves the text area instead of being typed into it, so 30 Tabs cycle through
             // the window's controls. Neither outside control is ever reached.
             f.textArea->setTabChangesFocus(true);
             f.check->setFocus();
             QStringList reached;
             for (int i = 0; i < 30; ++i) {
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                 // Walks up the parents so that focus on a child, such as the combo's line edit or
                 // the list's viewport, still counts.
                 for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
                     if (w == sink || w == hidden)
                         reached << w->metaObject()->className();
             }
             f.log << QStringLiteral("reached by Tab: %1").arg(reached.join(QLatin1Char(' ')));
             // Code can still give focus to a control that Tab skips.
             sink->setFocus();
             f.log << QStringLiteral("focus from code %1").arg(sink->hasFocus());
             const auto showing = [](QWidget *w) {
                 const QAccessible::State state = QAccessible::queryAccessibleInterface(w)->state();
                 // Invisible or offscreen means not showing: both outside controls read 0, the
                 // check box reads 1, and the hidden list exposes no rows.
                 return !state.invisible && !state.offscreen;
             };
             f.log << QStringLiteral("showing: list %1 drop-down %2 check box %3")
                          .arg(showing(hidden))
                          .arg(showing(sink))
                          .arg(showing(f.check));
             f.log << QStringLiteral("rows read: %1").arg(QAccessible::queryAccessibleInterface(hidden)->childCount());
         }},
        {"drop-down filled through Qt's own calls",
         [](Fixture &f) {
             f.combo->addItem(QStringLiteral("three"));
             // Qt's own calls run no handler. Inserting at 0 moves the current item from 0 to 1,
             // and setItemText renames it, giving "index 1 text uno".
             f.combo->insertItem(0, QStringLiteral("zero"));
             f.combo->setItemText(1, QStringLiteral("uno"));
             f.noteCombo(f.combo);
             QStringList items;
             for (int i = 0; i < f.combo->listCount(); ++i)
                 items << f.combo->list(i);
             f.log << items.join(QLatin1Char(' '));
             auto *fresh = new ComboBox(f.window.content());
             fresh->TextChanged = [&f](ComboBox *) { f.log << QStringLiteral("fresh TextChanged"); };
             fresh->Change = [&f](ComboBox *) { f.log << QStringLiteral("fresh Change"); };
             // addItems on a new box runs no handler and leaves it with index -1 and empty text.
             fresh->addItems({QStringLiteral("a"), QStringLiteral("b")});
             f.noteCombo(fresh);
         }},
        {"list row drag cancelled by Escape",
         [](Fixture &f) {
             ListBox *list = listOn(f);
             QWidget *port = list->viewport();
             const QPoint from = cellCentre(list, 2, 1);
             QTest::mousePress(port, Qt::LeftButton, {}, from);
             QTest::mouseMove(port, cellCentre(list, 0, 1));
             // Escape during the drag cancels it, so the order stays abc and the pressed row 2
             // stays selected.
             QTest::keyClick(list, Qt::Key_Escape);
             QTest::mouseRelease(port, Qt::LeftButton, {}, cellCentre(list, 0, 1));
             noteList(f, list);
         }},
    };
    return all;
}

} // namespace

// The event rules of the control kit: which handlers a change from code, a
// user's action, a mouse press, a timer or the Return key runs, and what a
// holder's enabled and visible state does to the controls it holds.
class ControlRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void rules_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("ran");
        const auto row = [](const char *scenario, const QStringList &ran) {
            // Checks that the scenario name exists, so a misspelt name fails in the data function
            // and rules() never calls an empty std::function.
            QVERIFY2(scenarios().contains(QString::fromLatin1(scenario)), scenario);
            QTest::newRow(scenario) << ran;
        };
        row("check box set to its own value", {"check Action"});
        row("check box set to a new value", {"check Action"});
        row("check box given its form value", {});
        row("check box clicked", {"check Action"});
        row("radio button set from code", {"radioB Action", "A 0 B 1"});
        row("radio button set to its own value", {"radioA Action"});
        row("radio button selected by the user", {"radioB Action", "A 0 B 1"});
        row("slider set to its own value", {});
        row("slider set to a new value", {"slider ValueChanged"});
        row("slider given its form value", {});
        row("drop-down text set from code", {"combo TextChanged free text"});
        row("drop-down text set to its own text", {});
        row("drop-down list index set from code", {"combo TextChanged two", "combo Change"});
        row("drop-down list index set to the chosen one", {});
        row("drop-down filled from code", {});
        row("drop-down filled through Qt's own calls", {"index 1 text uno", "zero uno two three", "index -1 text "});
        row("drop-down filled at once from code", {"index -1 text one", "items 2 shows 1000 item 1500"});
        row("drop-down list opened after a change of font", {"rows as tall as the font 1 below the first 1"});
        row("press taken by a canvas", {"cell MouseDown", "cell MouseUp"});
        row("press refused by a canvas", {"cell MouseDown"});
        row("timer period set", {"timer stopped mode 0"});
        row("single-shot timer fires once", {"timer running mode 1", "timer Action", "timer stopped mode 0"});
        row("repeating timer", {"timer Action", "timer Action", "timer running mode 2"});
        row("radio button unset from code", {"A 1 B 0"});
        row("check box toggled through accessibility", {"check Action", "checked 1"});
        row("drop-down text naming no item, then the old item chosen again",
            {"combo TextChanged free text", "index -1 text free text", "combo TextChanged one", "combo Change",
             "index 0 text one"});
        row("drop-down text naming an item", {"combo TextChanged two", "index 1 text two"});
        row("drop-down changed by the user", {"combo TextChanged two", "combo Change"});
        row("drop-down typed into by the user",
            {"combo TextChanged ", "combo TextChanged t", "combo TextChanged tw", "index 0 text tw", "completer 0 popup 0"});
        row("drop-down entered with Tab and typed into", {"focus 1 selected ", "combo TextChanged ones"});
        row("drop-down holding texts longer than it shows",
            {"combo TextChanged ...2", "combo Change", "shows 1000 text 1501 item 1501", "combo TextChanged ...1",
             "index 0"});
        row("slider changed by the user", {"slider ValueChanged", "51"});
        row("choice-only drop-down set to an item's text", {"choice TextChanged 39", "index 1 text 39"});
        row("choice-only drop-down set to another text", {"choice TextChanged 4", "index -1 text 4"});
        row("choice-only drop-down typed into by the user", {"index 0 text 38"});
        row("choice-only drop-down changed by the user", {"choice TextChanged 39", "choice Change"});
        row("button pushed from code", {"button Action"});
        row("Return with a visible enabled default button", {"button Action"});
        row("Return with a hidden default button", {});
        row("Return with a disabled default button", {});
        row("Return without a default button", {});
        row("keypad Enter", {"button Action"});
        row("Return from a drop-down's text", {"button Action"});
        row("Return in a multi-line text area", {"lines 2"});
        row("one default button taking the mark from another", {"button 0 other 1", "other Action"});
        row("Escape with a cancel button", {"other Action"});
        row("Escape with a disabled cancel button", {});
        row("Escape without a cancel button", {});
        row("Return and Escape on a button that is both", {"other Action", "other Action"});
        row("radio button clicked while its group box is disabled", {"A 1 B 0", "enabled 0 0 visible 1 1"});
        row("group box disabled and enabled again",
            {"enabled 0 0 visible 1 1", "enabled 1 0 visible 1 1"});
        row("group box hidden and shown again",
            {"enabled 1 1 visible 0 0", "enabled 1 1 visible 0 0", "enabled 1 1 visible 1 0",
             "enabled 1 1 visible 1 1"});
        row("group box's buttons set on and off again while it is disabled and hidden", {"enabled 0 1 visible 0 1"});
        row("press on a canvas whose label is disabled", {"cell MouseDown", "cell MouseUp"});
        row("list filled and changed from code", {"rows acd+ selected 0"});
        row("list filled at once from code", {"rows x+y selected -1", "last 1"});
        row("list filled with short columns, then changed from code", {"rows yzx+ selected -1", "last 3"});
        row("list check box clicked by the user", {"list CellClick 1 0", "list CellAction 1 0 1 b"});
        row("list check box toggled with the space bar", {"list CellAction 2 0 1 c"});
        row("list cell edited by the user", {"list CellAction 0 1 0 az"});
        row("list cell edited with a tab and a line break", {"list CellAction 1 1 0 x y z", "rows ax y zc selected 1"});
        row("list cell clicked", {"list CellClick 1 1", "rows abc selected 1"});
        row("list double-clicked", {"list CellClick 2 1", "list DoubleClick 2"});
        row("list click on empty space keeps the selection", {"list CellClick 0 1", "list CellClick 0 1", "rows abc selected 0"});
        row("list row dragged to the end", {"list CellClick 0 1", "rows bca selected 2"});
        row("list row drag cancelled by Escape", {"list CellClick 2 1", "rows abc selected 2"});
        row("list cell edited after a double-click",
            {"list CellClick 1 1", "list DoubleClick 1", "list CellAction 1 1 0 x"});
        row("list cell edited by typing on the selected row", {"list CellAction 2 1 0 qr"});
        row("list cell edited with F2 from the check box", {"list CellAction 0 1 0 as"});
        row("list typed into without a selected row", {"editor 0"});
        row("list cell edit open when the window closes", {"list CellAction 1 1 0 new"});
        row("controls outside the window",
            {"reached by Tab: ", "focus from code 1", "showing: list 0 drop-down 0 check box 1", "rows read: 0"});
        // clang-format on
    }

    void rules()
    {
        QFETCH(QStringList, ran);
        Fixture f;
        // Scenarios that send keys or clicks start only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&f.window, EventWaitLimitMs));
        // The data tag is the scenario's name, so each row runs its own lambda.
        scenarios().value(QString::fromLatin1(QTest::currentDataTag()))(f);
        QCOMPARE(f.log, ran);
    }

    // Both models keep Qt's rules through every change the kit makes; a
    // list's cells are checkable or editable by their own column alone, and
    // a check box cell is read by its reading.
    void modelsKeepQtsRules()
    {
        Fixture f;
        // The tester is attached before any change, so it checks every insertion, removal and data
        // change that follows.
        QAbstractItemModelTester comboTester(f.combo->model());
        f.combo->addRows({QStringLiteral("three"), QStringLiteral("four")});
        f.combo->addItem(QStringLiteral("five"));
        f.combo->insertItem(1, QStringLiteral("one and a half"));
        f.combo->setItemText(0, QStringLiteral("uno"));
        f.combo->removeItem(2);
        f.combo->deleteAllRows();
        f.combo->setInitialItems({QStringLiteral("x")}, 0);

        auto *list = new ListBox(f.window.content());
        QAbstractItemModelTester listTester(list->model());
        list->setColumnCount(3);
        list->setColumnType(0, ListBox::CellType::CheckBox);
        list->setColumnType(1, ListBox::CellType::Editable);
        // The third column gets no cell type, so it is plain.
        list->setColumnWidths({30, 70, 0});
        // Column 0's checked and unchecked cells read "in use" and "not in use" to assistive
        // technology.
        list->setCheckReading(0, QStringLiteral("in use"), QStringLiteral("not in use"));
        // Traced: the rows start as a+, b. addRow and insertRow(0) give "", a+, b, "". The name z
        // gives "", z+, b, "". Checking row 0 gives ""+, z+, b, "". The move gives z+, b, "", ""+,
        // and removing row 1 leaves z+, "", ""+.
        list->setRows({{}, {QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("1")}}, {true});
        list->addRow(QString());
        list->insertRow(0, QString());
        list->setCell(1, 1, QStringLiteral("z"));
        list->setCellCheck(0, 0, true);
        list->moveRow(0, 3);
        list->removeRow(1);

        const QAbstractItemModel *model = list->model();
        const Qt::ItemFlags checkable = model->flags(model->index(0, 0));
        const Qt::ItemFlags editable = model->flags(model->index(0, 1));
        const Qt::ItemFlags plain = model->flags(model->index(0, 2));
        QVERIFY((checkable & Qt::ItemIsUserCheckable) && !(checkable & Qt::ItemIsEditable));
        QVERIFY((editable & Qt::ItemIsEditable) && !(editable & Qt::ItemIsUserCheckable));
        QVERIFY(!(plain & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)));
        // A plain cell has no CheckStateRole data, so views draw no check box for it.
        QCOMPARE(model->data(model->index(0, 2), Qt::CheckStateRole), QVariant());

        list->setGeometry(10, 10, 200, 100);
        list->show();
        // The items are laid out before the table interface is read.
        list->doItemsLayout();
        QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(list)->tableInterface();
        // Rows now: z checked, an empty one, an empty one checked.
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("in use"));
        QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("not in use"));
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("z"));
        // Emptying the list with the tester still attached checks the removal of every row as
        // well.
        list->deleteAllRows();
    }

    // Assistive technology reads a drop-down whose list has never opened by
    // its caption, its text as its value, and below it the list with every
    // item, then its text field where the operator types in it; a box only
    // chosen in has no text field to read and is not editable, and offers
    // its value as a text of its own.
    void dropDownReadsItsClosedList_data()
    {
        QTest::addColumn<bool>("choiceOnly");
        QTest::addColumn<QString>("text");
        QTest::newRow("editable, a typed text") << false << QStringLiteral("typed");
        QTest::newRow("choice only, an item") << true << QStringLiteral("item 7");
    }

    void dropDownReadsItsClosedList()
    {
        QFETCH(bool, choiceOnly);
        QFETCH(QString, text);
        Fixture f;
        auto *box = new ComboBox(f.window.content());
        box->setGeometry(10, 230, 150, 20);
        auto *caption = new Label(f.window.content());
        caption->setText(QStringLiteral("Winning Patterns"));
        // The caption label's text and the given suffix make the accessible name "Winning
        // Patterns, first".
        ControlStyle::setCaption(box, caption, QStringLiteral("first"));
        box->setChoiceOnly(choiceOnly);
        QStringList items;
        // All 40 items must be read although the popup has never opened.
        for (int i = 0; i < 40; ++i)
            items << QStringLiteral("item %1").arg(i);
        box->addRows(items);
        box->setText(text);
        box->show();

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Winning Patterns, first"));
        QCOMPARE(iface->text(QAccessible::Value), text);
        QVERIFY(!iface->state().expanded);
        QCOMPARE(iface->state().editable, !choiceOnly);
        // The list is always child 0. The text field is child 1 only in an editable box.
        QCOMPARE(iface->childCount(), choiceOnly ? 1 : 2);

        QAccessibleInterface *list = iface->child(0);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(iface->indexOfChild(list), 0);
        QCOMPARE(list->parent(), iface);
        QStringList read;
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface *item = list->child(i);
            QCOMPARE(item->role(), QAccessible::ListItem);
            read << item->text(QAccessible::Name);
        }
        QCOMPARE(read, items);

        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(box->lineEdit());
        QCOMPARE(field->role(), QAccessible::EditableText);
        QCOMPARE(iface->child(1), choiceOnly ? nullptr : field);
        // In a choice-only box the line edit is not a child of the box, so it has no index.
        QCOMPARE(iface->indexOfChild(field), choiceOnly ? -1 : 1);
        // The text a screen reader reads as the value: the field's, or the
        // box's own where it has no field.
        QAccessibleTextInterface *valueText = (choiceOnly ? iface : field)->textInterface();
        QCOMPARE(valueText->text(0, valueText->characterCount()), text);
        QCOMPARE(iface->textInterface() != nullptr, choiceOnly);
        // Reading the box through accessibility did not open its popup.
        QVERIFY(!box->view()->isVisible());
    }

    // Return pushes the default button of the window whose control has the
    // key, never another window's.
    void keysStayInTheirWindow()
    {
        Fixture a;
        Fixture b;
        a.button->setDefaultButton(true);
        b.button->setDefaultButton(true);
        // b is moved aside so that the two windows do not overlap. Return is sent to a's check
        // box, and only a's button acts.
        b.window.move(400, 0);
        QTest::keyClick(a.check, Qt::Key_Return);
        QCOMPARE(a.log, QStringList{QStringLiteral("button Action")});
        QCOMPARE(b.log, QStringList());
    }

    // A modal show returns at once; what follows it runs when the window has
    // closed, after the window's own close handling, once.
    void modalShowReportsTheClose()
    {
        struct Dialog : Window
        {
            QStringList *log;
            // Logs the window's own close handling, so the test can see that it runs before the
            // callback passed to showModal.
            void Event_Close() override { *log << QStringLiteral("Event_Close"); }
        };
        QStringList log;
        auto *dialog = new Dialog;
        dialog->log = &log;
        // Returns at once: nothing is logged until close().
        dialog->showModal([&log] { log << QStringLiteral("closed"); });
        QVERIFY(dialog->isModal());
        QCOMPARE(log, QStringList());
        dialog->close();
        // The close runs Event_Close first and the showModal callback second, each one time.
        QCOMPARE(log, (QStringList{QStringLiteral("Event_Close"), QStringLiteral("closed")}));
    }
};

QTEST_MAIN(ControlRulesTest)
#include "tst_control_rules.moc"
