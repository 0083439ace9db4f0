#include "core/files/game_pays_file.h"
#include "core/files/pattern_file.h"
#include "core/game/module1.h"
#include "main_window/window1.h"
#include "platform/application_shortcut.h"
#include "platform/canvas.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/control_style.h"
#include "platform/group_box.h"
#include "platform/handler.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/notice.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/rectangle.h"
#include "platform/slider.h"
#include "platform/timer.h"
#include "resize/didevizuvav.h"
#include "support/event_wait.h"
#include "support/test_environment.h"

#include <QAccessible>
#include <QApplication>
#include <QDebug>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <functional>
#include <memory>

namespace {
constexpr int NoIndex = ControlStyle::NoIndex;

// A control's name in the form, with its index in a control array.
QString formName(const QObject *control)
{
    const int index = ControlStyle::index(control);
    return control->objectName() + (index == NoIndex ? QString() : QStringLiteral("(%1)").arg(index));
}

// One event of the form that runs a handler of the main window: how the
// operator or the program makes it happen (drive), the handler that the form
// bound to it (bound), and the handler of Window1 that its name calls for
// (named). bound and named return the handler's answer, if it gives one.
struct Binding
{
    std::function<QObject *(Window1 *)> control;
    QString event;          // "Action", "MouseUp"
    QStringList driven;     // the events of the control a drive runs, in order, when not just this one
    bool clickMode = false; // shows what it does in click mode, not in the ready state
    std::function<void(Window1 *)> drive;
    std::function<QString(Window1 *)> bound;
    std::function<QString(Window1 *)> named;
};

// Runs a handler that the form bound, if there is one.
template <class R, class... Args>
QString runBound(const std::function<R(Args...)> &handler, Args... args)
{
    if (!handler)
        return QStringLiteral("no handler");
    if constexpr (std::is_void_v<R>) {
        handler(args...);
        return {};
    } else {
        return QStringLiteral("answer %1").arg(handler(args...));
    }
}

template <class Control>
using Accessor = Control *(Window1::*)() const;

// An event whose handler takes the control alone; no drive: the event is not
// one that the operator or a handler makes happen.
template <class Control>
Binding binding(Accessor<Control> control, const char *event, std::function<void(Control *)> Control::*member,
                void (Window1::*handler)(Control *), void (*drive)(Control *), const QStringList &driven = {})
{
    Binding b{[control](Window1 *w) { return (w->*control)(); }, QString::fromLatin1(event), driven, false, {}, {}, {}};
    if (drive)
        b.drive = [control, drive](Window1 *w) { drive((w->*control)()); };
    b.bound = [control, member](Window1 *w) { return runBound((w->*control)()->*member, (w->*control)()); };
    b.named = [control, handler](Window1 *w) {
        (w->*handler)((w->*control)());
        return QString();
    };
    return b;
}

// An event of the click cell of a number, whose handler takes the cell and,
// for a press, where it is pressed.
template <class R, class... Place>
Binding cellBinding(int index, const char *event, std::function<R(Canvas *, Place...)> Canvas::*member,
                    R (Window1::*handler)(Canvas *, Place...), void (*drive)(Canvas *), const QStringList &driven = {})
{
    Binding b{[index](Window1 *w) { return w->Canvas1(index); }, QString::fromLatin1(event), driven, true, {}, {}, {}};
    b.drive = [index, drive](Window1 *w) { drive(w->Canvas1(index)); };
    b.bound = [index, member](Window1 *w) {
        Canvas *cell = w->Canvas1(index);
        return runBound(cell->*member, cell, Place(5)...);
    };
    b.named = [index, handler](Window1 *w) {
        const std::function<R(Canvas *, Place...)> named = [w, handler](Canvas *c, Place... at) {
            return (w->*handler)(c, at...);
        };
        return runBound(named, w->Canvas1(index), Place(5)...);
    };
    return b;
}

// Every event of the form that runs a handler, with the way to make it happen.
QList<Binding> formBindings()
{
    using W = Window1;
    const auto push = +[](PushButton *b) { b->push(); };
    const auto toggle = +[](CheckBox *b) { b->setValue(!b->value()); };
    const auto select = +[](RadioButton *b) { b->setValue(true); };
    const auto slide = +[](Slider *s) { s->setValue(s->value() + 1); };
    const auto fire = +[](Timer *t) {
        t->setMode(Timer::Single);
        t->fire();
    };
    // A choice from the list changes the text first; a text set from code
    // runs TextChanged alone.
    const auto choose = +[](ComboBox *b) { b->setListIndex((b->listIndex() + 1) % b->listCount()); };
    const QStringList chosen{QStringLiteral("TextChanged"), QStringLiteral("Change")};
    const auto type = +[](ComboBox *b) { b->setText(QStringLiteral("typed")); };
    const auto opened = static_cast<void (*)(ComboBox *)>(nullptr); // Open runs when the window opens

    QList<Binding> list{
        binding(&W::StartGame, "Action", &PushButton::Action, &W::StartGame_Action, push),
        binding(&W::PauseContinue, "Action", &PushButton::Action, &W::PauseContinue_Action, push),
        binding(&W::ClearGame, "Action", &PushButton::Action, &W::ClearGame_Action, push),
        binding(&W::GetNewNumber, "Action", &PushButton::Action, &W::GetNewNumber_Action, push),
        binding(&W::Zippy, "Action", &PushButton::Action, &W::Zippy_Action, push),
        binding(&W::CallBack, "Action", &PushButton::Action, &W::CallBack_Action, push),
        binding(&W::Speedy, "Action", &CheckBox::Action, &W::Speedy_Action, toggle),
        binding(&W::WildNum, "Action", &CheckBox::Action, &W::WildNum_Action, toggle),
        binding(&W::MySound, "Action", &CheckBox::Action, &W::MySound_Action, toggle),
        binding(&W::Bonanza, "Action", &CheckBox::Action, &W::Bonanza_Action, toggle),
        binding(&W::EvenNumbers, "Action", &CheckBox::Action, &W::EvenNumbers_Action, toggle),
        binding(&W::OddNumbers, "Action", &CheckBox::Action, &W::OddNumbers_Action, toggle),
        binding(&W::MyBillboard, "Action", &CheckBox::Action, &W::MyBillboard_Action, toggle),
        binding(&W::NNo, "Action", &CheckBox::Action, &W::NNo_Action, toggle),
        binding(&W::ClickMode, "Action", &CheckBox::Action, &W::ClickMode_Action, toggle),
        binding(&W::Skip, "Action", &CheckBox::Action, &W::Skip_Action, toggle),
        binding(&W::MyManual, "Action", &RadioButton::Action, &W::MyManual_Action, select),
        binding(&W::MyAuto, "Action", &RadioButton::Action, &W::MyAuto_Action, select),
        binding(&W::Slider1, "ValueChanged", &Slider::ValueChanged, &W::Slider1_ValueChanged, slide),
        binding(&W::Slider2, "ValueChanged", &Slider::ValueChanged, &W::Slider2_ValueChanged, slide),
        binding(&W::ComboBox1, "Change", &ComboBox::Change, &W::ComboBox1_Change, choose, chosen),
        binding(&W::ComboBox1, "TextChanged", &ComboBox::TextChanged, &W::ComboBox1_TextChanged, type),
        binding(&W::ComboBox2, "Change", &ComboBox::Change, &W::ComboBox2_Change, choose, chosen),
        binding(&W::ComboBox2, "TextChanged", &ComboBox::TextChanged, &W::ComboBox2_TextChanged, type),
        binding(&W::GameValue, "Change", &ComboBox::Change, &W::GameValue_Change, choose, chosen),
        binding(&W::GameValue, "TextChanged", &ComboBox::TextChanged, &W::GameValue_TextChanged, type),
        binding(&W::SetupBalls, "TextChanged", &ComboBox::TextChanged, &W::SetupBalls_TextChanged, type),
        binding(&W::SetupBalls, "Open", &ComboBox::Open, &W::SetupBalls_Open, opened),
        binding(&W::Timer1, "Action", &Timer::Action, &W::Timer1_Action, fire),
        binding(&W::Timer2, "Action", &Timer::Action, &W::Timer2_Action, fire),
        binding(&W::Timer4, "Action", &Timer::Action, &W::Timer4_Action, fire),
        binding(&W::Timer5, "Action", &Timer::Action, &W::Timer5_Action, fire),
        binding(&W::Timer6, "Action", &Timer::Action, &W::Timer6_Action, fire),
        binding(&W::Timer3, "Action", &Timer::Action, &W::Timer3_Action, fire),
        binding(&W::DelayTimer, "Action", &Timer::Action, &W::DelayTimer_Action, fire),
        binding(&W::Timer9, "Action", &Timer::Action, &W::Timer9_Action, fire),
        binding(&W::Timer10, "Action", &Timer::Action, &W::Timer10_Action, fire),
        binding(&W::ClickTimer, "Action", &Timer::Action, &W::ClickTimer_Action, fire),
        binding(&W::BloomTimer, "Action", &Timer::Action, &W::BloomTimer_Action, fire),
    };

    // The pattern grid takes a press (its handler is bound to the press);
    // the click cells take presses and follow the pointer. O 75 is a skipped
    // number in the click mode where they show what they do, B 1 and G 52 are
    // not called yet, and the pointer rests on I 30.
    Binding cover{[](Window1 *w) { return w->Cover(); }, QStringLiteral("MouseDown"), {}, false, {}, {}, {}};
    cover.drive = [](Window1 *w) { QTest::mousePress(w->Cover(), Qt::LeftButton, {}, QPoint(5, 5)); };
    cover.bound = [](Window1 *w) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), w->Cover()->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, {});
        press.setAccepted(false);
        QCoreApplication::sendEvent(w->Cover(), &press);
        return QStringLiteral("answer %1").arg(press.isAccepted());
    };
    cover.named = [](Window1 *w) { return QStringLiteral("answer %1").arg(w->Cover_MouseDown(w->Cover(), 5, 5)); };
    const auto press = +[](Canvas *c) { QTest::mousePress(c, Qt::LeftButton, {}, QPoint(5, 5)); };
    const auto click = +[](Canvas *c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 5)); };
    const auto enter = +[](Canvas *c) {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), c->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(c, &event);
    };
    const auto leave = +[](Canvas *c) {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(c, &event);
    };
    list << cover << cellBinding(74, "MouseDown", &Canvas::MouseDown, &W::Canvas1_MouseDown, press)
         << cellBinding(51, "MouseUp", &Canvas::MouseUp, &W::Canvas1_MouseUp, click,
                        {QStringLiteral("MouseDown"), QStringLiteral("MouseUp")})
         << cellBinding(0, "MouseEnter", &Canvas::MouseEnter, &W::Canvas1_MouseEnter, enter)
         << cellBinding(29, "MouseExit", &Canvas::MouseExit, &W::Canvas1_MouseExit, leave);
    return list;
}

// Every event of the form, as run: each bound handler records its event and
// does nothing else.
void recordEvents(Window1 *w, QStringList *log)
{
    const auto record = [log](auto &handler, const QString &event) {
        using Handler = std::remove_reference_t<decltype(handler)>;
        if (handler)
            handler = Handler([log, event](auto...) {
                *log << event;
                if constexpr (!std::is_void_v<typename Handler::result_type>)
                    return true;
            });
    };
    for (QObject *child : w->content()->children()) {
        const QString name = formName(child) + QLatin1Char(':');
        if (auto *b = qobject_cast<PushButton *>(child))
            record(b->Action, name + QLatin1String("Action"));
        else if (auto *b = qobject_cast<CheckBox *>(child))
            record(b->Action, name + QLatin1String("Action"));
        else if (auto *b = qobject_cast<RadioButton *>(child))
            record(b->Action, name + QLatin1String("Action"));
        else if (auto *s = qobject_cast<Slider *>(child))
            record(s->ValueChanged, name + QLatin1String("ValueChanged"));
        else if (auto *b = qobject_cast<ComboBox *>(child)) {
            record(b->Change, name + QLatin1String("Change"));
            record(b->TextChanged, name + QLatin1String("TextChanged"));
            record(b->Open, name + QLatin1String("Open"));
        } else if (auto *c = qobject_cast<Canvas *>(child)) {
            record(c->MouseDown, name + QLatin1String("MouseDown"));
            record(c->MouseUp, name + QLatin1String("MouseUp"));
            record(c->MouseEnter, name + QLatin1String("MouseEnter"));
            record(c->MouseExit, name + QLatin1String("MouseExit"));
        }
    }
    w->Cover()->setMouseDown([log](Rectangle *, int, int) {
        *log << QStringLiteral("Cover:MouseDown");
        return true;
    });
    for (Timer *t : w->findChildren<Timer *>(Qt::FindDirectChildrenOnly))
        record(t->Action, t->objectName() + QLatin1String(":Action"));
}

// Everything that a handler of the main window can change, a fact a line:
// each control's state, the timers, the game state, and what the program
// said and asked.
QStringList windowState(Window1 *w, const TestEnvironment &env)
{
    QStringList lines;
    const auto line = [&lines](const QString &name, const auto &value) {
        QString text;
        QDebug(&text).nospace() << value;
        lines << name + QLatin1String(": ") + text;
    };
    for (QObject *child : w->content()->children()) {
        auto *c = qobject_cast<QWidget *>(child);
        if (!c)
            continue;
        const QString name = formName(child) + QLatin1Char(' ');
        line(name + QLatin1String("enabled"), c->isEnabled());
        line(name + QLatin1String("hidden"), c->isHidden());
        if (auto *l = qobject_cast<Label *>(c)) {
            line(name + QLatin1String("text"), l->text());
            line(name + QLatin1String("colour"), l->textColor().name());
            line(name + QLatin1String("bold"), ControlStyle::bold(l));
        } else if (auto *b = qobject_cast<PushButton *>(c)) {
            line(name + QLatin1String("text"), b->text());
            line(name + QLatin1String("default"), b->isDefaultButton());
        } else if (auto *b = qobject_cast<QAbstractButton *>(c)) { // a check box or a radio button
            line(name + QLatin1String("value"), b->isChecked());
        } else if (auto *b = qobject_cast<ComboBox *>(c)) {
            line(name + QLatin1String("text"), b->text());
            line(name + QLatin1String("index"), b->listIndex());
        } else if (auto *s = qobject_cast<Slider *>(c)) {
            line(name + QLatin1String("value"), s->value());
        } else if (auto *r = qobject_cast<Rectangle *>(c)) {
            line(name + QLatin1String("fill"), r->fillColor().name());
        }
    }
    for (Timer *t : w->findChildren<Timer *>(Qt::FindDirectChildrenOnly)) {
        line(t->objectName() + QLatin1String(" mode"), int(t->mode()));
        line(t->objectName() + QLatin1String(" period"), t->period());
    }
    for (ApplicationShortcut *s : w->findChildren<ApplicationShortcut *>())
        line(s->objectName() + QLatin1String(" enabled"), s->isEnabled());
    line(QStringLiteral("focus"), w->focusWidget() ? formName(w->focusWidget()) : QString());
    line(QStringLiteral("content"), QRect(w->left(), w->top(), w->contentWidth(), w->contentHeight()));
    line(QStringLiteral("BonanzaSet"), w->BonanzaSet);
#define TARVELL_STATE_LINE(type, name, zero) line(QStringLiteral("Module1::" #name), Module1::name);
    TARVELL_MODULE1_VARIABLES(TARVELL_STATE_LINE)
#undef TARVELL_STATE_LINE
    for (const auto &[text, interrupt] : env.speech.spoken)
        line(interrupt ? QStringLiteral("spoken, interrupting") : QStringLiteral("spoken"), text);
    line(QStringLiteral("voice tried again"), env.speech.triesAgain);
    for (const auto &record : env.messages.records)
        line(QStringLiteral("shown, kind %1%2")
                 .arg(int(record.kind))
                 .arg(record.yesIsDefault ? ", Yes the default" : ""),
             record.text);
    line(QStringLiteral("hot keys held"), env.hotKeys.held);
    return lines;
}

// The game state as it was, back when this goes.
class KeptGameState
{
public:
    ~KeptGameState()
    {
#define TARVELL_RESTORE(type, name, zero) Module1::name = m_##name;
        TARVELL_MODULE1_VARIABLES(TARVELL_RESTORE)
#undef TARVELL_RESTORE
    }

private:
#define TARVELL_KEEP(type, name, zero) type m_##name = Module1::name;
    TARVELL_MODULE1_VARIABLES(TARVELL_KEEP)
#undef TARVELL_KEEP
};
} // namespace

// The main window's form as it stands right after it is built, before the
// window's open handler runs: every control, where it is, how it looks, what
// it holds, what lies above what, and which events reach a handler.
class Window1FormTest : public QObject
{
    Q_OBJECT

    TestEnvironment *m_env = nullptr;
    Window1 *m_w = nullptr;
    int m_handlersWhileBuilding = -1;

    // A control of the content area, found by its name and index alone.
    QWidget *control(const QString &name, int index = NoIndex) const
    {
        for (QObject *child : m_w->content()->children())
            if (child->objectName() == name && ControlStyle::index(child) == index)
                return qobject_cast<QWidget *>(child);
        return nullptr;
    }
    QWidget *found(const QString &name, int index)
    {
        QWidget *w = control(name, index);
        if (!w)
            qWarning() << "no control" << name << index;
        return w;
    }
    // A window opened as the program opens it, in the ready state of the
    // first game (or in click mode), with a pattern and a prize chosen; then
    // marked so that every handler of the form leaves a trace: each value
    // that some handler writes differs from what that handler would write.
    // Each such window starts from the same state, the shuffle's too.
    std::unique_ptr<Window1> markedWindow(bool clickMode)
    {
        delete m_env;
        m_env = new TestEnvironment;
        Module1::reset();
        Module1::setStartValues();
        auto w = std::make_unique<Window1>();
        w->openWindow();
        w->ReceivePatterns({{QStringLiteral("Four Corners"), QStringLiteral("-10001-00000-00000-00000-10001")}});
        w->ReceiveGamePays({QStringLiteral("$5"), QStringLiteral("$10")});
        if (clickMode) {
            w->ClickMode()->setValue(true);
            w->Skip()->setValue(true);
            Module1::NoCall = true;
            Module1::NoB = Module1::NoI = Module1::NoN = Module1::NoG = false;
            Module1::NoO = true;
            w->Digit(29)->setText(QStringLiteral("30"));
        } else {
            w->MyManual()->setValue(true);
            w->EvenNumbers()->setValue(true);
            w->ComboBox1()->setListIndex(2);
            w->ComboBox2()->setListIndex(3);
            Module1::GamePaysLoadFlag = true;
            w->GameValue()->setListIndex(1);
            w->NNo()->setValue(false);
            w->NextBall()->setText(QStringLiteral("9"));
            m_env->messages.queueAnswer(true);
            w->WildNum()->setValue(true);
            for (QWidget *shown : std::initializer_list<QWidget *>{w->Banner(), w->Rectangle1(), w->ClickBanner()})
                shown->setVisible(true);
            w->StaticText14()->setText(QStringLiteral("x"));
            w->PauseContinue()->setEnabled(false);
            w->GetNewNumber()->setEnabled(false);
            Module1::Mode = QStringLiteral("manual");
            Module1::BillboardSelected = QStringLiteral("false");
            Module1::NoSetupBalls = 0;
            Module1::SetUpNumber.clear();
            Module1::ClickFlag = true;
            Module1::NoCall = true;
            Module1::WinningPattern = 1;
            Module1::GamePaysLoadFlag = true;
            Module1::NormalRate = 7;
            Module1::CalledRate = 3;
            Module1::SoundFlag = !w->MySound()->value();
        }
        m_env->messages.shown.clear();
        m_env->messages.records.clear();
        m_env->speech.spoken.clear();
        return w;
    }

    Timer *timer(const QString &name) const { return m_w->findChild<Timer *>(name, Qt::FindDirectChildrenOnly); }
    qsizetype place(const QString &name, int index) { return m_w->content()->children().indexOf(found(name, index)); }

private slots:
    void initTestCase()
    {
        m_env = new TestEnvironment;
        Module1::reset();
        // Values that the handlers of the start states would overwrite.
        Module1::Mode = QStringLiteral("untouched");
        Module1::NormalRate = -1;
        Module1::SpeedyRate = -1;
        Module1::CalledRate = -1;
        Module1::NoSetupBalls = -1;
        Module1::SetUpNumber = QStringLiteral("untouched");
        Module1::SoundFlag = true;
        Module1::ModeIsClick = true;
        Module1::NoCall = true;
        const int handlersBefore = Handler::runs;
        m_w = new Window1();
        m_handlersWhileBuilding = Handler::runs - handlersBefore;
    }

    void cleanupTestCase()
    {
        delete m_w;
        delete m_env;
    }

    void inventoryByKind()
    {
        QMap<QString, int> kinds;
        for (QObject *child : m_w->content()->children()) {
            QString kind = QStringLiteral("other");
            if (qobject_cast<Label *>(child))
                kind = QStringLiteral("label");
            else if (qobject_cast<Rectangle *>(child))
                kind = QStringLiteral("rectangle");
            else if (qobject_cast<Canvas *>(child))
                kind = QStringLiteral("canvas");
            else if (qobject_cast<PushButton *>(child))
                kind = QStringLiteral("push button");
            else if (qobject_cast<CheckBox *>(child))
                kind = QStringLiteral("check box");
            else if (qobject_cast<RadioButton *>(child))
                kind = QStringLiteral("radio button");
            else if (qobject_cast<GroupBox *>(child))
                kind = QStringLiteral("group box");
            else if (qobject_cast<ComboBox *>(child))
                kind = QStringLiteral("drop-down");
            else if (qobject_cast<ListBox *>(child))
                kind = QStringLiteral("list");
            else if (qobject_cast<Slider *>(child))
                kind = QStringLiteral("slider");
            ++kinds[kind];
        }
        const QMap<QString, int> expected{{QStringLiteral("label"), 95},     {QStringLiteral("rectangle"), 32},
                                          {QStringLiteral("canvas"), 75},    {QStringLiteral("push button"), 6},
                                          {QStringLiteral("check box"), 10}, {QStringLiteral("radio button"), 2},
                                          {QStringLiteral("group box"), 1},  {QStringLiteral("drop-down"), 5},
                                          {QStringLiteral("list"), 2},       {QStringLiteral("slider"), 2}};
        QCOMPARE(kinds, expected);

        QCOMPARE(m_w->findChildren<Timer *>(Qt::FindDirectChildrenOnly).size(), 11);
        const auto engines = m_w->findChildren<DideviZuvav *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(engines.size(), 1);
        QCOMPARE(engines.first(), m_w->DideviZuvav1());
        QCOMPARE(engines.first()->objectName(), QStringLiteral("DideviZuvav1"));
    }

    // Every control has its name; array members carry their index, the others
    // none, and the accessors return the control of that name and index.
    void namesAndIndexes()
    {
        QMap<QString, QList<int>> indexes;
        for (QObject *child : m_w->content()->children()) {
            QVERIFY(!child->objectName().isEmpty());
            indexes[child->objectName()].append(ControlStyle::index(child));
        }
        QCOMPARE(indexes.size(), 58); // the 70 names of the form less its 11 timers and the resize engine
        for (auto it = indexes.cbegin(); it != indexes.cend(); ++it) {
            QList<int> got = it.value();
            std::sort(got.begin(), got.end());
            QList<int> want{NoIndex};
            const int members = it.key() == QLatin1String("Spot")                                              ? 25
                                : (it.key() == QLatin1String("Digit") || it.key() == QLatin1String("Canvas1")) ? 75
                                                                                                               : 0;
            if (members) {
                want.clear();
                for (int i = 0; i < members; ++i)
                    want.append(i);
            }
            QCOMPARE(got, want);
        }
        for (int i = 0; i < 75; ++i) {
            QCOMPARE(m_w->Digit(i), found(QStringLiteral("Digit"), i));
            QCOMPARE(m_w->Canvas1(i), found(QStringLiteral("Canvas1"), i));
        }
        for (int i = 0; i < 25; ++i)
            QCOMPARE(m_w->Spot(i), found(QStringLiteral("Spot"), i));
        QCOMPARE(m_w->Spot(25), nullptr);
        QCOMPARE(m_w->Digit(75), nullptr);
        QCOMPARE(m_w->Canvas1(-1), nullptr);
        QCOMPARE(m_w->StartGame(), found(QStringLiteral("StartGame"), NoIndex));
        QCOMPARE(m_w->Banner(), found(QStringLiteral("Banner"), NoIndex));
        QCOMPARE(m_w->Skip(), found(QStringLiteral("Skip"), NoIndex));
    }

    // Assistive technology reads what each control shows now and never the
    // form's names, sees the Auto and Manual buttons as radio buttons, reads
    // the caption beside each speed control, read-out and drop-down, and the
    // program's name for the window, whose title bar is empty.
    void accessibility()
    {
        const auto name = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
        QCOMPARE(name(m_w->Digit(0)), QStringLiteral("1"));
        QCOMPARE(name(m_w->WildNum()), QStringLiteral(" Wild No"));
        for (QWidget *w : m_w->findChildren<QWidget *>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
            for (const QAccessible::Text t : {QAccessible::Description, QAccessible::Help})
                QVERIFY2(!iface->text(t).contains(w->objectName()), qPrintable(w->objectName()));
        }

        // The texts change as a game would change them, and go back after.
        struct Text
        {
            QWidget *control;
            std::function<QString()> get;
            std::function<void(const QString &)> set;
            QString during;
        };
        const auto label = [](Label *l, const char *during) {
            return Text{l, [l] { return l->text(); }, [l](const QString &t) { l->setText(t); },
                        QString::fromUtf8(during)};
        };
        PushButton *start = m_w->StartGame();
        const QList<Text> texts{label(m_w->StaticText14(), "     $25"),
                                label(m_w->NoBalls(), "17"),
                                label(m_w->NextBall(), ""),
                                {start, [start] { return start->text(); },
                                 [start](const QString &t) { start->setText(t); }, QStringLiteral("Pause Bingo")}};
        // A read-out that shows nothing reads its caption instead.
        const auto shown = [](QWidget *control, const QString &text) {
            auto *readOut = qobject_cast<Label *>(control);
            const QWidget *parent = control->parentWidget();
            if (text.isEmpty() && readOut)
                for (const Label *caption : parent->findChildren<Label *>(Qt::FindDirectChildrenOnly))
                    if (caption->buddy() == control)
                        return caption->text();
            return text;
        };
        for (const Text &t : texts) {
            const QString before = t.get();
            t.set(t.during);
            QCOMPARE(name(t.control), shown(t.control, t.during));
            t.set(before);
            QCOMPARE(name(t.control), shown(t.control, before));
        }

        // The captions: the speed controls are named by theirs; a read-out is
        // labelled by its own.
        QCOMPARE(name(m_w->Slider1()), QStringLiteral("Calling Speed"));
        QCOMPARE(name(m_w->Slider2()), QStringLiteral("Calling Speed"));
        const auto labelledBy = [](QWidget *w) {
            QStringList captions;
            for (const auto &relation : QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label))
                captions << relation.first->text(QAccessible::Name);
            return captions;
        };
        QCOMPARE(labelledBy(m_w->Speed()), QStringList{"Calling Speed"});
        QCOMPARE(labelledBy(m_w->NoBalls()), QStringList{"Numbers Called"});
        QCOMPARE(labelledBy(m_w->StaticText14()), QStringList{"Game Pays"});
        QCOMPARE(name(m_w->StaticText14()), QStringLiteral("Game Pays"));
        // The drop-downs by their captions, their texts as their values.
        const QList<QPair<ComboBox *, QString>> captioned{{m_w->ComboBox1(), "Winning Patterns, first"},
                                                          {m_w->ComboBox2(), "Winning Patterns, second"},
                                                          {m_w->GameValue(), "Game Pays"},
                                                          {m_w->SetupBalls(), "Bonanza Setup Numbers"}};
        for (const auto &[box, caption] : captioned) {
            const QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(iface->role(), QAccessible::ComboBox);
            QCOMPARE(iface->text(QAccessible::Name), caption);
            QCOMPARE(iface->text(QAccessible::Value), box->currentText());
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(m_w)->text(QAccessible::Name), QStringLiteral("Tarvell"));

        QCOMPARE(QAccessible::queryAccessibleInterface(m_w->MyAuto())->role(), QAccessible::RadioButton);
        QCOMPARE(QAccessible::queryAccessibleInterface(m_w->MyManual())->role(), QAccessible::RadioButton);
        QCOMPARE(QAccessible::queryAccessibleInterface(m_w->Speedy())->role(), QAccessible::CheckBox);
    }

    // The drop-downs, their lists never opened, read every item of the lists
    // a new installation hands over: the built-in patterns and the default
    // ones in both pattern boxes, "(None)" and the default amounts in the
    // prize box.
    void dropDownsReadTheirItems()
    {
        const KeptGameState kept;
        auto w = std::make_unique<Window1>();
        QList<std::pair<QString, QString>> patterns;
        for (const PatternEntry &entry : PatternFile::defaults())
            patterns.append({entry.name, entry.code});
        QStringList amounts;
        for (const GamePayEntry &entry : GamePaysFile::defaults())
            amounts << entry.amount;
        w->ReceivePatterns(patterns);
        w->ReceiveGamePays(amounts);
        for (const auto &[box, count] : {std::pair(w->ComboBox1(), 112), {w->ComboBox2(), 112}, {w->GameValue(), 39}}) {
            QAccessibleInterface *list = QAccessible::queryAccessibleInterface(box)->child(0);
            QVERIFY(list);
            QCOMPARE(list->role(), QAccessible::List);
            QCOMPARE(list->childCount(), count);
            QCOMPARE(list->child(count - 1)->text(QAccessible::Name), box->list(count - 1));
        }
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("rect");
        const auto row = [](const char *tag, const char *name, int index, QRect rect) {
            QTest::newRow(tag) << QString::fromLatin1(name) << index << rect;
        };
        // read-outs and their frames
        row("Rectangle6", "Rectangle6", NoIndex, {20, 331, 110, 40});
        row("Rectangle5", "Rectangle5", NoIndex, {147, 482, 80, 40});
        row("Rectangle4", "Rectangle4", NoIndex, {54, 475, 62, 52});
        row("NoBalls", "NoBalls", NoIndex, {54, 475, 62, 52});
        row("Rectangle3", "Rectangle3", NoIndex, {462, 440, 82, 74});
        row("NextBall", "NextBall", NoIndex, {462, 440, 82, 72});
        row("Rectangle2", "Rectangle2", NoIndex, {559, 440, 165, 74});
        row("ThisCall", "ThisCall", NoIndex, {560, 439, 165, 72});
        row("Speed", "Speed", NoIndex, {671, 385, 53, 28});
        row("StaticText14", "StaticText14", NoIndex, {18, 329, 112, 41});
        row("StaticText16", "StaticText16", NoIndex, {138, 476, 99, 52});
        row("StaticText8", "StaticText8", NoIndex, {459, 355, 40, 20});
        row("StaticText9", "StaticText9", NoIndex, {707, 355, 40, 20});
        row("StaticText10", "StaticText10", NoIndex, {552, 388, 100, 20});
        row("StaticText12", "StaticText12", NoIndex, {30, 375, 189, 20});
        row("StaticText13", "StaticText13", NoIndex, {32, 283, 88, 20});
        row("StaticText17", "StaticText17", NoIndex, {30, 454, 110, 20});
        row("StaticText18", "StaticText18", NoIndex, {235, 277, 168, 20});
        row("ClickBanner", "ClickBanner", NoIndex, {459, 516, 270, 20});
        // pattern grid
        row("Cover", "Cover", NoIndex, {242, 300, 204, 204});
        row("Spot(0)", "Spot", 0, {242, 300, 40, 40});
        row("Spot(4)", "Spot", 4, {406, 300, 40, 40});
        row("Spot(12)", "Spot", 12, {324, 382, 40, 40});
        row("Spot(20)", "Spot", 20, {242, 464, 40, 40});
        row("Spot(24)", "Spot", 24, {406, 464, 40, 40});
        // operating controls
        row("StartGame", "StartGame", NoIndex, {629, 287, 100, 21});
        row("PauseContinue", "PauseContinue", NoIndex, {473, 325, 120, 21});
        row("ClearGame", "ClearGame", NoIndex, {609, 325, 120, 21});
        row("GetNewNumber", "GetNewNumber", NoIndex, {473, 325, 120, 21});
        row("Zippy", "Zippy", NoIndex, {138, 273, 85, 20});
        row("CallBack", "CallBack", NoIndex, {138, 302, 85, 20});
        row("Speedy", "Speedy", NoIndex, {470, 388, 73, 20});
        row("WildNum", "WildNum", NoIndex, {150, 448, 80, 32});
        row("MySound", "MySound", NoIndex, {140, 350, 79, 20});
        row("Bonanza", "Bonanza", NoIndex, {140, 325, 87, 25});
        row("EvenNumbers", "EvenNumbers", NoIndex, {243, 509, 59, 20});
        row("OddNumbers", "OddNumbers", NoIndex, {305, 509, 56, 20});
        row("MyBillboard", "MyBillboard", NoIndex, {364, 509, 82, 20});
        row("NNo", "NNo", NoIndex, {470, 417, 67, 20});
        row("ClickMode", "ClickMode", NoIndex, {564, 417, 100, 20});
        row("GroupBox1", "GroupBox1", NoIndex, {473, 284, 140, 30});
        row("MyManual", "MyManual", NoIndex, {539, 288, 71, 20});
        row("MyAuto", "MyAuto", NoIndex, {478, 288, 55, 20});
        row("Slider1", "Slider1", NoIndex, {505, 360, 195, 19});
        row("Slider2", "Slider2", NoIndex, {505, 360, 195, 19});
        row("ComboBox1", "ComboBox1", NoIndex, {30, 392, 190, 20});
        row("GameValue", "GameValue", NoIndex, {30, 306, 89, 20});
        row("Dummy", "Dummy", NoIndex, {-110, 504, 80, 20});
        row("SetupBalls", "SetupBalls", NoIndex, {407, 272, 42, 20});
        row("ComboBox2", "ComboBox2", NoIndex, {30, 421, 190, 20});
        row("FullPatternList", "FullPatternList", NoIndex, {-235, 0, 205, 241});
        row("FullGamePaysList", "FullGamePaysList", NoIndex, {-139, 253, 109, 241});
        // flash board: labels at the row tops 10, 60, 112, 163, 213
        row("Digit(0)", "Digit", 0, {60, 10, 45, 52});
        row("Digit(10)", "Digit", 10, {510, 10, 45, 52});
        row("Digit(14)", "Digit", 14, {690, 10, 45, 52});
        row("Digit(15)", "Digit", 15, {60, 60, 45, 52});
        row("Digit(44)", "Digit", 44, {690, 112, 45, 52});
        row("Digit(45)", "Digit", 45, {60, 163, 45, 52});
        row("Digit(74)", "Digit", 74, {690, 213, 45, 52});
        // click cells, each at its own inset in its label
        row("Canvas1(0)", "Canvas1", 0, {63, 13, 38, 45});
        row("Canvas1(2)", "Canvas1", 2, {153, 14, 38, 45});
        row("Canvas1(3)", "Canvas1", 3, {199, 14, 38, 45});
        row("Canvas1(10)", "Canvas1", 10, {513, 13, 38, 45});
        row("Canvas1(12)", "Canvas1", 12, {604, 13, 38, 45});
        row("Canvas1(26)", "Canvas1", 26, {557, 63, 38, 45});
        row("Canvas1(34)", "Canvas1", 34, {244, 117, 38, 45});
        row("Canvas1(52)", "Canvas1", 52, {379, 167, 38, 45});
        row("Canvas1(56)", "Canvas1", 56, {558, 166, 38, 45});
        row("Canvas1(63)", "Canvas1", 63, {197, 217, 38, 45});
        row("Canvas1(70)", "Canvas1", 70, {514, 216, 38, 45});
        row("Canvas1(74)", "Canvas1", 74, {693, 217, 38, 45});
        // row letters, billboard, Skip
        row("StaticText1", "StaticText1", NoIndex, {23, 10, 45, 52});
        row("StaticText2", "StaticText2", NoIndex, {23, 60, 45, 52});
        row("StaticText3", "StaticText3", NoIndex, {23, 112, 45, 52});
        row("StaticText4", "StaticText4", NoIndex, {23, 163, 45, 52});
        row("StaticText5", "StaticText5", NoIndex, {23, 213, 45, 52});
        row("Rectangle1", "Rectangle1", NoIndex, {23, 4, 712, 260});
        row("Banner", "Banner", NoIndex, {23, 4, 712, 260});
        row("Skip", "Skip", NoIndex, {670, 417, 51, 20});
    }

    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QRect, rect);
        QWidget *w = found(name, index);
        QVERIFY(w);
        QCOMPARE(w->geometry(), rect);
    }

    // Three controls lie wholly left of the content area, their right edges
    // at -30; every other one lies inside the 760 by 540 design.
    void placementInsideTheDesign()
    {
        const QSet<QString> offLeft{QStringLiteral("Dummy"), QStringLiteral("FullPatternList"),
                                    QStringLiteral("FullGamePaysList")};
        for (QObject *child : m_w->content()->children()) {
            const QRect g = static_cast<QWidget *>(child)->geometry();
            if (offLeft.contains(child->objectName()))
                QCOMPARE(g.x() + g.width(), -30);
            else
                QVERIFY2(QRect(0, 0, 760, 540).contains(g), qPrintable(child->objectName()));
        }
    }

    // Where controls overlap, the one created later lies above.
    void stacking_data()
    {
        // clang-format off
        QTest::addColumn<QString>("below");
        QTest::addColumn<int>("belowIndex");
        QTest::addColumn<QString>("above");
        QTest::addColumn<int>("aboveIndex");
        const auto row = [](const char *below, int bi, const char *above, int ai) {
            QTest::addRow("%s(%d) < %s(%d)", below, bi, above, ai)
                << QString::fromLatin1(below) << bi << QString::fromLatin1(above) << ai;
        };
        row("Rectangle6", NoIndex, "StaticText14", NoIndex);
        row("Rectangle5", NoIndex, "StaticText16", NoIndex);
        row("Rectangle4", NoIndex, "NoBalls", NoIndex);
        row("Rectangle3", NoIndex, "NextBall", NoIndex);
        row("Rectangle2", NoIndex, "ThisCall", NoIndex);
        row("Cover", NoIndex, "Spot", 0);
        row("Cover", NoIndex, "Spot", 24);
        row("GroupBox1", NoIndex, "MyManual", NoIndex);
        row("GroupBox1", NoIndex, "MyAuto", NoIndex);
        row("PauseContinue", NoIndex, "GetNewNumber", NoIndex);
        row("Slider1", NoIndex, "Slider2", NoIndex);
        row("Digit", 0, "Canvas1", 0);
        row("Digit", 34, "Canvas1", 34);
        row("Digit", 74, "Canvas1", 74);
        row("Digit", 15, "Digit", 0);   // rows B and I overlap: B lies above
        row("Digit", 60, "Digit", 45);  // rows G and O overlap: G lies above
        row("Canvas1", 0, "StaticText1", NoIndex);
        row("Canvas1", 60, "StaticText5", NoIndex);
        row("StaticText5", NoIndex, "Rectangle1", NoIndex);
        row("Canvas1", 0, "Rectangle1", NoIndex);
        row("Rectangle1", NoIndex, "Banner", NoIndex);
        // clang-format on
    }

    void stacking()
    {
        QFETCH(QString, below);
        QFETCH(int, belowIndex);
        QFETCH(QString, above);
        QFETCH(int, aboveIndex);
        QVERIFY(found(below, belowIndex) && found(above, aboveIndex));
        QVERIFY(found(below, belowIndex)->geometry().intersects(found(above, aboveIndex)->geometry()));
        QVERIFY(place(below, belowIndex) < place(above, aboveIndex));
    }

    void looks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("align"); // -1: not a label
        QTest::addColumn<QColor>("color");
        const QColor black(0, 0, 0);
        const QString hn = QStringLiteral("Helvetica Neue");
        const QString sys = QStringLiteral("System");
        const auto row = [](const char *tag, const char *name, int index, const QString &font, double size, bool bold,
                            int align, const QColor &color) {
            QTest::newRow(tag) << QString::fromLatin1(name) << index << font << size << bold << align << color;
        };
        row("NoBalls", "NoBalls", NoIndex, hn, 36, true, 1, black);
        row("NextBall", "NextBall", NoIndex, hn, 54, true, 1, black);
        row("ThisCall", "ThisCall", NoIndex, hn, 54, true, 1, black);
        row("Speed", "Speed", NoIndex, hn, 24, true, 1, black);
        row("StaticText14", "StaticText14", NoIndex, hn, 32, true, 1, black);
        row("StaticText16", "StaticText16", NoIndex, hn, 30, true, 1, black);
        row("StaticText8", "StaticText8", NoIndex, sys, 0, true, 2, black);
        row("StaticText9", "StaticText9", NoIndex, sys, 0, true, 0, black);
        row("StaticText10", "StaticText10", NoIndex, sys, 0, true, 1, black);
        row("StaticText18", "StaticText18", NoIndex, hn, 0, true, 2, black);
        row("ClickBanner", "ClickBanner", NoIndex, sys, 0, true, 1, QColor(255, 0, 0));
        row("Digit(0)", "Digit", 0, hn, 30, true, 1, black);
        row("Digit(66)", "Digit", 66, hn, 30, true, 1, black);
        row("Digit(67)", "Digit", 67, QStringLiteral("Helvetica"), 30, true, 1, black);
        row("Digit(74)", "Digit", 74, hn, 30, true, 1, black);
        row("StaticText3", "StaticText3", NoIndex, hn, 30, true, 1, black);
        row("Banner", "Banner", NoIndex, hn, 210, false, 1, black);
        row("StartGame", "StartGame", NoIndex, hn, 0, true, -1, black);
        row("Zippy", "Zippy", NoIndex, hn, 0, true, -1, black);
        row("NNo", "NNo", NoIndex, sys, 0, true, -1, black);
        row("Skip", "Skip", NoIndex, sys, 0, true, -1, black);
        row("MyAuto", "MyAuto", NoIndex, sys, 0, true, -1, black);
        row("GroupBox1", "GroupBox1", NoIndex, sys, 0, false, -1, black);
        row("SetupBalls", "SetupBalls", NoIndex, sys, 0, false, -1, black);
        row("FullPatternList", "FullPatternList", NoIndex, sys, 0, false, -1, black);
    }

    void looks()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, font);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(int, align);
        QFETCH(QColor, color);
        QWidget *w = found(name, index);
        QVERIFY(w);
        QCOMPARE(ControlStyle::textFont(w), font);
        QCOMPARE(ControlStyle::textSize(w), size);
        QCOMPARE(ControlStyle::bold(w), bold);
        QCOMPARE(w->font().bold(), bold);
        if (align >= 0) {
            auto *label = qobject_cast<Label *>(w);
            QVERIFY(label);
            QCOMPARE(label->textAlign(), align);
            QCOMPARE(label->textColor(), color);
        }
    }

    void startStates()
    {
        // exactly these are hidden, and exactly these disabled
        QStringList hidden, disabled;
        for (QObject *child : m_w->content()->children()) {
            auto *w = static_cast<QWidget *>(child);
            if (w->isHidden())
                hidden << w->objectName();
            if (!w->isEnabled())
                disabled << w->objectName();
        }
        QCOMPARE(hidden,
                 (QStringList{"PauseContinue", "GetNewNumber", "Slider2", "ClickBanner", "Rectangle1", "Banner"}));
        QCOMPARE(disabled, (QStringList{"ComboBox1", "ClearGame", "Speedy", "GameValue", "WildNum", "MySound",
                                        "ComboBox2", "CallBack"}));

        // texts at creation
        QCOMPARE(m_w->NoBalls()->text(), QStringLiteral("88"));
        QCOMPARE(m_w->NextBall()->text(), QStringLiteral("88"));
        QCOMPARE(m_w->ThisCall()->text(), QStringLiteral("G 88"));
        QCOMPARE(m_w->Speed()->text(), QStringLiteral("150"));
        QCOMPARE(m_w->StaticText14()->text(), QString());
        QCOMPARE(m_w->StaticText16()->text(), QString());
        QCOMPARE(m_w->Banner()->text(), QStringLiteral("G 88"));
        QCOMPARE(m_w->StaticText1()->text() + m_w->StaticText2()->text() + m_w->StaticText3()->text()
                     + m_w->StaticText4()->text() + m_w->StaticText5()->text(),
                 QStringLiteral("BINGO"));
        for (int i = 0; i < 75; ++i)
            QCOMPARE(m_w->Digit(i)->text(), QString::number(i + 1));

        // buttons and boxes
        QCOMPARE(m_w->StartGame()->text(), QStringLiteral("Setup"));
        QCOMPARE(m_w->PauseContinue()->text(), QStringLiteral("Pause"));
        QCOMPARE(m_w->GetNewNumber()->text(), QStringLiteral("Get Number"));
        QCOMPARE(m_w->defaultButton(), nullptr);
        QCOMPARE(m_w->WildNum()->text(), QStringLiteral(" Wild No"));
        QCOMPARE(m_w->MySound()->text(), QStringLiteral(" Sound"));
        QCOMPARE(m_w->Bonanza()->text(), QStringLiteral(" Bonanza"));
        QCOMPARE(m_w->NNo()->text(), QStringLiteral("Next #"));
        QStringList checked;
        for (CheckBox *box : m_w->content()->findChildren<CheckBox *>(Qt::FindDirectChildrenOnly))
            if (box->value())
                checked << box->objectName();
        QCOMPARE(checked, QStringList{QStringLiteral("NNo")});
        QVERIFY(m_w->MyAuto()->value());
        QVERIFY(!m_w->MyManual()->value());
        QButtonGroup *group = m_w->GroupBox1()->buttonGroup();
        QVERIFY(group->exclusive());
        QCOMPARE(group->buttons().size(), 2);
        QCOMPARE(group->checkedButton(), m_w->MyAuto());
        QCOMPARE(m_w->GroupBox1()->title(), QString());

        // drop-downs and lists
        QStringList items;
        for (int i = 0; i < m_w->SetupBalls()->listCount(); ++i)
            items << m_w->SetupBalls()->list(i);
        QCOMPARE(items, (QStringList{"38", "39", "40", "41", "42", "43", "44", "45"}));
        QCOMPARE(m_w->SetupBalls()->text(), QStringLiteral("38"));
        QCOMPARE(m_w->SetupBalls()->listIndex(), 0);
        QVERIFY(m_w->SetupBalls()->lineEdit()->isReadOnly());
        for (ComboBox *box : {m_w->ComboBox1(), m_w->ComboBox2(), m_w->GameValue(), m_w->Dummy()}) {
            QVERIFY(box->isEditable());
            QCOMPARE(box->listCount(), 0);
            QCOMPARE(box->text(), QString());
        }
        QCOMPARE(m_w->FullPatternList()->columnCount(), 2);
        QCOMPARE(m_w->FullGamePaysList()->columnCount(), 1);
        QCOMPARE(m_w->FullPatternList()->listCount(), 0);
        QCOMPARE(m_w->FullGamePaysList()->listCount(), 0);

        // sliders: range, value, line and page steps
        const auto slider = [](Slider *s) {
            return QList<int>{s->minimum(), s->maximum(), s->value(), s->singleStep(), s->pageStep()};
        };
        QCOMPARE(slider(m_w->Slider1()), (QList<int>{0, 100, 50, 1, 20}));
        QCOMPARE(slider(m_w->Slider2()), (QList<int>{2, 15, 10, 1, 1}));

        // the pattern grid shows no pattern
        for (int i = 0; i < 25; ++i)
            QCOMPARE(m_w->Spot(i)->fillColor(), QColor(255, 255, 255));
        QCOMPARE(m_w->Cover()->fillColor(), QColor(255, 255, 255));

        // the resize engine starts with nothing left out
        QCOMPARE(m_w->DideviZuvav1()->Ignore, QString());
        QCOMPARE(m_w->DideviZuvav1()->KeepRatios, QString());
        QCOMPARE(m_w->DideviZuvav1()->NoContentResizes, QString());
        QVERIFY(!m_w->DideviZuvav1()->StretchWindowBackdrop);
        QVERIFY(!m_w->BonanzaSet);
    }

    void timers_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("mode");
        QTest::newRow("Timer1") << 5000 << int(Timer::Off);
        QTest::newRow("Timer2") << 3000 << int(Timer::Off);
        QTest::newRow("Timer4") << 500 << int(Timer::Off);
        QTest::newRow("Timer5") << 1000 << int(Timer::Off);
        QTest::newRow("Timer6") << 50 << int(Timer::Off);
        QTest::newRow("Timer3") << 3000 << int(Timer::Off);
        QTest::newRow("DelayTimer") << 10000 << int(Timer::Off);
        QTest::newRow("Timer9") << 2000 << int(Timer::Off);
        QTest::newRow("Timer10") << 3000 << int(Timer::Off);
        QTest::newRow("ClickTimer") << 1000 << int(Timer::Off);
        QTest::newRow("BloomTimer") << 1000 << int(Timer::Off); // armed when the window is first shown
    }

    void timers()
    {
        QFETCH(int, period);
        QFETCH(int, mode);
        Timer *t = timer(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(t);
        QCOMPARE(t->period(), period);
        QCOMPARE(int(t->mode()), mode);
        QCOMPARE(t->isRunning(), mode != Timer::Off);
        QVERIFY(t->Action);
    }

    // The focus sink is no empty drop-down to a screen reader: it reads as
    // what the board's read-outs show, kept in step as they change, and as
    // the window while they show nothing.
    void theFocusSinkReadsTheBoard()
    {
        const auto sink = [this] { return QAccessible::queryAccessibleInterface(m_w->Dummy()); };
        QCOMPARE(sink()->role(), QAccessible::StaticText);
        QCOMPARE(sink()->childCount(), 0);
        Label *const readOuts[] = {m_w->ThisCall(), m_w->NoBalls(), m_w->NextBall()};
        QStringList before;
        for (Label *l : readOuts)
            before << l->text();
        m_w->NoBalls()->setText(QStringLiteral("17"));
        m_w->NextBall()->setText(QStringLiteral("40"));
        m_w->ThisCall()->setText(QStringLiteral("G 52"));
        QTRY_COMPARE_WITH_TIMEOUT(sink()->text(QAccessible::Name),
                                  QStringLiteral("Last call G 52, Numbers Called 17, Next number 40"),
                                  EventWaitLimitMs);
        m_w->show();
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w, EventWaitLimitMs)); // now set aside, off the window
        m_w->NextBall()->setText(QString());
        QCOMPARE(sink()->text(QAccessible::Name), QStringLiteral("Last call G 52, Numbers Called 17"));
        QCOMPARE(sink()->role(), QAccessible::StaticText);

        // The last call and the count are told as they change, once a draw
        // has changed them all, as a notification that shows.
        auto *notice = m_w->Dummy()->findChild<Notice *>();
        QVERIFY(notice);
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification);
        m_w->NoBalls()->setText(QStringLiteral("18"));
        m_w->NextBall()->setText(QStringLiteral("7"));
        m_w->ThisCall()->setText(QStringLiteral("B 7"));
        QTRY_COMPARE_WITH_TIMEOUT(notice->accessibleName(), QStringLiteral("Last call B 7, Numbers Called 18"),
                                  EventWaitLimitMs);
        QVERIFY(notice->isVisible());
        for (Label *l : readOuts)
            l->setText(QString());
        QTRY_COMPARE_WITH_TIMEOUT(sink()->text(QAccessible::Name), QStringLiteral("Tarvell"), EventWaitLimitMs);
        for (int i = 0; i < 3; ++i)
            readOuts[i]->setText(before.at(i));
    }

    // Once the window shows, Tab goes through the controls in the order of
    // their tab indexes (Speedy before GameValue, which has the same index),
    // the Auto/Manual pair at the place of its group box (their indexes count
    // within it), entered at the checked button as Qt's radio groups do. The click cells never take the focus; the
    // three controls that lie outside the window (the focus sink Dummy and the hidden lists) take it from code only,
    // and assistive technology does not read them as showing.
    void focusChain()
    {
        m_w->show();
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w, EventWaitLimitMs));
        QWidget *content = m_w->content();
        QStringList order;
        QWidget *w = m_w->MyAuto();
        do {
            if (w->parentWidget() == content && (w->focusPolicy() & Qt::TabFocus) && !order.contains(w->objectName()))
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != m_w->MyAuto());
        QCOMPARE(order,
                 (QStringList{"MyAuto",      "MyManual",      "GetNewNumber", "Zippy",     "CallBack",   "Slider2",
                              "EvenNumbers", "OddNumbers",    "MyBillboard",  "NNo",       "ClickMode",  "Skip",
                              "StartGame",   "PauseContinue", "Slider1",      "ComboBox1", "ClearGame",  "Speedy",
                              "GameValue",   "MySound",       "WildNum",      "Bonanza",   "SetupBalls", "ComboBox2"}));
        for (int i = 0; i < 75; ++i)
            QCOMPARE(m_w->Canvas1(i)->focusPolicy(), Qt::NoFocus);
        // From the set-up quantity (the second pattern box is disabled) Tab
        // goes to the checked mode button.
        m_w->SetupBalls()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_w->MyAuto());

        // Pressed round the window, Tab never leaves it.
        const QList<QWidget *> outside{m_w->Dummy(), m_w->FullPatternList(), m_w->FullGamePaysList()};
        m_w->Bonanza()->setFocus();
        for (int press = 0; press < 60; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
                QVERIFY2(!outside.contains(w), qPrintable(w->objectName()));
        }
        m_w->Dummy()->setFocus();
        QVERIFY(m_w->Dummy()->hasFocus());
        // The focus sink takes no typing, so no caret blinks in it: the idle
        // program is not woken twice a second to repaint it.
        QVERIFY(m_w->Dummy()->isEditable() && m_w->Dummy()->lineEdit()->isReadOnly());
        for (QWidget *w : outside) {
            const QAccessible::State state = QAccessible::queryAccessibleInterface(w)->state();
            QVERIFY2(state.offscreen || state.invisible, qPrintable(w->objectName()));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(m_w->FullPatternList())->childCount(), 0);
        const QAccessible::State start = QAccessible::queryAccessibleInterface(m_w->StartGame())->state();
        QVERIFY(!start.offscreen && !start.invisible);
    }

    // A press on a number reaches its click cell (the label lets it through);
    // a press on the label's margin reaches no control with a handler; a press
    // on a pattern square reaches Cover beneath it.
    void hitTesting()
    {
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w, EventWaitLimitMs));
        QWidget *content = m_w->content();
        QCOMPARE(content->size(), QSize(760, 540));
        for (int i = 0; i < 75; ++i)
            QCOMPARE(content->childAt(m_w->Digit(i)->geometry().center()), m_w->Canvas1(i));
        const QRect digit4 = m_w->Digit(3)->geometry();
        QCOMPARE(content->childAt(digit4.center()), m_w->Canvas1(3));
        const QRect digit0 = m_w->Digit(0)->geometry();
        QCOMPARE(content->childAt(digit0.right() - 1, digit0.center().y()), nullptr);
        QCOMPARE(content->childAt(digit0.center().x(), digit0.bottom()), nullptr);
        QCOMPARE(content->childAt(m_w->NoBalls()->geometry().center()), nullptr);
        for (int i : {0, 12, 24})
            QCOMPARE(content->childAt(m_w->Spot(i)->geometry().center()), m_w->Cover());
    }

    // Which events reach a handler: every bound event has one, nothing else.
    void bindings()
    {
        for (PushButton *b : m_w->content()->findChildren<PushButton *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(b->Action, qPrintable(b->objectName()));
        for (CheckBox *b : m_w->content()->findChildren<CheckBox *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(b->Action, qPrintable(b->objectName()));
        QVERIFY(m_w->MyAuto()->Action && m_w->MyManual()->Action);
        QVERIFY(m_w->Slider1()->ValueChanged && m_w->Slider2()->ValueChanged);

        QStringList combos;
        for (ComboBox *b : m_w->content()->findChildren<ComboBox *>(Qt::FindDirectChildrenOnly))
            combos << b->objectName() + QLatin1Char(':') + (b->Change ? QStringLiteral("C") : QString())
                          + (b->TextChanged ? QStringLiteral("T") : QString())
                          + (b->Open ? QStringLiteral("O") : QString());
        QCOMPARE(combos, (QStringList{"ComboBox1:CT", "GameValue:CT", "Dummy:", "SetupBalls:CTO", "ComboBox2:CT"}));

        for (int i = 0; i < 75; ++i) {
            const Canvas *cell = m_w->Canvas1(i);
            QVERIFY(cell->MouseDown && cell->MouseUp && cell->MouseEnter && cell->MouseExit);
        }
        // Only Cover takes the mouse among the rectangles; the others let it through.
        for (Rectangle *r : m_w->content()->findChildren<Rectangle *>(Qt::FindDirectChildrenOnly))
            QCOMPARE(r->testAttribute(Qt::WA_TransparentForMouseEvents), r != m_w->Cover());

        // Each control driven once (pushed, set, chosen, pressed, fired) runs
        // the handler of its own event and no other.
        Window1 driven;
        QStringList ran;
        recordEvents(&driven, &ran);
        for (ComboBox *box : {driven.ComboBox1(), driven.ComboBox2(), driven.GameValue()}) {
            box->addRow(QStringLiteral("one"));
            box->addRow(QStringLiteral("two"));
        }
        driven.show();
        QVERIFY(QTest::qWaitForWindowExposed(&driven, EventWaitLimitMs));
        for (const Binding &binding : formBindings()) {
            if (!binding.drive)
                continue; // Open runs when the window opens
            const QString control = formName(binding.control(&driven)) + QLatin1Char(':');
            QStringList expected;
            for (const QString &event : binding.driven.isEmpty() ? QStringList{binding.event} : binding.driven)
                expected << control + event;
            ran.clear();
            binding.drive(&driven);
            QCOMPARE(ran, expected);
        }
    }

    // What the form bound to each event is the handler that its name calls
    // for: from the same state, the two leave the same window, game state and
    // words said, and give the same answer. That state tells the handlers
    // apart: each leaves a trace (but Timer4's, which does nothing) and no two
    // leave the same (but the two pattern boxes', which are one handler).
    void eachEventRunsItsNamedHandler()
    {
        const KeptGameState kept;
        QMap<QString, QStringList> traces;
        QMap<QString, bool> inClickMode;
        QMap<bool, QStringList> before;
        for (const Binding &binding : formBindings()) {
            std::unique_ptr<Window1> w = markedWindow(binding.clickMode);
            const QString event = formName(binding.control(w.get())) + QLatin1Char(':') + binding.event;
            before[binding.clickMode] = windowState(w.get(), *m_env) << QString();
            const QString namedAnswer = binding.named(w.get());
            const QStringList named = windowState(w.get(), *m_env) << namedAnswer;

            w = markedWindow(binding.clickMode);
            const QString boundAnswer = binding.bound(w.get());
            const QStringList bound = windowState(w.get(), *m_env) << boundAnswer;
            qsizetype differ = 0;
            while (differ < named.size() && bound.value(differ) == named.at(differ))
                ++differ;
            QVERIFY2(bound == named, qPrintable(event + QLatin1String(" runs another handler: ") + bound.value(differ)
                                                + QLatin1String(" where its handler leaves ") + named.value(differ)));
            traces[event] = named;
            inClickMode[event] = binding.clickMode;
        }
        const auto oneHandler = [](const QString &a, const QString &b) {
            return a.section(QLatin1Char(':'), 1) == b.section(QLatin1Char(':'), 1)
                   && QSet<QString>{a.section(QLatin1Char(':'), 0, 0), b.section(QLatin1Char(':'), 0, 0)}
                          == QSet<QString>{QStringLiteral("ComboBox1"), QStringLiteral("ComboBox2")};
        };
        for (auto a = traces.cbegin(); a != traces.cend(); ++a) {
            if (a.key() != QLatin1String("Timer4:Action"))
                QVERIFY2(a.value() != before[inClickMode[a.key()]],
                         qPrintable(a.key() + QLatin1String(" leaves no trace")));
            for (auto b = std::next(a); b != traces.cend(); ++b)
                if (inClickMode[a.key()] == inClickMode[b.key()] && !oneHandler(a.key(), b.key()))
                    QVERIFY2(a.value() != b.value(),
                             qPrintable(a.key() + QLatin1String(" and ") + b.key() + QLatin1String(" leave the same")));
        }
    }

    // Building the form ran no handler: the game state that the handlers of
    // the start states (Auto mode, the sliders, the set-up quantity, Next #)
    // would write still holds what it held before.
    void buildingRunsNoHandler()
    {
        QCOMPARE(m_handlersWhileBuilding, 0);
        QCOMPARE(Module1::Mode, QStringLiteral("untouched"));
        QCOMPARE(Module1::NormalRate, -1);
        QCOMPARE(Module1::SpeedyRate, -1);
        QCOMPARE(Module1::CalledRate, -1);
        QCOMPARE(Module1::NoSetupBalls, -1);
        QCOMPARE(Module1::SetUpNumber, QStringLiteral("untouched"));
        QVERIFY(Module1::SoundFlag);
        QVERIFY(Module1::ModeIsClick);
        QVERIFY(Module1::NoCall);
        QVERIFY(!m_w->isOpened());
    }

    // The group box holds the mode buttons, each label of the board its click
    // cell, and three frames their read-outs: a held control follows its
    // holder's enabled and visible state. The squares and the other two
    // read-outs only lie over Cover and their frames.
    void heldControls_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<int>("holderIndex");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("held");
        const auto row = [](const char *tag, const char *holder, int hi, const char *control, int ci, bool held) {
            QTest::newRow(tag) << QString::fromLatin1(holder) << hi << QString::fromLatin1(control) << ci << held;
        };
        row("GroupBox1 holds MyAuto", "GroupBox1", NoIndex, "MyAuto", NoIndex, true);
        row("GroupBox1 holds MyManual", "GroupBox1", NoIndex, "MyManual", NoIndex, true);
        row("Digit(0) holds Canvas1(0)", "Digit", 0, "Canvas1", 0, true);
        row("Digit(74) holds Canvas1(74)", "Digit", 74, "Canvas1", 74, true);
        row("Rectangle4 holds NoBalls", "Rectangle4", NoIndex, "NoBalls", NoIndex, true);
        row("Rectangle3 holds NextBall", "Rectangle3", NoIndex, "NextBall", NoIndex, true);
        row("Rectangle2 holds ThisCall", "Rectangle2", NoIndex, "ThisCall", NoIndex, true);
        row("StaticText14 only over Rectangle6", "Rectangle6", NoIndex, "StaticText14", NoIndex, false);
        row("StaticText16 only over Rectangle5", "Rectangle5", NoIndex, "StaticText16", NoIndex, false);
        row("Spot(0) only over Cover", "Cover", NoIndex, "Spot", 0, false);
        row("Digit(1) does not hold Canvas1(0)", "Digit", 1, "Canvas1", 0, false);
    }

    void heldControls()
    {
        QFETCH(QString, holder);
        QFETCH(int, holderIndex);
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(bool, held);
        QWidget *h = found(holder, holderIndex);
        QWidget *c = found(control, index);
        QVERIFY(h && c);
        m_w->show();
        h->setEnabled(false);
        QCOMPARE(c->isEnabled(), !held);
        h->setEnabled(true);
        QVERIFY(c->isEnabled());
        h->hide();
        QCOMPARE(c->isVisible(), !held);
        h->show();
        QVERIFY(c->isVisible());
    }
};

QTEST_MAIN(Window1FormTest)
#include "tst_window1_form.moc"
