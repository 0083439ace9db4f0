#pragma once

#include "platform/menu_bar.h"

// The main menu bar, shared by the application and the main window: File,
// Edit, Batch Size, Font Color, Maintenance, Check for Update and TVL Help.
class MenuBar1 : public MenuBar
{
    Q_OBJECT
public:
    static MenuBar1 *instance();
    // Releases the single instance (end of the run, tests).
    static void release();

    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    void Untitled6();

    // Checks the Batch Size item of that many sheets and unchecks the other
    // five; false, with no mark changed, for a size the menu does not offer.
    bool checkBatchSize(int sheets);
    // The number of sheets a Batch Size item stands for; 0 for another name.
    static int batchSizeOfItem(const QString &itemName);
    // Checks the Font Color item of that colour (any case) and unchecks the
    // other two; false, with no mark changed, for another text.
    bool checkFontColor(const QString &color);

private:
    MenuBar1();
};
