#pragma once

#include "core/game/deck.h"
#include "maintenance/list_receiver.h"
#include "platform/window.h"

#include <QList>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <utility>

class Canvas;
class CheckBox;
class ComboBox;
class DideviZuvav;
class GroupBox;
class Label;
class ListBox;
class MenuItem;
class PushButton;
class RadioButton;
class Rectangle;
class Slider;
class Timer;
struct CallTexts;
class ApplicationShortcut;
class QShowEvent;
namespace HotKeyModule {
struct Key;
}

// The main window: the flash board, the read-outs, the winning-pattern grid
// and the operating controls, shown to the hall on the projector. There is one
// for the whole run, reached through Window1::instance().
//
// The class's methods live with the part of the program they belong to:
//   main_window/form/       the form (Layout, CreateControls and its nine steps)
//   main_window/calling/    the deck in use, the draw and the special games
//   main_window/game_flow/  the window's events, game flow, displays, call back,
//                           what the maintenance windows hand over
class Window1 : public Window, public ListReceiver
{
    Q_OBJECT
public:
    Window1();
    ~Window1() override;

    // The single main window, created (and opened) on first use.
    static Window1 *instance();
    // The main window when one exists, else nullptr; never creates one.
    static Window1 *existing();

    // Set while a Zippy run that started with Bonanza unchecked is going on.
    bool BonanzaSet = false;

    // --- Control accessors, in form order -------------------------------
    Rectangle *Rectangle6() const { return m_Rectangle6; }
    Rectangle *Rectangle5() const { return m_Rectangle5; }
    Rectangle *Rectangle4() const { return m_Rectangle4; }
    Label *NoBalls() const { return m_NoBalls; }
    Rectangle *Rectangle3() const { return m_Rectangle3; }
    Label *NextBall() const { return m_NextBall; }
    Rectangle *Cover() const { return m_Cover; }
    Rectangle *Rectangle2() const { return m_Rectangle2; }
    Label *ThisCall() const { return m_ThisCall; }
    PushButton *StartGame() const { return m_StartGame; }
    PushButton *PauseContinue() const { return m_PauseContinue; }
    Timer *Timer1() const { return m_Timer1; }
    Slider *Slider1() const { return m_Slider1; }
    Label *StaticText8() const { return m_StaticText8; }
    Label *StaticText9() const { return m_StaticText9; }
    Label *StaticText10() const { return m_StaticText10; }
    ComboBox *ComboBox1() const { return m_ComboBox1; }
    Label *StaticText12() const { return m_StaticText12; }
    Label *Speed() const { return m_Speed; }
    PushButton *ClearGame() const { return m_ClearGame; }
    CheckBox *Speedy() const { return m_Speedy; }
    ComboBox *GameValue() const { return m_GameValue; }
    Label *StaticText13() const { return m_StaticText13; }
    Label *StaticText14() const { return m_StaticText14; }
    Rectangle *Spot(int index) const;
    Label *StaticText16() const { return m_StaticText16; }
    CheckBox *WildNum() const { return m_WildNum; }
    CheckBox *MySound() const { return m_MySound; }
    Label *StaticText17() const { return m_StaticText17; }
    CheckBox *Bonanza() const { return m_Bonanza; }
    ComboBox *Dummy() const { return m_Dummy; }
    ComboBox *SetupBalls() const { return m_SetupBalls; }
    Label *StaticText18() const { return m_StaticText18; }
    ComboBox *ComboBox2() const { return m_ComboBox2; }
    Timer *Timer2() const { return m_Timer2; }
    GroupBox *GroupBox1() const { return m_GroupBox1; }
    RadioButton *MyManual() const { return m_MyManual; }
    RadioButton *MyAuto() const { return m_MyAuto; }
    PushButton *GetNewNumber() const { return m_GetNewNumber; }
    PushButton *Zippy() const { return m_Zippy; }
    Timer *Timer4() const { return m_Timer4; }
    Timer *Timer5() const { return m_Timer5; }
    ListBox *FullPatternList() const { return m_FullPatternList; }
    Timer *Timer6() const { return m_Timer6; }
    PushButton *CallBack() const { return m_CallBack; }
    Timer *Timer3() const { return m_Timer3; }
    Timer *DelayTimer() const { return m_DelayTimer; }
    Slider *Slider2() const { return m_Slider2; }
    CheckBox *EvenNumbers() const { return m_EvenNumbers; }
    CheckBox *OddNumbers() const { return m_OddNumbers; }
    Timer *Timer9() const { return m_Timer9; }
    CheckBox *MyBillboard() const { return m_MyBillboard; }
    Timer *Timer10() const { return m_Timer10; }
    CheckBox *NNo() const { return m_NNo; }
    ListBox *FullGamePaysList() const { return m_FullGamePaysList; }
    Timer *ClickTimer() const { return m_ClickTimer; }
    Label *ClickBanner() const { return m_ClickBanner; }
    CheckBox *ClickMode() const { return m_ClickMode; }
    Label *Digit(int index) const;
    Canvas *Canvas1(int index) const;
    Label *StaticText1() const { return m_StaticText1; }
    Label *StaticText2() const { return m_StaticText2; }
    Label *StaticText3() const { return m_StaticText3; }
    Label *StaticText4() const { return m_StaticText4; }
    Label *StaticText5() const { return m_StaticText5; }
    Rectangle *Rectangle1() const { return m_Rectangle1; }
    CheckBox *Skip() const { return m_Skip; }
    Label *Banner() const { return m_Banner; }
    Timer *BloomTimer() const { return m_BloomTimer; }
    DideviZuvav *DideviZuvav1() const { return m_DideviZuvav1; }

    // --- Menu-item accessors (the items of the shared MenuBar1) --------
    MenuItem *HelpMenu() const;
    MenuItem *TarvellHelpAbout() const;
    MenuItem *Helpshow() const;
    MenuItem *CheckforUpdateMenu() const;
    MenuItem *CheckforUpdateCheckNow() const;
    MenuItem *MaintenanceMenu() const;
    MenuItem *MaintenanceShowGamePaysMaintenance() const;
    MenuItem *MaintenanceShowPatternMaintenance() const;
    MenuItem *FontColorMenu() const;
    MenuItem *FontColorGreen() const;
    MenuItem *FontColorBlue() const;
    MenuItem *FontColorBlack() const;
    MenuItem *PrintBatchSizeMenu() const;
    MenuItem *PrintBatchSizeBingoSheets5() const;
    MenuItem *PrintBatchSizeBingoSheets4() const;
    MenuItem *PrintBatchSizeBingoSheets3() const;
    MenuItem *PrintBatchSizeBingoSheets2() const;
    MenuItem *PrintBatchSizeBingoSheets1() const;
    MenuItem *PrintBatchSizeBingoSheets() const;
    MenuItem *EditMenu() const;
    MenuItem *EditPaste() const;
    MenuItem *EditCopy() const;
    MenuItem *FileMenu() const;
    MenuItem *FilePrint() const;
    MenuItem *FilePrintHelp() const;

    // --- Control-event handlers ------------------------------------------
    // main_window/game_flow/
    bool Cover_MouseDown(Rectangle *sender, int x, int y);
    void StartGame_Action(PushButton *sender);
    void PauseContinue_Action(PushButton *sender);
    void Slider1_ValueChanged(Slider *sender);
    void ComboBox1_Change(ComboBox *sender);
    void ComboBox1_TextChanged(ComboBox *sender);
    void ClearGame_Action(PushButton *sender);
    void GameValue_TextChanged(ComboBox *sender);
    void GameValue_Change(ComboBox *sender);
    void MySound_Action(CheckBox *sender);
    void ComboBox2_TextChanged(ComboBox *sender);
    void ComboBox2_Change(ComboBox *sender);
    void Timer2_Action(Timer *sender);
    void MyManual_Action(RadioButton *sender);
    void MyAuto_Action(RadioButton *sender);
    void Timer4_Action(Timer *sender);
    void CallBack_Action(PushButton *sender);
    void DelayTimer_Action(Timer *sender);
    void Slider2_ValueChanged(Slider *sender);
    void Timer9_Action(Timer *sender);
    void MyBillboard_Action(CheckBox *sender);
    void Timer10_Action(Timer *sender);
    void NNo_Action(CheckBox *sender);
    void BloomTimer_Action(Timer *sender);
    // A press of one of the hot keys (HotKeyModule), held by the system or
    // through the program's own shortcut: Ctrl+S stops a running call back,
    // Ctrl+Z a running Zippy run; at any other time neither does anything.
    void Event_HotKeyPressed(int id);
    // main_window/calling/
    void Timer1_Action(Timer *sender);
    void Speedy_Action(CheckBox *sender);
    void WildNum_Action(CheckBox *sender);
    void Bonanza_Action(CheckBox *sender);
    void SetupBalls_TextChanged(ComboBox *sender);
    void SetupBalls_Change(ComboBox *sender);
    void SetupBalls_Open(ComboBox *sender);
    void GetNewNumber_Action(PushButton *sender);
    void Zippy_Action(PushButton *sender);
    void Timer5_Action(Timer *sender);
    void Timer6_Action(Timer *sender);
    void Timer3_Action(Timer *sender);
    void EvenNumbers_Action(CheckBox *sender);
    void OddNumbers_Action(CheckBox *sender);
    void ClickTimer_Action(Timer *sender);
    void ClickMode_Action(CheckBox *sender);
    void Canvas1_MouseUp(Canvas *sender, int x, int y);
    bool Canvas1_MouseDown(Canvas *sender, int x, int y);
    void Canvas1_MouseEnter(Canvas *sender);
    void Canvas1_MouseExit(Canvas *sender);
    void Skip_Action(CheckBox *sender);

    // --- Methods ---------------------------------------------------------
    // main_window/calling/
    // The flash board with nothing called: every cell as showUncalled leaves it.
    void FillBoard();
    void Initialize();
    void GetZippy();
    void InitEven();
    void InitOdd();
    void GetNumber();
    void initAll();
    void GetNumber1();
    void DoNotCall();
    // main_window/game_flow/
    void clearSpots();
    void fillSpots();
    void setPattern();
    void UpdateFont();
    // Where the growth to full screen puts the content area: the available
    // area less the frame around the content (frame and content as they are
    // now, on the screen), so that the frame covers the available area.
    static QRect bloomArea(const QRect &available, const QRect &frame, const QRect &content);

    // --- Hand-over from the maintenance windows (main_window/game_flow/) ---
    // The patterns in use, (name, code) in their order: both pattern boxes
    // and the hidden pattern list get the built-in patterns and then these,
    // and both boxes choose "(None)".
    void ReceivePatterns(const QList<std::pair<QString, QString>> &inUse) override;
    // Both pattern boxes show "(None)", the grid is cleared.
    void ClearPatternChoice() override;
    // The prize amounts in use, as typed: the Game Pays box and its hidden
    // list get "       0" and then these, padded, and the box shows
    // "       0" without asking anything.
    void ReceiveGamePays(const QStringList &amountsInUse) override;
    // The Game Pays box shows "       0" without asking anything.
    void ClearPrizeChoice() override;

    // Closes every other open window of the program, each through its own
    // close handling (the main window's close runs this first).
    static void closeOtherWindows(Window *except);

protected:
    // main_window/game_flow/
    void Event_Open() override;
    void Event_Close() override;
    void Event_Resized() override;
    void Event_Restore() override;
    // Arms the growth to full screen the first time the window is shown.
    void showEvent(QShowEvent *event) override;
    // Sends the focus to Dummy when a game situation hides or disables the
    // control that has it.
    bool focusNextPrevChild(bool next) override;

private:
    // main_window/form/
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();
    void _CreateControls5();
    void _CreateControls6();
    void _CreateControls7();
    void _CreateControls8();
    // One pair of the flash board: the label Digit(i) and its click cell.
    void createBoardPair(int i);

    MenuItem *menuItem(const char *name) const;
    // Enables or disables each of the controls, in their order.
    static void enable(std::initializer_list<QWidget *> controls, bool enabled);

    // main_window/calling/: steps that several handlers share.
    // The cell of the number just called: its number, bold, in the font colour.
    void showCalled(int boardIndex);
    // An uncalled cell: the bullet, plain, in grey.
    void showUncalled(int boardIndex);
    // The text of an uncalled cell.
    static const QString UncalledBullet;
    // The cell shows an uncalled number (its text is grey).
    bool isUncalled(int boardIndex) const;
    // The wild number's cell shown as called (when there is a wild number).
    void showWildNumber();
    // The number just called becomes the wild number when Wild No is checked,
    // none is chosen yet and the number is not an N.
    void chooseWildNumber(int boardIndex);
    // The end of automatic calling: the timer off, Clear Game the default button.
    void stopCalling();
    // The draw of GetNumber; false when the deck had nothing left to call.
    bool drawNumber();
    // One more number called: the count goes up and shows it.
    void countCall();
    // The cool-down after a manual call: Get Number and Call Back wait for Timer3.
    void startManualCoolDown();
    // The end of a manual or click game: Get Number off, Clear Game the default button.
    void endManualCalling();
    // The count's read-out says the game is over: 75 called (37 in an even
    // game, 38 in an odd one), or empty after the deck ran out.
    bool countEndsGame() const;
    // Skip mode leaves this board index out.
    bool skipped(int boardIndex) const;
    // The billboard over the flash board for two seconds.
    void showBillboard(const QString &text, bool withFrame);
    // Speaks a call as the game asks: the full text when Sound is on, the
    // short one in a Speedy game, nothing during a silent Bonanza set-up.
    void announce(const CallTexts &texts);
    // Start Game ready for the next game, nothing called yet.
    void showReadyForNextGame();
    // The count of the next game: 1 when the checked Wild No has a wild number, else 0.
    void resetCount();
    // The controls that click mode takes away (on) or gives back (off).
    void setClickModeControls(bool on);
    // The Bonanza set-up: armed (the box checked), disarmed (unchecked),
    // started by Start Game (numbers called silently, one a second), ended
    // by the draw that reaches its size (paused in Auto, Get Number ready in
    // Manual).
    void armBonanzaSetUp();
    void disarmBonanzaSetUp();
    void startBonanzaSetUp();
    void endBonanzaSetUp();
    // The speed slider and its read-out at the normal rate, usable or not.
    void showNormalSpeed(bool adjustable);
    // No even or odd game: both boxes unchecked (their handlers run) and disabled.
    void ruleOutParityGames();
    // The end of a Zippy run: the controls it took back, a fresh deck.
    void endZippyRun();
    // The standard deck of the wild number's run, with the count of entries.
    void buildStandardDeck();
    // The deck of an even or odd game; quietly: without the parity notice
    // and without resetting the pattern boxes.
    void buildParityDeck(Deck::Parity parity, bool quietly);
    // After a rebuild of the standard deck: the deck of the even or odd game
    // whose box is still checked.
    void rebuildCheckedParityDeck();
    void parityBoxChanged(CheckBox *own, CheckBox *other, Deck::Parity ownGame);
    // main_window/game_flow/
    // The calling mode chosen (Module1::Mode, in any case).
    static bool isAuto();
    static bool isManual();
    // The reminders; false when the operator answered Yes (the action ends).
    bool remindOfPattern();
    bool remindOfGamePays();
    // Before a number is called by Get Number or a click: each reminder whose
    // choice is missing and that has not had a No yet.
    bool remindBeforeCall();
    // Before Start Game starts a game (not the Bonanza set-up).
    bool remindBeforeStart();

    // The situations of a game, as Start Game, Pause Bingo / Continue and
    // Clear Game set them up (the Bonanza set-up's own are with the calling).
    //
    // What an earlier game or run left running ends: a call back, the
    // cool-downs of Get Number and of a pause.
    void stopLeftoversOfLastGame();
    // A game has started, in either mode: the choices of the game locked,
    // Pause Bingo shown, Start Game, Clear Game, Speedy and Bonanza disabled.
    void showGameStarted();
    // Calling manually: Get Number shown, enabled and the default button, the
    // pattern and prize boxes and Clear Game enabled, the calling timer off.
    void showCallingManually();
    // The set-up's numbers called by the timer in Manual: Get Number shown
    // but disabled, the pattern and prize boxes disabled.
    void showSetUpCalledInManual();
    // Calling automatically: the pattern and prize boxes disabled, Pause
    // Bingo the default button.
    void showCallingAutomatically();
    // A standard game (not even or odd) started: Even and Odd disabled, the
    // wild number shown.
    void showStandardGameStarted();
    // Auto: the first number called at once and counted.
    void callFirstNumber();
    // Paused: the timers off, Continue after a cool-down, the choices open.
    void pauseGame();
    // Continue: the reminders, the choices locked again, one number at once.
    void continueGame();
    // The end of a cool-down (a pause's or Get Number's): its button, Call
    // Back and Wild No usable again.
    void endCoolDown(PushButton *callButton);

    // Clear Game's steps towards the next game, in their order:
    // the Bonanza set-up can no longer be chosen in this run;
    void closeBonanzaForTheRun();
    // the slider, the read-out and the calling timer at the normal rate;
    void backToNormalRate();
    // Pause Bingo, Get Number and Clear Game put away, Start Game the default;
    void showNextGameButtons();
    // no pattern, no prize, no Speedy, even or odd game, the choices open;
    void resetChoicesForNextGame();
    // Start Game shown for a normal game, Clear Game in click mode;
    void showGameStartControls();
    // in click mode, its ready state as Initialize leaves it.
    void showClickModeReadyAgain();

    // The speed slider to the stored rate of the kind of game (Speedy or
    // normal), and its read-out to the slider's value or to the stored rate
    // (which may be one the slider cannot hold); with the period, the calling
    // timer's too.
    enum class RateReadOut { SliderValue, StoredRate };
    void showRate(bool setPeriod, RateReadOut readOut = RateReadOut::SliderValue);
    void patternBoxChanged();
    void patternBoxTextChanged();
    // The selection of a pattern box set from code, to its first item "(None)".
    void choosePatternNone(ComboBox *box);
    // Both pattern boxes back to "(None)": the second first.
    void choosePatternsNone();

    // Binds the hot keys' presses and the program's own shortcuts for them.
    void bindHotKeys();
    // Takes a hot key while its activity runs (from the system, and as the
    // program's own shortcut), or gives it back when the activity ends.
    void holdHotKey(const HotKeyModule::Key &key, bool hold);
    // The end of a call back: the calling-speed slider, its labels and the
    // session buttons back as before, its key given back.
    void endCallBack();

    bool m_bloomArmed = false;
    ApplicationShortcut *m_stopCallBackShortcut = nullptr;
    ApplicationShortcut *m_stopZippyShortcut = nullptr;

    Rectangle *m_Rectangle6 = nullptr;
    Rectangle *m_Rectangle5 = nullptr;
    Rectangle *m_Rectangle4 = nullptr;
    Label *m_NoBalls = nullptr;
    Rectangle *m_Rectangle3 = nullptr;
    Label *m_NextBall = nullptr;
    Rectangle *m_Cover = nullptr;
    Rectangle *m_Rectangle2 = nullptr;
    Label *m_ThisCall = nullptr;
    PushButton *m_StartGame = nullptr;
    PushButton *m_PauseContinue = nullptr;
    Timer *m_Timer1 = nullptr;
    Slider *m_Slider1 = nullptr;
    Label *m_StaticText8 = nullptr;
    Label *m_StaticText9 = nullptr;
    Label *m_StaticText10 = nullptr;
    ComboBox *m_ComboBox1 = nullptr;
    Label *m_StaticText12 = nullptr;
    Label *m_Speed = nullptr;
    PushButton *m_ClearGame = nullptr;
    CheckBox *m_Speedy = nullptr;
    ComboBox *m_GameValue = nullptr;
    Label *m_StaticText13 = nullptr;
    Label *m_StaticText14 = nullptr;
    std::array<Rectangle *, 25> m_Spot{};
    Label *m_StaticText16 = nullptr;
    CheckBox *m_WildNum = nullptr;
    CheckBox *m_MySound = nullptr;
    Label *m_StaticText17 = nullptr;
    CheckBox *m_Bonanza = nullptr;
    ComboBox *m_Dummy = nullptr;
    ComboBox *m_SetupBalls = nullptr;
    Label *m_StaticText18 = nullptr;
    ComboBox *m_ComboBox2 = nullptr;
    Timer *m_Timer2 = nullptr;
    GroupBox *m_GroupBox1 = nullptr;
    RadioButton *m_MyManual = nullptr;
    RadioButton *m_MyAuto = nullptr;
    PushButton *m_GetNewNumber = nullptr;
    PushButton *m_Zippy = nullptr;
    Timer *m_Timer4 = nullptr;
    Timer *m_Timer5 = nullptr;
    ListBox *m_FullPatternList = nullptr;
    Timer *m_Timer6 = nullptr;
    PushButton *m_CallBack = nullptr;
    Timer *m_Timer3 = nullptr;
    Timer *m_DelayTimer = nullptr;
    Slider *m_Slider2 = nullptr;
    CheckBox *m_EvenNumbers = nullptr;
    CheckBox *m_OddNumbers = nullptr;
    Timer *m_Timer9 = nullptr;
    CheckBox *m_MyBillboard = nullptr;
    Timer *m_Timer10 = nullptr;
    CheckBox *m_NNo = nullptr;
    ListBox *m_FullGamePaysList = nullptr;
    Timer *m_ClickTimer = nullptr;
    Label *m_ClickBanner = nullptr;
    CheckBox *m_ClickMode = nullptr;
    std::array<Label *, 75> m_Digit{};
    std::array<Canvas *, 75> m_Canvas1{};
    Label *m_StaticText1 = nullptr;
    Label *m_StaticText2 = nullptr;
    Label *m_StaticText3 = nullptr;
    Label *m_StaticText4 = nullptr;
    Label *m_StaticText5 = nullptr;
    Rectangle *m_Rectangle1 = nullptr;
    CheckBox *m_Skip = nullptr;
    Label *m_Banner = nullptr;
    Timer *m_BloomTimer = nullptr;
    DideviZuvav *m_DideviZuvav1 = nullptr;
};
