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
    MenuItem *child(const QString &name) const;
    MenuItem *lookup(const QString &name) const;
    const QList<MenuItem *> &items() const { return m_items; }
    QMenu *menu() const { return m_menu; }

    static QKeySequence keySequence(const QString &shortcut);

private:
    Kind m_kind;
    QMenu *m_menu = nullptr;
    QList<MenuItem *> m_items;
};
