#pragma once

#include <QObject>
#include <QString>

class Window;

// The resize engine: records the design geometry and text sizes of every
// control of its window, centres the window, and rescales every control to
// the window's size. (Placeholder until the engine is built.)
class DideviZuvav : public QObject
{
    Q_OBJECT
public:
    explicit DideviZuvav(Window *window);

    QString Ignore;
    QString KeepRatios;
    QString NoContentResizes;
    bool StretchWindowBackdrop = false;

    void Init(int designWidth = 0, int designHeight = 0);
    void CenterWindow();
    void SizAll(bool allNoContent = false, bool allKeepRatios = false);

private:
    Window *m_window;
};
