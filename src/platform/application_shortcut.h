#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <functional>

class QShortcut;
class QWidget;

// A key of the whole program: it acts in whichever of the program's windows
// is in front, also where a text field has the keyboard focus and would
// otherwise use the key itself (Ctrl+Z, its undo). Off until enabled; while
// off, the key goes where it would go without it.
class ApplicationShortcut : public QObject
{
    Q_OBJECT
public:
    ApplicationShortcut(const QKeySequence &keys, QWidget *window);
    ~ApplicationShortcut() override;

    std::function<void(ApplicationShortcut *)> Action;

    bool isEnabled() const;
    void setEnabled(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QShortcut> m_shortcut; // a child of the window
};
