#include "main_window/window1.h"

#include "core/game/game_facts.h"
#include "menus/menubar1.h"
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
#include "platform/rectangle.h"
#include "platform/slider.h"
#include "platform/timer.h"
#include "resize/didevizuvav.h"

#include <QHeaderView>
#include <algorithm>

// The main window's form: 242 controls in nine steps, in the order in which
// they stack (a control created later lies above every earlier one). Every
// control stands directly on the content area at its place in the 760 by 540
// design, also those that sit inside a frame or the group box, so the resize
// engine sees them all in window coordinates. Those are held by their frame,
// group box or label (ControlHolder): they follow its enabled and visible
// state.
//
// Each control is created, named, given its text size (where it has one) and
// then the rest of its settings; its events are bound last. So building the
// form runs no handler.

namespace {

constexpr int NoIndex = ControlStyle::NoIndex;
const char *const HelveticaNeue = "Helvetica Neue";
const char *const System = "System";
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Red(255, 0, 0);

struct Box
{
    int left, top, width, height;
};

// Geometry, tab order, enabled and visible: what every control of the form has.
void place(QWidget *control, Box box, int tabIndex, bool enabled = true, bool visible = true)
{
    control->setGeometry(box.left, box.top, box.width, box.height);
    control->setProperty("tabIndex", tabIndex);
    control->setEnabled(enabled);
    if (!visible)
        control->setVisible(false);
}

struct LabelSettings
{
    Box box;
    QString text{};
    const char *font = HelveticaNeue;
    double size = 0; // design text size; 0 keeps the default size of the font
    bool bold = true;
    int align = 1; // 0 left, 1 centred, 2 right
    QColor color = Black;
    bool visible = true;
    int tabIndex = 0;
};

Label *makeLabel(QWidget *parent, const QString &name, int index, const LabelSettings &s)
{
    auto *label = new Label(parent);
    ControlStyle::setup(label, name, index);
    if (s.size > 0)
        ControlStyle::setTextSize(label, s.size);
    place(label, s.box, s.tabIndex, true, s.visible);
    label->setText(s.text);
    ControlStyle::setTextFont(label, QString::fromLatin1(s.font));
    ControlStyle::setBold(label, s.bold);
    label->setTextAlign(s.align);
    label->setTextColor(s.color);
    return label;
}

// A white frame with a black border of width 1.
Rectangle *makeRectangle(QWidget *parent, const QString &name, int index, Box box, int tabIndex,
                         bool visible = true)
{
    auto *rectangle = new Rectangle(parent);
    ControlStyle::setup(rectangle, name, index);
    place(rectangle, box, tabIndex, true, visible);
    rectangle->setFillColor(White);
    rectangle->setBorderWidth(1);
    rectangle->setTopLeftColor(Black);
    rectangle->setBottomRightColor(Black);
    return rectangle;
}

PushButton *makeButton(QWidget *parent, const QString &name, Box box, const QString &caption, int tabIndex,
                       bool enabled, bool visible)
{
    auto *button = new PushButton(parent);
    ControlStyle::setup(button, name);
    place(button, box, tabIndex, enabled, visible);
    button->setText(caption);
    ControlStyle::setTextFont(button, QString::fromLatin1(HelveticaNeue));
    ControlStyle::setBold(button, true);
    return button;
}

CheckBox *makeCheckBox(QWidget *parent, const QString &name, Box box, const QString &caption, bool value,
                       bool enabled, int tabIndex)
{
    auto *box_ = new CheckBox(parent);
    ControlStyle::setup(box_, name);
    place(box_, box, tabIndex, enabled);
    box_->setText(caption);
    ControlStyle::setTextFont(box_, QString::fromLatin1(System));
    ControlStyle::setBold(box_, true);
    box_->setInitialValue(value);
    return box_;
}

RadioButton *makeRadioButton(QWidget *parent, GroupBox *group, const QString &name, Box box,
                             const QString &caption, bool value, int tabIndex)
{
    auto *button = new RadioButton(parent);
    ControlStyle::setup(button, name);
    place(button, box, tabIndex);
    button->setText(caption);
    ControlStyle::setTextFont(button, QString::fromLatin1(System));
    ControlStyle::setBold(button, true);
    button->joinGroup(group);
    button->setInitialValue(value);
    return button;
}

// An editable drop-down in the plain system font, its first item chosen (none
// while it has no items).
ComboBox *makeComboBox(QWidget *parent, const QString &name, Box box, const QStringList &items, bool enabled,
                       int tabIndex)
{
    auto *combo = new ComboBox(parent);
    ControlStyle::setup(combo, name);
    place(combo, box, tabIndex, enabled);
    ControlStyle::setTextFont(combo, QString::fromLatin1(System));
    ControlStyle::setBold(combo, false);
    combo->setInitialItems(items, 0);
    return combo;
}

// A list of equally wide columns, without a heading row.
ListBox *makeListBox(QWidget *parent, const QString &name, Box box, int columns, int tabIndex)
{
    auto *list = new ListBox(parent);
    ControlStyle::setup(list, name);
    place(list, box, tabIndex);
    ControlStyle::setTextFont(list, QString::fromLatin1(System));
    ControlStyle::setBold(list, false);
    list->setColumnCount(columns);
    list->header()->setSectionResizeMode(QHeaderView::Stretch);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return list;
}

struct SliderRange
{
    int minimum, maximum, value, lineStep, pageStep;
};

Slider *makeSlider(QWidget *parent, const QString &name, Box box, SliderRange s, bool visible, int tabIndex)
{
    auto *slider = new Slider(parent);
    ControlStyle::setup(slider, name);
    place(slider, box, tabIndex, true, visible);
    slider->setRange(s.minimum, s.maximum);
    slider->setSingleStep(s.lineStep);
    slider->setPageStep(s.pageStep);
    slider->setInitialValue(s.value);
    return slider;
}

Timer *makeTimer(QObject *window, const QString &name, int period)
{
    auto *timer = new Timer(window);
    ControlStyle::setup(timer, name);
    timer->setPeriod(period);
    return timer;
}

// Tab goes through the controls that take the focus in the order of their tab
// indexes; controls with equal indexes keep their creation order. A held
// control's index counts within its holder, which stands at its own index.
void orderFocusChain(QWidget *content)
{
    QList<QWidget *> chain;
    for (QObject *child : content->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && (widget->focusPolicy() & Qt::TabFocus) && widget->property("tabIndex").isValid())
            chain.append(widget);
    }
    const auto rank = [](const QWidget *w) {
        const int own = w->property("tabIndex").toInt();
        if (const QWidget *holder = ControlHolder::holderOf(w))
            return std::pair{holder->property("tabIndex").toInt(), own + 1};
        return std::pair{own, 0};
    };
    std::stable_sort(chain.begin(), chain.end(),
                     [&rank](const QWidget *a, const QWidget *b) { return rank(a) < rank(b); });
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// The flash board: the tops of the five rows (not a fixed step) and the inset
// of each click cell within its label, by row and column.
constexpr int RowTop[5] = {10, 60, 112, 163, 213};

struct Inset
{
    int dx, dy;
};

// clang-format off
constexpr Inset CellInset[5][15] = {
    {{3,3}, {3,3}, {3,4}, {4,4}, {3,3}, {3,3}, {3,3}, {3,3}, {3,3}, {3,3}, {3,3}, {3,3}, {4,3}, {3,3}, {3,3}}, // B
    {{3,4}, {3,4}, {3,3}, {3,3}, {3,3}, {3,3}, {3,4}, {3,4}, {4,3}, {3,4}, {3,3}, {2,3}, {3,4}, {3,4}, {3,3}}, // I
    {{3,4}, {3,3}, {3,4}, {3,4}, {4,5}, {3,3}, {3,4}, {4,4}, {3,3}, {4,3}, {3,4}, {3,4}, {3,3}, {4,4}, {3,4}}, // N
    {{3,4}, {3,4}, {3,4}, {3,4}, {3,4}, {3,4}, {3,4}, {4,4}, {3,4}, {3,4}, {3,4}, {3,3}, {3,4}, {3,4}, {3,4}}, // G
    {{3,4}, {3,3}, {3,4}, {2,4}, {3,4}, {3,4}, {3,4}, {2,4}, {3,4}, {3,4}, {4,3}, {3,4}, {3,4}, {3,3}, {3,4}}, // O
};
// clang-format on

} // namespace

void Window1::Layout()
{
    MenuBar1::instance()->attachTo(this);
    setWindowTitle(QString());
    // The title bar stays empty; assistive technology reads the program's name.
    setAccessibleName(QStringLiteral("Tarvell"));
    setContentSize(760, 540);
    setContentMinimumSize(760, 540);
    setContentMaximumSize(25000, 25000);
    // A title bar with close and minimise buttons and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void Window1::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
    _CreateControls5();
    _CreateControls6();
    _CreateControls7();
    _CreateControls8();
    orderFocusChain(content());
    // The captions beside the speed controls and the read-outs.
    ControlStyle::setCaption(m_Speed, m_StaticText10);
    ControlStyle::setCaption(m_Slider1, m_StaticText10);
    ControlStyle::setCaption(m_Slider2, m_StaticText10);
    ControlStyle::setCaption(m_NoBalls, m_StaticText17);
    ControlStyle::setCaption(m_StaticText14, m_StaticText13);
}

// The frames and read-outs of the count, the next number and the last call,
// the pattern grid's cover, the start and pause buttons, the speed controls,
// the first pattern drop-down and the game pays, and the first six squares.
void Window1::_CreateControls0()
{
    QWidget *c = content();
    m_Rectangle6 = makeRectangle(c, "Rectangle6", NoIndex, {20, 331, 110, 40}, 0);
    m_Rectangle5 = makeRectangle(c, "Rectangle5", NoIndex, {147, 482, 80, 40}, 1);
    m_Rectangle4 = makeRectangle(c, "Rectangle4", NoIndex, {54, 475, 62, 52}, 2);
    m_NoBalls = makeLabel(c, "NoBalls", NoIndex, {.box = {54, 475, 62, 52}, .text = "88", .size = 36});
    m_Rectangle3 = makeRectangle(c, "Rectangle3", NoIndex, {462, 440, 82, 74}, 3);
    m_NextBall = makeLabel(c, "NextBall", NoIndex, {.box = {462, 440, 82, 72}, .text = "88", .size = 54});

    m_Cover = makeRectangle(c, "Cover", NoIndex, {242, 300, 204, 204}, 4);
    m_Cover->setMouseDown([this](Rectangle *r, int x, int y) { return Cover_MouseDown(r, x, y); });

    m_Rectangle2 = makeRectangle(c, "Rectangle2", NoIndex, {559, 440, 165, 74}, 5);
    m_ThisCall = makeLabel(c, "ThisCall", NoIndex, {.box = {560, 439, 165, 72}, .text = "G 88", .size = 54});

    m_StartGame = makeButton(c, "StartGame", {629, 287, 100, 21}, "Setup", 86, true, true);
    m_StartGame->Action = [this](PushButton *b) { StartGame_Action(b); };

    m_PauseContinue = makeButton(c, "PauseContinue", {473, 325, 120, 21}, "Pause", 87, true, false);
    m_PauseContinue->Action = [this](PushButton *b) { PauseContinue_Action(b); };

    m_Timer1 = makeTimer(this, "Timer1", 5000);
    m_Timer1->Action = [this](Timer *t) { Timer1_Action(t); };

    m_Slider1 = makeSlider(c, "Slider1", {505, 360, 195, 19}, {GameFacts::SpeedMin, GameFacts::SpeedMax, 50, 1, 20}, true, 89);
    m_Slider1->ValueChanged = [this](Slider *s) { Slider1_ValueChanged(s); };

    m_StaticText8 = makeLabel(c, "StaticText8", NoIndex,
                              {.box = {459, 355, 40, 20}, .text = "Slow", .font = System, .align = 2, .tabIndex = 90});
    m_StaticText9 = makeLabel(c, "StaticText9", NoIndex,
                              {.box = {707, 355, 40, 20}, .text = "Fast", .font = System, .align = 0, .tabIndex = 91});
    m_StaticText10 = makeLabel(c, "StaticText10", NoIndex,
                               {.box = {552, 388, 100, 20}, .text = "Calling Speed", .font = System, .tabIndex = 92});

    m_ComboBox1 = makeComboBox(c, "ComboBox1", {30, 392, 190, 20}, {}, false, 119);
    m_ComboBox1->Change = [this](ComboBox *b) { ComboBox1_Change(b); };
    m_ComboBox1->TextChanged = [this](ComboBox *b) { ComboBox1_TextChanged(b); };

    m_StaticText12 = makeLabel(c, "StaticText12", NoIndex,
                               {.box = {30, 375, 189, 20},
                                .text = "Winning Patterns",
                                .font = System,
                                .tabIndex = 120});
    m_Speed = makeLabel(c, "Speed", NoIndex, {.box = {671, 385, 53, 28}, .text = "150", .size = 24, .tabIndex = 270});

    m_ClearGame = makeButton(c, "ClearGame", {609, 325, 120, 21}, "Clear Game", 271, false, true);
    m_ClearGame->Action = [this](PushButton *b) { ClearGame_Action(b); };

    m_Speedy = makeCheckBox(c, "Speedy", {470, 388, 73, 20}, "Speedy", false, false, 273);
    m_Speedy->Action = [this](CheckBox *b) { Speedy_Action(b); };

    m_GameValue = makeComboBox(c, "GameValue", {30, 306, 89, 20}, {}, false, 273);
    m_GameValue->TextChanged = [this](ComboBox *b) { GameValue_TextChanged(b); };
    m_GameValue->Change = [this](ComboBox *b) { GameValue_Change(b); };

    m_StaticText13 = makeLabel(c, "StaticText13", NoIndex,
                               {.box = {32, 283, 88, 20}, .text = "Game Pays", .font = System, .tabIndex = 274});
    m_StaticText14 = makeLabel(c, "StaticText14", NoIndex, {.box = {18, 329, 112, 41}, .size = 32, .tabIndex = 275});

    // The squares of the pattern grid, index 5 x row + column, above Cover.
    for (int i = 0; i <= 5; ++i)
        m_Spot[size_t(i)] = makeRectangle(c, "Spot", i, {242 + 41 * (i % 5), 300 + 41 * (i / 5), 40, 40}, 22 + i);

    // Three read-outs are held by their frames; the prize and wild-number
    // read-outs only lie over theirs.
    ControlHolder::hold(m_Rectangle4, m_NoBalls);
    ControlHolder::hold(m_Rectangle3, m_NextBall);
    ControlHolder::hold(m_Rectangle2, m_ThisCall);
}

// The rest of the squares, the wild number, sound, Bonanza and its set-up
// quantity, the focus sink, the second pattern drop-down and the mode frame.
void Window1::_CreateControls1()
{
    QWidget *c = content();
    for (int i = 6; i < 25; ++i)
        m_Spot[size_t(i)] = makeRectangle(c, "Spot", i, {242 + 41 * (i % 5), 300 + 41 * (i / 5), 40, 40}, 22 + i);

    m_StaticText16 = makeLabel(c, "StaticText16", NoIndex, {.box = {138, 476, 99, 52}, .size = 30, .tabIndex = 276});

    m_WildNum = makeCheckBox(c, "WildNum", {150, 448, 80, 32}, " Wild No", false, false, 277);
    m_WildNum->Action = [this](CheckBox *b) { WildNum_Action(b); };

    m_MySound = makeCheckBox(c, "MySound", {140, 350, 79, 20}, " Sound", false, false, 276);
    m_MySound->Action = [this](CheckBox *b) { MySound_Action(b); };

    m_StaticText17 = makeLabel(c, "StaticText17", NoIndex,
                               {.box = {30, 454, 110, 20}, .text = "Numbers Called", .font = System, .tabIndex = 277});

    m_Bonanza = makeCheckBox(c, "Bonanza", {140, 325, 87, 25}, " Bonanza", false, true, 278);
    m_Bonanza->Action = [this](CheckBox *b) { Bonanza_Action(b); };

    // Off the left edge, but it can take the focus.
    m_Dummy = makeComboBox(c, "Dummy", {-110, 504, 80, 20}, {}, true, 280);

    m_SetupBalls = makeComboBox(c, "SetupBalls", {407, 272, 42, 20}, GameFacts::setUpQuantities(), true, 281);
    // The operator chooses a size from the list: each typed character would
    // count at once, and the handler takes the focus away after the first.
    // A size from the preferences file stands as it reads.
    m_SetupBalls->setChoiceOnly(true);
    m_SetupBalls->TextChanged = [this](ComboBox *b) { SetupBalls_TextChanged(b); };
    m_SetupBalls->Open = [this](ComboBox *b) { SetupBalls_Open(b); };

    m_StaticText18 = makeLabel(c, "StaticText18", NoIndex,
                               {.box = {235, 277, 168, 20},
                                .text = "Bonanza Setup Numbers",
                                .align = 2,
                                .tabIndex = 282});

    m_ComboBox2 = makeComboBox(c, "ComboBox2", {30, 421, 190, 20}, {}, false, 284);
    m_ComboBox2->TextChanged = [this](ComboBox *b) { ComboBox2_TextChanged(b); };
    m_ComboBox2->Change = [this](ComboBox *b) { ComboBox2_Change(b); };

    m_Timer2 = makeTimer(this, "Timer2", 3000);
    m_Timer2->Action = [this](Timer *t) { Timer2_Action(t); };

    m_GroupBox1 = new GroupBox(c);
    ControlStyle::setup(m_GroupBox1, "GroupBox1");
    place(m_GroupBox1, {473, 284, 140, 30}, 286);
    m_GroupBox1->setTitle(QString());
    ControlStyle::setTextFont(m_GroupBox1, QString::fromLatin1(System));
    ControlStyle::setBold(m_GroupBox1, false);
}

// The calling mode, the manual draw, Zippy and Call Back, the hidden lists,
// the even, odd, billboard, next-number and click-mode options, the timers
// among them, and the first four pairs of the flash board (75 down to 72).
void Window1::_CreateControls2()
{
    QWidget *c = content();
    m_MyManual = makeRadioButton(c, m_GroupBox1, "MyManual", {539, 288, 71, 20}, "Manual", false, 1);
    m_MyManual->Action = [this](RadioButton *b) { MyManual_Action(b); };

    m_MyAuto = makeRadioButton(c, m_GroupBox1, "MyAuto", {478, 288, 55, 20}, "Auto", true, 0);
    m_MyAuto->Action = [this](RadioButton *b) { MyAuto_Action(b); };

    m_GetNewNumber = makeButton(c, "GetNewNumber", {473, 325, 120, 21}, "Get Number", 287, true, false);
    m_GetNewNumber->Action = [this](PushButton *b) { GetNewNumber_Action(b); };

    m_Zippy = makeButton(c, "Zippy", {138, 273, 85, 20}, "Zippy", 291, true, true);
    m_Zippy->Action = [this](PushButton *b) { Zippy_Action(b); };

    m_Timer4 = makeTimer(this, "Timer4", 500);
    m_Timer4->Action = [this](Timer *t) { Timer4_Action(t); };

    m_Timer5 = makeTimer(this, "Timer5", 1000);
    m_Timer5->Action = [this](Timer *t) { Timer5_Action(t); };

    m_FullPatternList = makeListBox(c, "FullPatternList", {-235, 0, 205, 241}, 2, 292);

    m_Timer6 = makeTimer(this, "Timer6", 50);
    m_Timer6->Action = [this](Timer *t) { Timer6_Action(t); };

    m_CallBack = makeButton(c, "CallBack", {138, 302, 85, 20}, "Call Back", 294, false, true);
    m_CallBack->Action = [this](PushButton *b) { CallBack_Action(b); };

    m_Timer3 = makeTimer(this, "Timer3", 3000);
    m_Timer3->Action = [this](Timer *t) { Timer3_Action(t); };

    m_DelayTimer = makeTimer(this, "DelayTimer", 10000);
    m_DelayTimer->Action = [this](Timer *t) { DelayTimer_Action(t); };

    m_Slider2 = makeSlider(c, "Slider2", {505, 360, 195, 19}, {GameFacts::CalledRateMin, GameFacts::CalledRateMax, 10, 1, 1}, false, 300);
    m_Slider2->ValueChanged = [this](Slider *s) { Slider2_ValueChanged(s); };

    m_EvenNumbers = makeCheckBox(c, "EvenNumbers", {243, 509, 59, 20}, "Even", false, true, 306);
    m_EvenNumbers->Action = [this](CheckBox *b) { EvenNumbers_Action(b); };

    m_OddNumbers = makeCheckBox(c, "OddNumbers", {305, 509, 56, 20}, "Odd", false, true, 307);
    m_OddNumbers->Action = [this](CheckBox *b) { OddNumbers_Action(b); };

    m_Timer9 = makeTimer(this, "Timer9", 2000);
    m_Timer9->Action = [this](Timer *t) { Timer9_Action(t); };

    m_MyBillboard = makeCheckBox(c, "MyBillboard", {364, 509, 82, 20}, "Billboard", false, true, 308);
    m_MyBillboard->Action = [this](CheckBox *b) { MyBillboard_Action(b); };

    m_Timer10 = makeTimer(this, "Timer10", 3000);
    m_Timer10->Action = [this](Timer *t) { Timer10_Action(t); };

    m_NNo = makeCheckBox(c, "NNo", {470, 417, 67, 20}, "Next #", true, true, 310);
    m_NNo->Action = [this](CheckBox *b) { NNo_Action(b); };

    m_FullGamePaysList = makeListBox(c, "FullGamePaysList", {-139, 253, 109, 241}, 1, 311);

    m_ClickTimer = makeTimer(this, "ClickTimer", 1000);
    m_ClickTimer->Action = [this](Timer *t) { ClickTimer_Action(t); };

    m_ClickBanner = makeLabel(c, "ClickBanner", NoIndex,
                              {.box = {459, 516, 270, 20},
                               .text = "Bingo Numbers are chosen by clicking!",
                               .font = System,
                               .color = Red,
                               .visible = false,
                               .tabIndex = 312});

    m_ClickMode = makeCheckBox(c, "ClickMode", {564, 417, 100, 20}, "Click Mode", false, true, 313);
    m_ClickMode->Action = [this](CheckBox *b) { ClickMode_Action(b); };

    for (int i = 74; i >= 71; --i)
        createBoardPair(i);
}

void Window1::_CreateControls3()
{
    for (int i = 70; i >= 56; --i)
        createBoardPair(i);
}

void Window1::_CreateControls4()
{
    for (int i = 55; i >= 41; --i)
        createBoardPair(i);
}

void Window1::_CreateControls5()
{
    for (int i = 40; i >= 26; --i)
        createBoardPair(i);
}

void Window1::_CreateControls6()
{
    for (int i = 25; i >= 11; --i)
        createBoardPair(i);
}

// The last pairs of the board (11 down to 1), the row letters, the billboard
// with its frame, and Skip.
void Window1::_CreateControls7()
{
    QWidget *c = content();
    for (int i = 10; i >= 0; --i)
        createBoardPair(i);

    Label **letters[5] = {&m_StaticText1, &m_StaticText2, &m_StaticText3, &m_StaticText4, &m_StaticText5};
    for (int row = 0; row < 5; ++row)
        *letters[row] = makeLabel(c, QStringLiteral("StaticText%1").arg(row + 1), NoIndex,
                                  {.box = {23, RowTop[row], 45, 52},
                                   .text = QString(QLatin1Char("BINGO"[row])),
                                   .size = 30,
                                   .tabIndex = 390 + row});

    m_Rectangle1 = makeRectangle(c, "Rectangle1", NoIndex, {23, 4, 712, 260}, 161, false);

    m_Skip = makeCheckBox(c, "Skip", {670, 417, 51, 20}, "Skip", false, true, 395);
    m_Skip->Action = [this](CheckBox *b) { Skip_Action(b); };

    m_Banner = makeLabel(c, "Banner", NoIndex,
                         {.box = {23, 4, 712, 260}, .text = "G 88", .size = 210, .bold = false, .visible = false,
                          .tabIndex = 396});
}

// The one-shot growth to full screen (armed when the window is first shown)
// and the resize engine.
void Window1::_CreateControls8()
{
    m_BloomTimer = makeTimer(this, "BloomTimer", 1000);
    m_BloomTimer->Action = [this](Timer *t) { BloomTimer_Action(t); };

    m_DideviZuvav1 = new DideviZuvav(this);
    ControlStyle::setup(m_DideviZuvav1, "DideviZuvav1");
    m_DideviZuvav1->Ignore = QString();
    m_DideviZuvav1->KeepRatios = QString();
    m_DideviZuvav1->NoContentResizes = QString();
    m_DideviZuvav1->StretchWindowBackdrop = false;
}

// Digit(i) shows the number i + 1; its click cell Canvas1(i) lies inside it,
// above it, and takes the mouse in click mode.
void Window1::createBoardPair(int i)
{
    const int row = i / 15;
    const int column = i % 15;
    const int left = 60 + 45 * column;
    const int top = RowTop[row];

    m_Digit[size_t(i)] = makeLabel(content(), "Digit", i,
                                   {.box = {left, top, 45, 52},
                                    .text = QString::number(i + 1),
                                    .font = i == 67 ? "Helvetica" : HelveticaNeue,
                                    .size = 30,
                                    .tabIndex = 389 - i});

    auto *cell = new Canvas(content());
    ControlStyle::setup(cell, "Canvas1", i);
    const Inset inset = CellInset[row][column];
    place(cell, {left + inset.dx, top + inset.dy, 38, 45}, 0);
    ControlHolder::hold(m_Digit[size_t(i)], cell);
    cell->MouseUp = [this](Canvas *c, int x, int y) { Canvas1_MouseUp(c, x, y); };
    cell->MouseDown = [this](Canvas *c, int x, int y) { return Canvas1_MouseDown(c, x, y); };
    cell->MouseEnter = [this](Canvas *c) { Canvas1_MouseEnter(c); };
    cell->MouseExit = [this](Canvas *c) { Canvas1_MouseExit(c); };
    m_Canvas1[size_t(i)] = cell;
}
