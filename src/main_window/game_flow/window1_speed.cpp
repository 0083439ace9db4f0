#include "main_window/window1.h"

#include "core/game/calling_rate.h"
#include "core/game/module1.h"
#include "platform/check_box.h"
#include "platform/label.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/slider.h"
#include "platform/timer.h"

// Calling mode and speed: Auto or Manual, and one slider that stands for the
// normal or the Speedy rate as the Speedy box says.

bool Window1::isAuto()
{
    return Module1::Mode.compare(QLatin1String("Auto"), Qt::CaseInsensitive) == 0;
}

bool Window1::isManual()
{
    return Module1::Mode.compare(QLatin1String("Manual"), Qt::CaseInsensitive) == 0;
}

void Window1::showRate(bool setPeriod, RateReadOut readOut)
{
    const bool speedy = Speedy()->value();
    const int &stored = speedy ? Module1::SpeedyRate : Module1::NormalRate;
    // Runs Slider1_ValueChanged when the value changes, which stores what the
    // slider now holds; a rate the slider cannot hold stays stored otherwise.
    Slider1()->setValue(stored);
    Speed()->setText(QString::number(readOut == RateReadOut::StoredRate ? stored : Slider1()->value()));
    if (setPeriod)
        Timer1()->setPeriod(CallingRate::period(Slider1()->value(), speedy));
}

void Window1::Slider1_ValueChanged(Slider *)
{
    const bool speedy = Speedy()->value();
    const int value = Slider1()->value();
    (speedy ? Module1::SpeedyRate : Module1::NormalRate) = value;
    Speed()->setText(QString::number(value));
    Timer1()->setPeriod(CallingRate::period(value, speedy));
}

void Window1::MyManual_Action(RadioButton *)
{
    Module1::Mode = QStringLiteral("Manual");
    PauseContinue()->setVisible(false);
    if (StartGame()->isEnabled()) {
        GetNewNumber()->setVisible(false);
    } else {
        GetNewNumber()->setVisible(true);
        GetNewNumber()->setDefaultButton(true);
    }
    PauseContinue()->setDefaultButton(false);
    Slider1()->setEnabled(false);
    Speed()->setEnabled(false);
    showRate(false, RateReadOut::StoredRate);
}

void Window1::MyAuto_Action(RadioButton *)
{
    Module1::Mode = QStringLiteral("Auto");
    GetNewNumber()->setVisible(false);
    GetNewNumber()->setDefaultButton(false);
    if (StartGame()->isEnabled()) {
        PauseContinue()->setVisible(false);
        GetNewNumber()->setVisible(false);
    } else {
        PauseContinue()->setVisible(true);
        PauseContinue()->setDefaultButton(true);
    }
    Speed()->setEnabled(true);
    // During an armed set-up the slider stays disabled.
    if (!Bonanza()->value())
        Slider1()->setEnabled(true);
    showRate(true, RateReadOut::StoredRate);
}
