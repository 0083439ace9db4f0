#include "core/game/module1.h"
#include "main_window/window1.h"
#include "platform/canvas.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/control_style.h"
#include "platform/group_box.h"
#include "platform/handler.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/rectangle.h"
#include "platform/slider.h"
#include "platform/timer.h"
#include "resize/didevizuvav.h"
#include "support/test_environment.h"

#include <QSet>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {
constexpr int NoIndex = ControlStyle::NoIndex;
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
    Timer *timer(const QString &name) const
    {
        return m_w->findChild<Timer *>(name, Qt::FindDirectChildrenOnly);
    }
    qsizetype place(const QString &name, int index)
    {
        return m_w->content()->children().indexOf(found(name, index));
    }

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
        const QMap<QString, int> expected{{QStringLiteral("label"), 95},       {QStringLiteral("rectangle"), 32},
                                          {QStringLiteral("canvas"), 75},      {QStringLiteral("push button"), 6},
                                          {QStringLiteral("check box"), 10},   {QStringLiteral("radio button"), 2},
                                          {QStringLiteral("group box"), 1},    {QStringLiteral("drop-down"), 5},
                                          {QStringLiteral("list"), 2},         {QStringLiteral("slider"), 2}};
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
            const int members = it.key() == QLatin1String("Spot") ? 25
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

    // Assistive technology reads what each control shows now, finds it by its
    // form name (the description), sees the Auto and Manual buttons as radio
    // buttons, reads the caption beside each speed control and read-out, and
    // the program's name for the window, whose title bar is empty.
    void accessibility()
    {
        const auto name = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
        const auto described = [](QWidget *w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
        };
        QCOMPARE(name(m_w->Digit(0)), QStringLiteral("1"));
        QCOMPARE(name(m_w->WildNum()), QStringLiteral(" Wild No"));
        QCOMPARE(described(m_w->StaticText14()), QStringLiteral("StaticText14"));
        QCOMPARE(described(m_w->Digit(3)), QStringLiteral("Digit"));
        QCOMPARE(described(m_w->StartGame()), QStringLiteral("StartGame"));
        QCOMPARE(described(m_w->Slider1()), QStringLiteral("Slider1"));

        // The texts change as a game would change them, and go back after.
        struct Text
        {
            QWidget *control;
            std::function<QString()> get;
            std::function<void(const QString &)> set;
            QString during;
        };
        const auto label = [](Label *l, const char *during) {
            return Text{l, [l] { return l->text(); }, [l](const QString &t) { l->setText(t); }, QString::fromUtf8(during)};
        };
        PushButton *start = m_w->StartGame();
        const QList<Text> texts{label(m_w->StaticText14(), "     $25"), label(m_w->NoBalls(), "17"),
                                label(m_w->NextBall(), ""),
                                {start, [start] { return start->text(); }, [start](const QString &t) { start->setText(t); },
                                 QStringLiteral("Pause Bingo")}};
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
        QCOMPARE(QAccessible::queryAccessibleInterface(m_w)->text(QAccessible::Name), QStringLiteral("Tarvell"));

        QCOMPARE(QAccessible::queryAccessibleInterface(m_w->MyAuto())->role(), QAccessible::RadioButton);
        QCOMPARE(QAccessible::queryAccessibleInterface(m_w->MyManual())->role(), QAccessible::RadioButton);
        QCOMPARE(QAccessible::queryAccessibleInterface(m_w->Speedy())->role(), QAccessible::CheckBox);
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

    // Once the window shows, Tab goes through the controls in the order of
    // their tab indexes (Speedy before GameValue, which has the same index),
    // the Auto/Manual pair at the place of its group box (their indexes count
    // within it), entered at the checked button as Qt's radio groups do. The click cells never take the focus; the three controls that lie
    // outside the window (the focus sink Dummy and the hidden lists) take it
    // from code only, and assistive technology does not read them as showing.
    void focusChain()
    {
        m_w->show();
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w));
        QWidget *content = m_w->content();
        QStringList order;
        QWidget *w = m_w->MyAuto();
        do {
            if (w->parentWidget() == content && (w->focusPolicy() & Qt::TabFocus) && !order.contains(w->objectName()))
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != m_w->MyAuto());
        QCOMPARE(order, (QStringList{"MyAuto", "MyManual", "GetNewNumber", "Zippy", "CallBack", "Slider2",
                                     "EvenNumbers", "OddNumbers", "MyBillboard", "NNo", "ClickMode", "Skip",
                                     "StartGame", "PauseContinue", "Slider1", "ComboBox1", "ClearGame", "Speedy",
                                     "GameValue", "MySound", "WildNum", "Bonanza", "SetupBalls", "ComboBox2"}));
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
        for (QWidget *w : outside) {
            const QAccessible::State state = QAccessible::queryAccessibleInterface(w)->state();
            QVERIFY2(state.offscreen || state.invisible, qPrintable(w->objectName()));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(m_w->FullPatternList())->childCount(), 0);
        QCOMPARE(QAccessible::queryAccessibleInterface(m_w->Dummy())->role(), QAccessible::ComboBox);
        const QAccessible::State start = QAccessible::queryAccessibleInterface(m_w->StartGame())->state();
        QVERIFY(!start.offscreen && !start.invisible);
    }

    // A press on a number reaches its click cell (the label lets it through);
    // a press on the label's margin reaches no control with a handler; a press
    // on a pattern square reaches Cover beneath it.
    void hitTesting()
    {
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w));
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
        QCOMPARE(combos, (QStringList{"ComboBox1:CT", "GameValue:CT", "Dummy:", "SetupBalls:TO", "ComboBox2:CT"}));

        for (int i = 0; i < 75; ++i) {
            const Canvas *cell = m_w->Canvas1(i);
            QVERIFY(cell->MouseDown && cell->MouseUp && cell->MouseEnter && cell->MouseExit);
        }
        // Only Cover takes the mouse among the rectangles; the others let it through.
        for (Rectangle *r : m_w->content()->findChildren<Rectangle *>(Qt::FindDirectChildrenOnly))
            QCOMPARE(r->testAttribute(Qt::WA_TransparentForMouseEvents), r != m_w->Cover());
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
