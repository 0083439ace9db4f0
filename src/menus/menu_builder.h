#pragma once

#include "platform/menu_item.h"

class MenuBar;

// Builds the menus of a bar from rows of name, caption and shortcut. On Linux
// the File menus also offer Quit (Ctrl+Q), which the desktop does not add.
class MenuBuilder
{
public:
    struct Entry
    {
        const char *name;
        const char *caption;
        const char *shortcut;
        MenuItem::Kind kind = MenuItem::Kind::Ordinary;
    };

    // Appends the menu (the first entry) with its items (the others) to the bar.
    static void addMenu(MenuBar *bar, std::initializer_list<Entry> entries);

    static constexpr const char *QuitItemName = "FileQuit";
};
