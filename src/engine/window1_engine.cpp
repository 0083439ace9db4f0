/*
 * Gives Window1's timer, check-box, combo-box, push-button and canvas handlers, and its draw
 * routines, bodies that return at once. None of them touches the board, the deck or any control,
 * so events that reach them change nothing.
 */
#include "main_window/layout/window1.h"

// The draw and the special games; they do their work as the calling engine is
// built.

void Window1::Timer1_Action(Timer *) {}
void Window1::Speedy_Action(CheckBox *) {}
void Window1::WildNum_Action(CheckBox *) {}
void Window1::Bonanza_Action(CheckBox *) {}
void Window1::SetupBalls_TextChanged(ComboBox *) {}
void Window1::SetupBalls_Open(ComboBox *) {}
void Window1::GetNewNumber_Action(PushButton *) {}
void Window1::Zippy_Action(PushButton *) {}
void Window1::Timer5_Action(Timer *) {}
void Window1::Timer6_Action(Timer *) {}
void Window1::Timer3_Action(Timer *) {}
void Window1::EvenNumbers_Action(CheckBox *) {}
void Window1::OddNumbers_Action(CheckBox *) {}
void Window1::ClickTimer_Action(Timer *) {}
void Window1::ClickMode_Action(CheckBox *) {}
void Window1::Canvas1_MouseUp(Canvas *, int, int) {}
// This is the one handler here that returns a result: true for every press, whatever its position.
bool Window1::Canvas1_MouseDown(Canvas *, int, int) { return true; }
void Window1::Canvas1_MouseEnter(Canvas *) {}
void Window1::Canvas1_MouseExit(Canvas *) {}
void Window1::Skip_Action(CheckBox *) {}
void Window1::FillBoard() {}
void Window1::Initialize() {}
void Window1::GetZippy() {}
void Window1::InitEven() {}
void Window1::InitOdd() {}
void Window1::GetNumber() {}
void Window1::initAll() {}
void Window1::GetNumber1() {}
void Window1::DoNotCall() {}
