#pragma once

#include "platform/control_style.h"
#include "platform/window.h"
#include "resize/didevizuvav.h"
#include "support/manual_clock.h"

#include <QWidget>

// A small window designed at 760 by 540 with its own resize engine. With
// rescaleOnResize its resize handler runs the pass, as the main window's does.
class ResizeTestWindow : public Window
{
public:
    explicit ResizeTestWindow(bool rescaleOnResize = false)
        : engine(new DideviZuvav(this))
        , m_rescaleOnResize(rescaleOnResize)
    {
        setContentSize(760, 540);
    }

    template <typename T>
    T *add(const QString &name, int left, int top, int width, int height, double textSize = 0)
    {
        auto *control = new T(content());
        ControlStyle::setup(control, name);
        control->setGeometry(left, top, width, height);
        if (textSize != 0)
            ControlStyle::setTextSize(control, textSize);
        return control;
    }

    DideviZuvav *engine;
    int resizeHandled = 0;

protected:
    void Event_Resized() override
    {
        ++resizeHandled;
        if (m_rescaleOnResize)
            engine->SizAll(false, false);
    }

private:
    bool m_rescaleOnResize;
};

// Installs a clock that moves only when told, for one test.
class ManualClockScope
{
public:
    ManualClockScope()
    {
        clock.advanceTicks(1000);
        Clock::setInstance(&clock);
    }
    ~ManualClockScope() { Clock::setInstance(nullptr); }
    ManualClock clock;
};
