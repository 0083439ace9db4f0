#include "main_window/window1.h"

#include "core/game/game_facts.h"
#include "menus/menubar1.h"
#include "platform/canvas.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/control_holder.h"
#include "platform/control_style.h"
#include "platform/focus_sink.h"
#include "platform/form_builder.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/rectangle.h"
#include "platform/slider.h"
#include "platform/timer.h"
#include "resize/didevizuvav.h"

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

using Align = FormBuilder::Align;
const char *const HelveticaNeue = "Helvetica Neue";
const char *const System = "System";
const QColor Red(255, 0, 0);

// Labels and push buttons in bold Helvetica Neue, labels centred; the boxes
// and fields in the system font.
FormBuilder mainForm(Window1 *window)
{
    return FormBuilder(window, {.labels = {.font = HelveticaNeue, .bold = true, .align = Align::Centred},
                                .buttons = {.font = HelveticaNeue, .bold = true}});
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
    mainForm(this).orderFocusChain();
    // The captions beside the speed controls and the read-outs.
    ControlStyle::setCaption(m_Speed, m_StaticText10);
    ControlStyle::setCaption(m_Slider1, m_StaticText10);
    ControlStyle::setCaption(m_Slider2, m_StaticText10);
    ControlStyle::setCaption(m_NoBalls, m_StaticText17);
    ControlStyle::setCaption(m_StaticText14, m_StaticText13);
    ControlStyle::setCaption(m_ComboBox1, m_StaticText12, QStringLiteral("first"));
    ControlStyle::setCaption(m_ComboBox2, m_StaticText12, QStringLiteral("second"));
    ControlStyle::setCaption(m_GameValue, m_StaticText13);
    ControlStyle::setCaption(m_SetupBalls, m_StaticText18);
    // The focus sink reads as what the board's read-outs show; the last call
    // and the count are told as they change.
    FocusSink::readAs(m_Dummy, {{QStringLiteral("Last call"), m_ThisCall},
                                {QStringLiteral("Numbers Called"), m_NoBalls},
                                {QStringLiteral("Next number"), m_NextBall, false}});
}

// The frames and read-outs of the count, the next number and the last call,
// the pattern grid's cover, the start and pause buttons, the speed controls,
// the first pattern drop-down and the game pays, and the first six squares.
void Window1::_CreateControls0()
{
    FormBuilder form = mainForm(this);
    m_Rectangle6 = form.rectangle({.name = "Rectangle6", .box = {20, 331, 110, 40}, .tabIndex = 0});
    m_Rectangle5 = form.rectangle({.name = "Rectangle5", .box = {147, 482, 80, 40}, .tabIndex = 1});
    m_Rectangle4 = form.rectangle({.name = "Rectangle4", .box = {54, 475, 62, 52}, .tabIndex = 2});
    m_NoBalls = form.label({.name = "NoBalls", .box = {54, 475, 62, 52}, .text = "88", .size = 36});
    m_Rectangle3 = form.rectangle({.name = "Rectangle3", .box = {462, 440, 82, 74}, .tabIndex = 3});
    m_NextBall = form.label({.name = "NextBall", .box = {462, 440, 82, 72}, .text = "88", .size = 54});

    m_Cover = form.rectangle({.name = "Cover", .box = {242, 300, 204, 204}, .tabIndex = 4});
    m_Cover->setMouseDown([this](Rectangle *r, int x, int y) { return Cover_MouseDown(r, x, y); });

    m_Rectangle2 = form.rectangle({.name = "Rectangle2", .box = {559, 440, 165, 74}, .tabIndex = 5});
    m_ThisCall = form.label({.name = "ThisCall", .box = {560, 439, 165, 72}, .text = "G 88", .size = 54});

    m_StartGame = form.button({.name = "StartGame", .box = {629, 287, 100, 21}, .text = "Setup", .tabIndex = 86});
    m_StartGame->Action = [this](PushButton *b) { StartGame_Action(b); };

    m_PauseContinue = form.button(
        {.name = "PauseContinue", .box = {473, 325, 120, 21}, .text = "Pause", .tabIndex = 87, .visible = false});
    m_PauseContinue->Action = [this](PushButton *b) { PauseContinue_Action(b); };

    m_Timer1 = form.timer("Timer1", 5000);
    m_Timer1->Action = [this](Timer *t) { Timer1_Action(t); };

    m_Slider1 = form.slider({.name = "Slider1", .box = {505, 360, 195, 19}, .tabIndex = 89},
                            {GameFacts::SpeedMin, GameFacts::SpeedMax, 50, 1, 20});
    m_Slider1->ValueChanged = [this](Slider *s) { Slider1_ValueChanged(s); };

    m_StaticText8 = form.label({.name = "StaticText8",
                                .box = {459, 355, 40, 20},
                                .text = "Slow",
                                .font = System,
                                .align = Align::Right,
                                .tabIndex = 90});
    m_StaticText9 = form.label({.name = "StaticText9",
                                .box = {707, 355, 40, 20},
                                .text = "Fast",
                                .font = System,
                                .align = Align::Left,
                                .tabIndex = 91});
    m_StaticText10 = form.label(
        {.name = "StaticText10", .box = {552, 388, 100, 20}, .text = "Calling Speed", .font = System, .tabIndex = 92});

    m_ComboBox1 = form.comboBox({.name = "ComboBox1", .box = {30, 392, 190, 20}, .tabIndex = 119, .enabled = false});
    m_ComboBox1->Change = [this](ComboBox *b) { ComboBox1_Change(b); };
    m_ComboBox1->TextChanged = [this](ComboBox *b) { ComboBox1_TextChanged(b); };

    m_StaticText12 = form.label({.name = "StaticText12",
                                 .box = {30, 375, 189, 20},
                                 .text = "Winning Patterns",
                                 .font = System,
                                 .tabIndex = 120});
    m_Speed = form.label({.name = "Speed", .box = {671, 385, 53, 28}, .text = "150", .size = 24, .tabIndex = 270});

    m_ClearGame = form.button(
        {.name = "ClearGame", .box = {609, 325, 120, 21}, .text = "Clear Game", .tabIndex = 271, .enabled = false});
    m_ClearGame->Action = [this](PushButton *b) { ClearGame_Action(b); };

    m_Speedy = form.checkBox(
        {.name = "Speedy", .box = {470, 388, 73, 20}, .text = "Speedy", .tabIndex = 273, .enabled = false});
    m_Speedy->Action = [this](CheckBox *b) { Speedy_Action(b); };

    m_GameValue = form.comboBox({.name = "GameValue", .box = {30, 306, 89, 20}, .tabIndex = 273, .enabled = false});
    m_GameValue->TextChanged = [this](ComboBox *b) { GameValue_TextChanged(b); };
    m_GameValue->Change = [this](ComboBox *b) { GameValue_Change(b); };

    m_StaticText13 = form.label(
        {.name = "StaticText13", .box = {32, 283, 88, 20}, .text = "Game Pays", .font = System, .tabIndex = 274});
    m_StaticText14 = form.label({.name = "StaticText14", .box = {18, 329, 112, 41}, .size = 32, .tabIndex = 275});

    // The squares of the pattern grid, index 5 x row + column, above Cover.
    for (int i = 0; i <= 5; ++i)
        m_Spot[size_t(i)] = form.rectangle(
            {.name = "Spot", .index = i, .box = {242 + 41 * (i % 5), 300 + 41 * (i / 5), 40, 40}, .tabIndex = 22 + i});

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
    FormBuilder form = mainForm(this);
    for (int i = 6; i < 25; ++i)
        m_Spot[size_t(i)] = form.rectangle(
            {.name = "Spot", .index = i, .box = {242 + 41 * (i % 5), 300 + 41 * (i / 5), 40, 40}, .tabIndex = 22 + i});

    m_StaticText16 = form.label({.name = "StaticText16", .box = {138, 476, 99, 52}, .size = 30, .tabIndex = 276});

    m_WildNum = form.checkBox(
        {.name = "WildNum", .box = {150, 448, 80, 32}, .text = " Wild No", .tabIndex = 277, .enabled = false});
    m_WildNum->Action = [this](CheckBox *b) { WildNum_Action(b); };

    m_MySound = form.checkBox(
        {.name = "MySound", .box = {140, 350, 79, 20}, .text = " Sound", .tabIndex = 276, .enabled = false});
    m_MySound->Action = [this](CheckBox *b) { MySound_Action(b); };

    m_StaticText17 = form.label(
        {.name = "StaticText17", .box = {30, 454, 110, 20}, .text = "Numbers Called", .font = System, .tabIndex = 277});

    m_Bonanza = form.checkBox({.name = "Bonanza", .box = {140, 325, 87, 25}, .text = " Bonanza", .tabIndex = 278});
    m_Bonanza->Action = [this](CheckBox *b) { Bonanza_Action(b); };

    // Off the left edge, but it can take the focus. Nobody types into it, so
    // its text field is read-only: no caret blinks there, which would wake
    // the program and repaint twice a second for as long as it holds the focus.
    m_Dummy = form.comboBox({.name = "Dummy", .box = {-110, 504, 80, 20}, .tabIndex = 280});
    m_Dummy->setChoiceOnly(true);

    m_SetupBalls =
        form.comboBox({.name = "SetupBalls", .box = {407, 272, 42, 20}, .tabIndex = 281}, GameFacts::setUpQuantities());
    // The operator chooses a size from the list: each typed character would
    // count at once, and the handler takes the focus away after the first.
    // A size from the preferences file stands as it reads.
    m_SetupBalls->setChoiceOnly(true);
    m_SetupBalls->TextChanged = [this](ComboBox *b) { SetupBalls_TextChanged(b); };
    m_SetupBalls->Change = [this](ComboBox *b) { SetupBalls_Change(b); };
    m_SetupBalls->Open = [this](ComboBox *b) { SetupBalls_Open(b); };

    m_StaticText18 = form.label({.name = "StaticText18",
                                 .box = {235, 277, 168, 20},
                                 .text = "Bonanza Setup Numbers",
                                 .align = Align::Right,
                                 .tabIndex = 282});

    m_ComboBox2 = form.comboBox({.name = "ComboBox2", .box = {30, 421, 190, 20}, .tabIndex = 284, .enabled = false});
    m_ComboBox2->TextChanged = [this](ComboBox *b) { ComboBox2_TextChanged(b); };
    m_ComboBox2->Change = [this](ComboBox *b) { ComboBox2_Change(b); };

    m_Timer2 = form.timer("Timer2", 3000);
    m_Timer2->Action = [this](Timer *t) { Timer2_Action(t); };

    m_GroupBox1 = form.groupBox({.name = "GroupBox1", .box = {473, 284, 140, 30}, .tabIndex = 286});
}

// The calling mode, the manual draw, Zippy and Call Back, the hidden lists,
// the even, odd, billboard, next-number and click-mode options, the timers
// among them, and the first four pairs of the flash board (75 down to 72).
void Window1::_CreateControls2()
{
    FormBuilder form = mainForm(this);
    m_MyManual =
        form.radioButton(m_GroupBox1, {.name = "MyManual", .box = {539, 288, 71, 20}, .text = "Manual", .tabIndex = 1});
    m_MyManual->Action = [this](RadioButton *b) { MyManual_Action(b); };

    m_MyAuto = form.radioButton(
        m_GroupBox1, {.name = "MyAuto", .box = {478, 288, 55, 20}, .text = "Auto", .value = true, .tabIndex = 0});
    m_MyAuto->Action = [this](RadioButton *b) { MyAuto_Action(b); };

    m_GetNewNumber = form.button(
        {.name = "GetNewNumber", .box = {473, 325, 120, 21}, .text = "Get Number", .tabIndex = 287, .visible = false});
    m_GetNewNumber->Action = [this](PushButton *b) { GetNewNumber_Action(b); };

    m_Zippy = form.button({.name = "Zippy", .box = {138, 273, 85, 20}, .text = "Zippy", .tabIndex = 291});
    m_Zippy->Action = [this](PushButton *b) { Zippy_Action(b); };

    m_Timer4 = form.timer("Timer4", 500);
    m_Timer4->Action = [this](Timer *t) { Timer4_Action(t); };

    m_Timer5 = form.timer("Timer5", 1000);
    m_Timer5->Action = [this](Timer *t) { Timer5_Action(t); };

    m_FullPatternList =
        form.listBox({.name = "FullPatternList", .box = {-235, 0, 205, 241}, .tabIndex = 292}, {.count = 2});

    m_Timer6 = form.timer("Timer6", 50);
    m_Timer6->Action = [this](Timer *t) { Timer6_Action(t); };

    m_CallBack = form.button(
        {.name = "CallBack", .box = {138, 302, 85, 20}, .text = "Call Back", .tabIndex = 294, .enabled = false});
    m_CallBack->Action = [this](PushButton *b) { CallBack_Action(b); };

    m_Timer3 = form.timer("Timer3", 3000);
    m_Timer3->Action = [this](Timer *t) { Timer3_Action(t); };

    m_DelayTimer = form.timer("DelayTimer", 10000);
    m_DelayTimer->Action = [this](Timer *t) { DelayTimer_Action(t); };

    m_Slider2 = form.slider({.name = "Slider2", .box = {505, 360, 195, 19}, .tabIndex = 300, .visible = false},
                            {GameFacts::CalledRateMin, GameFacts::CalledRateMax, 10, 1, 1});
    m_Slider2->ValueChanged = [this](Slider *s) { Slider2_ValueChanged(s); };

    m_EvenNumbers = form.checkBox({.name = "EvenNumbers", .box = {243, 509, 59, 20}, .text = "Even", .tabIndex = 306});
    m_EvenNumbers->Action = [this](CheckBox *b) { EvenNumbers_Action(b); };

    m_OddNumbers = form.checkBox({.name = "OddNumbers", .box = {305, 509, 56, 20}, .text = "Odd", .tabIndex = 307});
    m_OddNumbers->Action = [this](CheckBox *b) { OddNumbers_Action(b); };

    m_Timer9 = form.timer("Timer9", 2000);
    m_Timer9->Action = [this](Timer *t) { Timer9_Action(t); };

    m_MyBillboard =
        form.checkBox({.name = "MyBillboard", .box = {364, 509, 82, 20}, .text = "Billboard", .tabIndex = 308});
    m_MyBillboard->Action = [this](CheckBox *b) { MyBillboard_Action(b); };

    m_Timer10 = form.timer("Timer10", 3000);
    m_Timer10->Action = [this](Timer *t) { Timer10_Action(t); };

    m_NNo = form.checkBox({.name = "NNo", .box = {470, 417, 67, 20}, .text = "Next #", .value = true, .tabIndex = 310});
    m_NNo->Action = [this](CheckBox *b) { NNo_Action(b); };

    m_FullGamePaysList =
        form.listBox({.name = "FullGamePaysList", .box = {-139, 253, 109, 241}, .tabIndex = 311}, {.count = 1});

    m_ClickTimer = form.timer("ClickTimer", 1000);
    m_ClickTimer->Action = [this](Timer *t) { ClickTimer_Action(t); };

    m_ClickBanner = form.label({.name = "ClickBanner",
                                .box = {459, 516, 270, 20},
                                .text = "Bingo Numbers are chosen by clicking!",
                                .font = System,
                                .color = Red,
                                .tabIndex = 312,
                                .visible = false});

    m_ClickMode =
        form.checkBox({.name = "ClickMode", .box = {564, 417, 100, 20}, .text = "Click Mode", .tabIndex = 313});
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
    FormBuilder form = mainForm(this);
    for (int i = 10; i >= 0; --i)
        createBoardPair(i);

    Label **letters[5] = {&m_StaticText1, &m_StaticText2, &m_StaticText3, &m_StaticText4, &m_StaticText5};
    for (int row = 0; row < 5; ++row)
        *letters[row] = form.label({.name = QStringLiteral("StaticText%1").arg(row + 1),
                                    .box = {23, RowTop[row], 45, 52},
                                    .text = QString(QLatin1Char("BINGO"[row])),
                                    .size = 30,
                                    .tabIndex = 390 + row});

    m_Rectangle1 = form.rectangle({.name = "Rectangle1", .box = {23, 4, 712, 260}, .tabIndex = 161, .visible = false});

    m_Skip = form.checkBox({.name = "Skip", .box = {670, 417, 51, 20}, .text = "Skip", .tabIndex = 395});
    m_Skip->Action = [this](CheckBox *b) { Skip_Action(b); };

    m_Banner = form.label({.name = "Banner",
                           .box = {23, 4, 712, 260},
                           .text = "G 88",
                           .size = 210,
                           .bold = false,
                           .tabIndex = 396,
                           .visible = false});
}

// The one-shot growth to full screen (armed when the window is first shown)
// and the resize engine.
void Window1::_CreateControls8()
{
    FormBuilder form = mainForm(this);
    m_BloomTimer = form.timer("BloomTimer", 1000);
    m_BloomTimer->Action = [this](Timer *t) { BloomTimer_Action(t); };

    m_DideviZuvav1 = form.part<DideviZuvav>("DideviZuvav1");
    m_DideviZuvav1->Ignore = QString();
    m_DideviZuvav1->KeepRatios = QString();
    m_DideviZuvav1->NoContentResizes = QString();
    m_DideviZuvav1->StretchWindowBackdrop = false;
}

// Digit(i) shows the number i + 1; its click cell Canvas1(i) lies inside it,
// above it, and takes the mouse in click mode.
void Window1::createBoardPair(int i)
{
    FormBuilder form = mainForm(this);
    const int row = i / 15;
    const int column = i % 15;
    const int left = 60 + 45 * column;
    const int top = RowTop[row];

    m_Digit[size_t(i)] = form.label({.name = "Digit",
                                     .index = i,
                                     .box = {left, top, 45, 52},
                                     .text = QString::number(i + 1),
                                     .font = i == 67 ? "Helvetica" : HelveticaNeue,
                                     .size = 30,
                                     .tabIndex = 389 - i});

    const Inset inset = CellInset[row][column];
    auto *cell = form.control<Canvas>(
        {.name = "Canvas1", .index = i, .box = {left + inset.dx, top + inset.dy, 38, 45}, .tabIndex = 0});
    ControlHolder::hold(m_Digit[size_t(i)], cell);
    cell->MouseUp = [this](Canvas *c, int x, int y) { Canvas1_MouseUp(c, x, y); };
    cell->MouseDown = [this](Canvas *c, int x, int y) { return Canvas1_MouseDown(c, x, y); };
    cell->MouseEnter = [this](Canvas *c) { Canvas1_MouseEnter(c); };
    cell->MouseExit = [this](Canvas *c) { Canvas1_MouseExit(c); };
    m_Canvas1[size_t(i)] = cell;
}
