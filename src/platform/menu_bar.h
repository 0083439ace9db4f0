#pragma once

#include <QList>
#include <QObject>

class MenuItem;
class QMainWindow;
class QMenuBar;

// A menu bar built in code: an ordered list of menus, each a MenuItem holding
// its items. One bar can serve the application and a window at once: a check
// mark set through either is the same mark.
class MenuBar : public QObject
{
    Q_OBJECT
public:
    explicit MenuBar(QObject *parent = nullptr);
    ~MenuBar() override;

    void append(MenuItem *menu);
    MenuItem *child(const QString &name) const;
    // The entry of that name at any depth.
    MenuItem *lookup(const QString &name) const;
    const QList<MenuItem *> &menus() const { return m_menus; }

    // Shows the bar's menus in the window's menu bar.
    void attachTo(QMainWindow *window);

private:
    QList<MenuItem *> m_menus;
};
