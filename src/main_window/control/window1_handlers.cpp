#include "main_window/layout/window1.h"

// Handlers of Call Back; they do their work as that part of the window is built.

void Window1::CallBack_Action(PushButton *) {}
void Window1::DelayTimer_Action(Timer *) {}
void Window1::Slider2_ValueChanged(Slider *) {}
