/*
 * Sets up the main window's frame and controls. It attaches the shared menu bar, fixes the content
 * to at least 760 by 540 with no maximize button, and creates the controls in nine steps run in
 * order.
 */
#include "main_window/layout/window1.h"

#include "app/menubar1.h"

// The main window's form. (Being filled in.)

void Window1::Layout()
{
    MenuBar1::instance()->attachTo(this);
    setWindowTitle(QString());
    setContentSize(760, 540);
    setContentMinimumSize(760, 540);
    // A cap of 25000 leaves the window no practical upper size limit.
    setContentMaximumSize(25000, 25000);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

void Window1::CreateControls()
{
    // The constructor runs this after Layout, so the menu bar and size are set before any control
    // is made.
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
    _CreateControls5();
    _CreateControls6();
    _CreateControls7();
    _CreateControls8();
}

void Window1::_CreateControls0() {}
void Window1::_CreateControls1() {}
void Window1::_CreateControls2() {}
void Window1::_CreateControls3() {}
void Window1::_CreateControls4() {}
void Window1::_CreateControls5() {}
void Window1::_CreateControls6() {}
void Window1::_CreateControls7() {}
void Window1::_CreateControls8() {}
void Window1::createBoardPair(int) {}
