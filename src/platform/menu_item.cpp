/*
 * Makes each menu entry a QAction named by its item name; a caption of "-" makes a separator.
 * Every trigger goes to MenuHandlers::dispatch under that name. The first appended child creates
 * the submenu, and find walks the tree for lookups.
 */
#include "platform/menu_item.h"

#include "platform/menu_handlers.h"

#include <QMenu>

MenuItem::MenuItem(const QString &name, const QString &caption, const QString &shortcut, Kind kind, QObject *parent)
    : QAction(parent)
    , m_kind(kind)
{
    setObjectName(name);
    if (caption == QLatin1String("-")) {
        setSeparator(true);
    } else {
        setText(caption);
        setShortcut(keySequence(shortcut));
    }
    // Qt flips a checkable action's state before triggered fires; flipping it back leaves the mark
    // unchanged.
    connect(this, &QAction::triggered, this, [this] {
        // A checkable item must not toggle itself: its handler sets the mark.
        if (isCheckable())
            setChecked(!isChecked());
        MenuHandlers::dispatch(this->name());
    });
}

MenuItem::~MenuItem()
{
    // The submenu is made with no parent, so the item deletes it.
    delete m_menu;
}

void MenuItem::setCheckedMark(bool on)
{
    setCheckable(true);
    setChecked(on);
}

void MenuItem::append(MenuItem *item)
{
    if (!m_menu) {
        m_menu = new QMenu(text());
        m_menu->setObjectName(name());
        setMenu(m_menu);
    }
    // Parenting the child to this item deletes it along with the item.
    item->setParent(this);
    m_items.append(item);
    m_menu->addAction(item);
}

MenuItem *MenuItem::child(const QString &name) const
{
    return find(m_items, name, Depth::Children);
}

MenuItem *MenuItem::lookup(const QString &name) const
{
    return find(m_items, name, Depth::AnyDepth);
}

MenuItem *MenuItem::find(const QList<MenuItem *> &entries, const QString &name, Depth depth)
{
    for (MenuItem *entry : entries) {
        // Searches depth-first, each entry before its children, so the first match in order wins.
        if (entry->name() == name)
            return entry;
        if (depth == Depth::AnyDepth)
            if (MenuItem *found = find(entry->m_items, name, depth))
                return found;
    }
    return nullptr;
}

QKeySequence MenuItem::keySequence(const QString &shortcut)
{
    if (shortcut.isEmpty())
        return {};
    QString text = shortcut;
    // For example, "Cmd+S" becomes "Ctrl+S" before parsing.
    text.replace(QLatin1String("Cmd"), QLatin1String("Ctrl"), Qt::CaseInsensitive);
    return QKeySequence(text, QKeySequence::PortableText);
}
