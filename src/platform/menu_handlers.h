#pragma once

#include <QString>
#include <functional>

class QWidget;

// Menu commands are bound by item name. A window may bind a name for itself;
// while that window is active its handler runs, otherwise the application's.
class MenuHandlers
{
public:
    using Handler = std::function<bool()>;

    static void addApplicationHandler(const QString &name, const Handler &handler);
    static void addWindowHandler(QWidget *window, const QString &name, Handler handler);
    // Runs the handler of that name; false when none is bound.
    static bool dispatch(const QString &name);
    static void clear();
};
