/*
 * Gives a key to the whole program: a QShortcut with application context runs Action from any
 * window. While enabled, an application-wide event filter also takes the key away from whichever
 * control has the focus; setEnabled() installs or removes that filter together with the shortcut's
 * state.
 */
#include "platform/application_shortcut.h"

#include "platform/handler.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

ApplicationShortcut::ApplicationShortcut(const QKeySequence &keys, QWidget *window)
    : QObject(window)
    , m_shortcut(new QShortcut(keys, window))
{
    m_shortcut->setContext(Qt::ApplicationShortcut);
    m_shortcut->setAutoRepeat(false);
    m_shortcut->setEnabled(false);
    connect(m_shortcut, &QShortcut::activated, this, [this] { Handler::run(Action, this); });
}

ApplicationShortcut::~ApplicationShortcut()
{
    delete m_shortcut;
}

bool ApplicationShortcut::isEnabled() const
{
    return m_shortcut->isEnabled();
}

void ApplicationShortcut::setEnabled(bool on)
{
    // The early return keeps installing and removing the filter paired with the shortcut's own
    // state.
    if (on == m_shortcut->isEnabled())
        return;
    m_shortcut->setEnabled(on);
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool ApplicationShortcut::eventFilter(QObject *, QEvent *event)
{
    // A focused control asks first whether it may keep the key for itself; it
    // may not while the shortcut is on.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // Returning true for a matching ShortcutOverride refuses the key to the focused control,
        // so Qt delivers it to the shortcut instead.
        if (QKeySequence(key->keyCombination()) == m_shortcut->key())
            return true;
    }
    return false;
}
