#pragma once

#include <QAction>
#include <QList>

class QMenu;

// One entry of a menu bar: a menu title, an item or a separator ("-"). It is
// found by its name; choosing it runs the handler bound to that name (see
// MenuHandlers). Shortcuts are given as "Cmd+Shift+P", Cmd standing for Ctrl.
class MenuItem : public QAction
{
    Q_OBJECT
public:
    enum class Kind { Ordinary, ApplicationMenu };

    MenuItem(const QString &name, const QString &caption, const QString &shortcut = QString(),
             Kind kind = Kind::Ordinary, QObject *parent = nullptr);
    ~MenuItem() override;

    QString name() const { return objectName(); }
    Kind kind() const { return m_kind; }
    bool isApplicationMenuItem() const { return m_kind == Kind::ApplicationMenu; }

    bool checked() const { return isChecked(); }
    void setCheckedMark(bool on);

    // A menu: its items, in order.
    void append(MenuItem *item);
    // The item of that name: one of this menu's own (child) or at any depth
    // below them (lookup).
    MenuItem *child(const QString &name) const;
    MenuItem *lookup(const QString &name) const;
    const QList<MenuItem *> &items() const { return m_items; }
    QMenu *menu() const { return m_menu; }

    // The look-up of a menu or a menu bar: the first of `entries` named
    // `name`, or with AnyDepth, the first found searching each entry and then
    // its items before the next entry.
    enum class Depth { Children, AnyDepth };
    static MenuItem *find(const QList<MenuItem *> &entries, const QString &name, Depth depth);

    static QKeySequence keySequence(const QString &shortcut);

private:
    Kind m_kind;
    QMenu *m_menu = nullptr;
    QList<MenuItem *> m_items;
};
