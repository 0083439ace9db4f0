/*
 * setInitialValue raises a flag while it sets the value, so the valueChanged handler skips
 * ValueChanged for that one change.
 */
#include "platform/slider.h"

#include "platform/handler.h"

Slider::Slider(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    setTracking(true);
    setTickPosition(QSlider::NoTicks);
    connect(this, &QSlider::valueChanged, this, [this] {
        if (!m_settingFromCode)
            Handler::run(ValueChanged, this);
    });
}

void Slider::setInitialValue(int value)
{
    m_settingFromCode = true;
    setValue(value);
    m_settingFromCode = false;
}
