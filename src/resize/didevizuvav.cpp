#include "resize/didevizuvav.h"

#include "platform/window.h"

DideviZuvav::DideviZuvav(Window *window)
    : QObject(window)
    , m_window(window)
{
}

void DideviZuvav::Init(int, int) {}
void DideviZuvav::CenterWindow() {}
void DideviZuvav::SizAll(bool, bool) {}
