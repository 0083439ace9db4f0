/*
 * Adds one menu to a bar: the first entry becomes the menu itself and each entry after it becomes
 * an item of that menu.
 */
#include "menus/menu_builder.h"

#include "platform/menu_bar.h"

void MenuBuilder::addMenu(MenuBar *bar, std::initializer_list<Entry> entries)
{
    auto it = entries.begin();
    auto make = [](const Entry &e) {
        return new MenuItem(QString::fromLatin1(e.name), QString::fromLatin1(e.caption),
                            QString::fromLatin1(e.shortcut), e.kind);
    };
    // The list must not be empty, because its first entry is read without a check.
    MenuItem *menu = make(*it);
    bar->append(menu);
    for (++it; it != entries.end(); ++it)
        bar->child(menu->name())->append(make(*it));
}
