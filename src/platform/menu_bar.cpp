/*
 * Holds the bar's top-level menus in order and deletes them when the bar goes. Lookups by name go
 * through MenuItem::find, and attachTo builds a new Qt menu bar from the menus.
 */
#include "platform/menu_bar.h"

#include "platform/menu_item.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

MenuBar::MenuBar(QObject *parent)
    : QObject(parent)
{
}

MenuBar::~MenuBar()
{
    qDeleteAll(m_menus);
}

void MenuBar::append(MenuItem *menu)
{
    m_menus.append(menu);
}

MenuItem *MenuBar::child(const QString &name) const
{
    return MenuItem::find(m_menus, name, MenuItem::Depth::Children);
}

MenuItem *MenuBar::lookup(const QString &name) const
{
    return MenuItem::find(m_menus, name, MenuItem::Depth::AnyDepth);
}

void MenuBar::attachTo(QMainWindow *window)
{
    auto *bar = new QMenuBar(window);
    // Keeps the bar inside the window rather than in a platform-wide bar.
    bar->setNativeMenuBar(false);
    for (MenuItem *menu : m_menus) {
        // An entry with no submenu goes on the bar as a plain action.
        if (menu->menu())
            bar->addMenu(menu->menu());
        else
            bar->addAction(menu);
    }
    window->setMenuBar(bar);
}
