#include "platform/canvas.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/group_box.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/slider.h"
#include "platform/timer.h"
#include "platform/window.h"

#include <QTest>
#include <functional>

namespace {

// A shown window with one control of each kind whose handlers write what ran
// into a log.
struct Fixture
{
    Window window;
    QStringList log;
    CheckBox *check = new CheckBox(window.content());
    GroupBox *group = new GroupBox(window.content());
    RadioButton *radioA = new RadioButton(window.content());
    RadioButton *radioB = new RadioButton(window.content());
    Slider *slider = new Slider(window.content());
    ComboBox *combo = new ComboBox(window.content());
    Canvas *cell = new Canvas(window.content());
    PushButton *button = new PushButton(window.content());
    Timer *timer = new Timer(&window);
    bool cellTakes = true;

    Fixture()
    {
        check->setText(QStringLiteral("Check"));
        check->setGeometry(10, 10, 100, 20);
        group->setGeometry(10, 40, 200, 30);
        radioA->setGeometry(15, 45, 80, 20);
        radioB->setGeometry(100, 45, 80, 20);
        slider->setGeometry(10, 80, 200, 20);
        combo->setGeometry(10, 110, 150, 20);
        cell->setGeometry(10, 140, 40, 40);
        button->setGeometry(10, 190, 100, 24);
        radioA->joinGroup(group);
        radioB->joinGroup(group);
        radioA->setInitialValue(true);
        slider->setRange(0, 100);
        slider->setInitialValue(50);
        combo->setInitialItems({QStringLiteral("one"), QStringLiteral("two")}, 0);

        check->Action = [this](CheckBox *) { log << QStringLiteral("check Action"); };
        radioA->Action = [this](RadioButton *) { log << QStringLiteral("radioA Action"); };
        radioB->Action = [this](RadioButton *) { log << QStringLiteral("radioB Action"); };
        slider->ValueChanged = [this](Slider *) { log << QStringLiteral("slider ValueChanged"); };
        combo->Change = [this](ComboBox *) { log << QStringLiteral("combo Change"); };
        combo->TextChanged = [this](ComboBox *b) { log << QStringLiteral("combo TextChanged ") + b->text(); };
        cell->MouseDown = [this](Canvas *, int, int) {
            log << QStringLiteral("cell MouseDown");
            return cellTakes;
        };
        cell->MouseUp = [this](Canvas *, int, int) { log << QStringLiteral("cell MouseUp"); };
        button->Action = [this](PushButton *) { log << QStringLiteral("button Action"); };
        timer->Action = [this](Timer *) { log << QStringLiteral("timer Action"); };

        window.resize(300, 260);
        window.show();
        window.activateWindow();
    }

    void pressReturn() { QTest::keyClick(check, Qt::Key_Return); }
    void noteTimer()
    {
        const QLatin1String state(timer->isRunning() ? "running" : "stopped");
        log << QStringLiteral("timer %1 mode %2").arg(state).arg(int(timer->mode()));
    }
};

using Scenario = std::function<void(Fixture &)>;

const QMap<QString, Scenario> &scenarios()
{
    static const QMap<QString, Scenario> all{
        {"check box set to its own value", [](Fixture &f) { f.check->setValue(false); }},
        {"check box set to a new value", [](Fixture &f) { f.check->setValue(true); }},
        {"check box given its form value", [](Fixture &f) { f.check->setInitialValue(true); }},
        {"check box clicked", [](Fixture &f) { QTest::mouseClick(f.check, Qt::LeftButton, {}, QPoint(8, 10)); }},
        {"radio button set from code",
         [](Fixture &f) {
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
             f.combo->setInitialItems({QStringLiteral("38"), QStringLiteral("39")}, 0);
         }},
        {"press taken by a canvas",
         [](Fixture &f) {
             QTest::mousePress(f.cell, Qt::LeftButton, {}, QPoint(20, 20));
             QTest::mouseRelease(f.cell, Qt::LeftButton, {}, QPoint(20, 20));
         }},
        {"press refused by a canvas",
         [](Fixture &f) {
             f.cellTakes = false;
             QTest::mousePress(f.cell, Qt::LeftButton, {}, QPoint(20, 20));
             QTest::mouseRelease(f.cell, Qt::LeftButton, {}, QPoint(20, 20));
         }},
        {"timer period set",
         [](Fixture &f) {
             f.timer->setPeriod(10);
             f.noteTimer();
         }},
        {"single-shot timer fires once",
         [](Fixture &f) {
             f.timer->setPeriod(10);
             f.timer->setMode(Timer::Single);
             if (!QTest::qWaitFor([&f] { return !f.log.isEmpty(); }, 2000))
                 f.log << QStringLiteral("timer did not fire");
             QTest::qWait(60);
             f.noteTimer();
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
             f.button->hide();
             f.pressReturn();
         }},
        {"Return with a disabled default button",
         [](Fixture &f) {
             f.button->setDefaultButton(true);
             f.button->setEnabled(false);
             f.pressReturn();
         }},
        {"Return without a default button", [](Fixture &f) { f.pressReturn(); }},
    };
    return all;
}

} // namespace

// The event rules of the control kit: which handlers a change from code, a
// user's action, a mouse press, a timer or the Return key runs.
class ControlRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<QStringList>("ran");
        const auto row = [](const char *scenario, QStringList ran) {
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
        row("press taken by a canvas", {"cell MouseDown", "cell MouseUp"});
        row("press refused by a canvas", {"cell MouseDown"});
        row("timer period set", {"timer stopped mode 0"});
        row("single-shot timer fires once", {"timer Action", "timer stopped mode 0"});
        row("button pushed from code", {"button Action"});
        row("Return with a visible enabled default button", {"button Action"});
        row("Return with a hidden default button", {});
        row("Return with a disabled default button", {});
        row("Return without a default button", {});
    }

    void rules()
    {
        QFETCH(QStringList, ran);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        scenarios().value(QString::fromLatin1(QTest::currentDataTag()))(f);
        QCOMPARE(f.log, ran);
    }
};

QTEST_MAIN(ControlRulesTest)
#include "tst_control_rules.moc"
