#pragma once

#include <QSlider>
#include <functional>

// A horizontal slider. ValueChanged runs whenever the value changes, by the
// user or from code; setting the value it already has runs nothing.
class Slider : public QSlider
{
    Q_OBJECT
public:
    explicit Slider(QWidget *parent = nullptr);

    std::function<void(Slider *)> ValueChanged;
    // The form's settings, without running ValueChanged.
    void setInitialValue(int value);

private:
    bool m_settingFromCode = false;
};
