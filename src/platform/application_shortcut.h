#pragma once

#include <QKeySequence>
#include <QObject>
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

    std::function<void(ApplicationShortcut *)> Action;

    QKeySequence keys() const;
    bool isEnabled() const;
    void setEnabled(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QShortcut *m_shortcut;
};
