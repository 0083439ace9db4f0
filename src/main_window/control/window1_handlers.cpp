#include "main_window/layout/window1.h"

// Handlers of the game flow, displays and call back; they do their work as
// those parts of the window are built.

bool Window1::Cover_MouseDown(Rectangle *, int, int) { return true; }
void Window1::StartGame_Action(PushButton *) {}
void Window1::PauseContinue_Action(PushButton *) {}
void Window1::Slider1_ValueChanged(Slider *) {}
void Window1::ComboBox1_Change(ComboBox *) {}
void Window1::ComboBox1_TextChanged(ComboBox *) {}
void Window1::ClearGame_Action(PushButton *) {}
void Window1::GameValue_TextChanged(ComboBox *) {}
void Window1::GameValue_Change(ComboBox *) {}
void Window1::MySound_Action(CheckBox *) {}
void Window1::ComboBox2_TextChanged(ComboBox *) {}
void Window1::ComboBox2_Change(ComboBox *) {}
void Window1::Timer2_Action(Timer *) {}
void Window1::MyManual_Action(RadioButton *) {}
void Window1::MyAuto_Action(RadioButton *) {}
void Window1::Timer4_Action(Timer *) {}
void Window1::CallBack_Action(PushButton *) {}
void Window1::DelayTimer_Action(Timer *) {}
void Window1::Slider2_ValueChanged(Slider *) {}
void Window1::Timer9_Action(Timer *) {}
void Window1::MyBillboard_Action(CheckBox *) {}
void Window1::Timer10_Action(Timer *) {}
void Window1::NNo_Action(CheckBox *) {}
void Window1::clearSpots() {}
void Window1::fillSpots() {}
void Window1::setPattern() {}
