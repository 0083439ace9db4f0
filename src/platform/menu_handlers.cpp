/*
 * Holds menu command handlers by item name: application-wide ones in a hash and per-window ones in
 * a list, both static for the program's life. dispatch tries a handler bound for the active window
 * first, then the application's handler, then a standard editing command on the focused control.
 * It returns what that handler returns.
 */
#include "platform/menu_handlers.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

namespace {
struct WindowHandler
{
    // Turns null once the window is destroyed, so dispatch can drop the entry.
    QPointer<QWidget> window;
    QString name;
    MenuHandlers::Handler handler;
};

QHash<QString, MenuHandlers::Handler> &applicationHandlers()
{
    static QHash<QString, MenuHandlers::Handler> handlers;
    return handlers;
}

QList<WindowHandler> &windowHandlers()
{
    static QList<WindowHandler> handlers;
    return handlers;
}
// The editing commands that no handler takes act on the control with the
// keyboard focus, as its own shortcuts would.
bool standardEdit(const QString &name)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    // Each name maps to a slot invoked by its name on the focused widget; invokeMethod returns
    // false when the widget has no such slot.
    static const QHash<QString, const char *> commands{{QStringLiteral("EditUndo"), "undo"},
                                                       {QStringLiteral("EditCut"), "cut"},
                                                       {QStringLiteral("EditCopy"), "copy"},
                                                       {QStringLiteral("EditPaste"), "paste"},
                                                       {QStringLiteral("EditSelectAll"), "selectAll"}};
    // EditClear has no shared slot, so only line edits and text edits take it.
    if (name == QLatin1String("EditClear")) {
        if (auto *line = qobject_cast<QLineEdit *>(focus)) {
            // Deletes the selection, or the character right of the cursor when nothing is
            // selected.
            line->del();
            return true;
        }
        if (auto *text = qobject_cast<QTextEdit *>(focus)) {
            text->textCursor().removeSelectedText();
            return true;
        }
        return false;
    }
    const auto command = commands.constFind(name);
    if (command == commands.constEnd())
        return false;
    return QMetaObject::invokeMethod(focus, *command);
}
} // namespace

void MenuHandlers::addApplicationHandler(const QString &name, const Handler &handler)
{
    // Binding a name again replaces the earlier application handler.
    applicationHandlers().insert(name, handler);
}

void MenuHandlers::addWindowHandler(QWidget *window, const QString &name, Handler handler)
{
    // Duplicates are kept; dispatch runs the first match, so the earliest binding for a window and
    // name wins.
    windowHandlers().append({window, name, std::move(handler)});
}

bool MenuHandlers::dispatch(const QString &name)
{
    auto &list = windowHandlers();
    // Stale entries are pruned on every dispatch, before matching.
    list.removeIf([](const WindowHandler &h) { return h.window.isNull(); });
    if (QWidget *active = QApplication::activeWindow()) {
        for (const WindowHandler &h : list)
            if (h.window == active && h.name == name)
                return h.handler();
    }
    const auto it = applicationHandlers().constFind(name);
    if (it == applicationHandlers().constEnd())
        return standardEdit(name);
    return (*it)();
}

void MenuHandlers::clear()
{
    applicationHandlers().clear();
    windowHandlers().clear();
}
