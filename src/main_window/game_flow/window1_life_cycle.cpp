#include "main_window/window1.h"

#include "core/files/preferences_file.h"
#include "core/game/game_facts.h"
#include "core/game/module1.h"
#include "menus/menubar1.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/slider.h"
#include "platform/speech.h"
#include "platform/timer.h"
#include "resize/didevizuvav.h"

#include <QApplication>
#include <QScreen>

namespace {
bool sameText(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}
} // namespace

void Window1::Event_Open()
{
    DideviZuvav1()->Init(0, 0);
    DideviZuvav1()->CenterWindow();
    Initialize();
    prefModule::loadPrefs();

    MenuBar1::instance()->checkBatchSize(Module1::BatchSize);

    // The controls hold their own ranges: a value they cannot show leaves
    // them at the nearest one they can (the sliders) or at no choice (the
    // quantity box), and their handlers store what they then hold.
    SetupBalls()->setText(Module1::SetUpNumber);
    Slider1()->setValue(Module1::NormalRate);
    Slider2()->setValue(Module1::CalledRate);
    Speed()->setText(QStringLiteral("150"));
    StaticText14()->setText(QStringLiteral("0"));
    NextBall()->setText(QString());
    Dummy()->setFocus();
    MySound()->setValue(Module1::SoundSelected);
    MyBillboard()->setValue(sameText(Module1::BillboardSelected, "True"));
    Bonanza()->setValue(Module1::BonanzaSelected);
    if (isAuto())
        MyAuto()->setValue(true);
    else
        MyManual()->setValue(true);
    ClickMode()->setValue(Module1::ModeIsClick);

    // Blue and Green keep their spelling; any other colour is Black, spelled so.
    if (!sameText(Module1::FontColor, "Blue") && !sameText(Module1::FontColor, "Green"))
        Module1::FontColor = QStringLiteral("Black");
    MenuBar1::instance()->checkFontColor(Module1::FontColor);
    UpdateFont();

    PauseContinue()->setVisible(false);
    GetNewNumber()->setVisible(false);
    Slider1()->setVisible(true);
    Slider2()->setVisible(false);
    update();
    Speech::instance().speak(QStringLiteral("Hello! Let's play Bingo!"), false);
}

void Window1::Event_Close()
{
    closeOtherWindows(this);
    prefModule::savePrefs(MySound()->value());
    QCoreApplication::exit(0);
}

void Window1::showEvent(QShowEvent *event)
{
    Window::showEvent(event);
    // Once in the run: a window built but never shown does not grow.
    if (!m_bloomArmed) {
        m_bloomArmed = true;
        BloomTimer()->setMode(Timer::Single);
    }
}

bool Window1::focusNextPrevChild(bool next)
{
    // Qt hands the focus of a control that is hidden or disabled to the next
    // control in the chain, which may be a drop-down that takes typed text
    // or the speed slider: a stray key would then change what the players
    // see. It goes to the focus sink instead. Tab and Shift+Tab from a
    // usable control go round as usual.
    const QWidget *focus = focusWidget();
    if (focus && focus != Dummy() && (!focus->isVisible() || !focus->isEnabled())) {
        Dummy()->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return Window::focusNextPrevChild(next);
}

QRect Window1::bloomArea(const QRect &available, const QRect &frame, const QRect &content)
{
    return available.adjusted(content.left() - frame.left(), content.top() - frame.top(),
                              content.right() - frame.right(), content.bottom() - frame.bottom());
}

void Window1::BloomTimer_Action(Timer *)
{
    // Where the window system places every window itself (Wayland), the
    // window asks for the whole screen instead.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        showMaximized();
        return;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect content(left(), top(), contentWidth(), contentHeight());
    const QRect area = bloomArea(screen->availableGeometry(), frameGeometry(), content);
    setContentSize(area.width(), area.height());
    setLeft(area.left());
    setTop(area.top());
}

void Window1::Event_Resized()
{
    DideviZuvav1()->SizAll(false, false);
    // The buttons that take turns in one place line up again, also when the
    // pass was held back: Pause Bingo and Get Number over each other on Clear
    // Game's row, Start Game on the mode box's row as wide as Clear Game, and
    // Clear Game under Start Game's left edge.
    PauseContinue()->move(PauseContinue()->x(), ClearGame()->y());
    GetNewNumber()->setGeometry(PauseContinue()->x(), ClearGame()->y(), PauseContinue()->width(),
                                GetNewNumber()->height());
    StartGame()->setGeometry(StartGame()->x(), GroupBox1()->y(), ClearGame()->width(), StartGame()->height());
    ClearGame()->move(StartGame()->x(), ClearGame()->y());
    update();
}

void Window1::Event_Restore()
{
    StartGame()->move(StartGame()->x(), GroupBox1()->y());
    GetNewNumber()->move(GetNewNumber()->x(), ClearGame()->y());
    update();
}

void Window1::UpdateFont()
{
    if (const GameFacts::FontColor *color = GameFacts::fontColor(Module1::FontColor))
        Module1::C = color->rgb;
    const QColor c = QColor::fromRgb(Module1::C);
    for (Label *label : {StaticText1(), StaticText2(), StaticText3(), StaticText4(), StaticText5(), StaticText14(),
                         StaticText16(), NoBalls(), ThisCall(), Speed(), NextBall(), Banner()})
        label->setTextColor(c);
    update();
}
