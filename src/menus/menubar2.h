#pragma once

#include "platform/menu_bar.h"

// The Help window's menu bar: File and Edit.
class MenuBar2 : public MenuBar
{
    Q_OBJECT
public:
    static MenuBar2 *instance();
    static void release();

    void Untitled0();
    void Untitled1();

private:
    MenuBar2();
};
