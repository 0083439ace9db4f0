/*
 * Tests the main window's resize engine. init records each child widget's built geometry and text
 * size, shows the window and advances the manual clock. The tests check the capture and centring
 * at opening, then run single engine passes at chosen content sizes through passAt and compare the
 * results with fixed figures. The last test runs a sequence of sizes ending at 760 by 540 and
 * expects every recorded control back at its built geometry and text size.
 */
#include "core/rescale/rescale_math.h"
#include "main_window/window1.h"
#include "platform/canvas.h"
#include "platform/combo_box.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/push_button.h"
#include "platform/timer.h"
#include "resize_test_window.h"
#include "support/test_environment.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {
// What a widget had as built, kept per widget in m_design as the reference for the tests.
struct Design
{
    QRect geometry;
    double textSize;
};
} // namespace

// The resize engine on the main window: the capture and centring when it
// opens, the pass on every resize, and the board's figures at projector sizes.
class ResizeMainWindowTest : public QObject
{
    Q_OBJECT

    TestEnvironment *m_env = nullptr;
    ManualClockScope *m_clock = nullptr;
    Window1 *m_window = nullptr;
    QHash<QWidget *, Design> m_design;

    DideviZuvav *engine() { return m_window->DideviZuvav1(); }

    // One pass of the engine at this content size, the engine's result alone
    // (the window's own pass on the resize is held back by the throttle).
    void passAt(int w, int h)
    {
        m_window->setContentSize(w, h);
        QCOMPARE(m_window->contentWidth(), w);
        QCOMPARE(m_window->contentHeight(), h);
        m_clock->clock.advanceTicks(2);
        const int before = engine()->passCount();
        engine()->SizAll(false, false);
        // A rise of exactly one shows that SizAll ran one pass and that no other pass ran in
        // between.
        QCOMPARE(engine()->passCount(), before + 1);
    }

    // Only widget children are kept, and only those the engine holds a record for, so the list is
    // a subset of m_design's keys.
    QList<QWidget *> recordedControls()
    {
        QList<QWidget *> list;
        for (QObject *o : m_window->content()->children())
            if (auto *w = qobject_cast<QWidget *>(o); w && engine()->hasRecord(w))
                list.append(w);
        return list;
    }

private slots:
    void init()
    {
        m_env = new TestEnvironment;
        m_clock = new ManualClockScope;
        m_window = Window1::instance();
        // The form as built, before any pass.
        m_design.clear();
        for (QObject *o : m_window->content()->children())
            if (auto *w = qobject_cast<QWidget *>(o))
                m_design.insert(w, {w->geometry(), ControlStyle::textSize(w)});
        m_window->show();
        m_clock->clock.advanceTicks(10);
    }

    void cleanup()
    {
        // Teardown is the reverse of init: window first, then clock, then environment.
        delete Window1::existing();
        delete m_clock;
        delete m_env;
    }

    void openingCapturesTheFormAndCentresTheWindow()
    {
        QVERIFY(engine()->isCaptured());
        QCOMPARE(engine()->designSize(), QSize(760, 540));
        // Every control of the form has its record; the timers are no controls.
        QCOMPARE(recordedControls().size(), m_design.size());
        QCOMPARE(engine()->recordedTextSize(m_window->Digit(0)), 30.0f);
        QCOMPARE(engine()->recordedTextSize(m_window->ComboBox1()), 0.0f);
        QCOMPARE(int(engine()->recordedKind(m_window->ComboBox1())), int(ControlKind::PopupMenu));
        QCOMPARE(int(engine()->recordedKind(m_window->FullPatternList())), int(ControlKind::ListBox));
        QCOMPARE(int(engine()->recordedKind(m_window->Canvas1(0))), int(ControlKind::Canvas));

        // The expected origin comes from the same RescaleMath::centredOrigin, applied to the
        // primary screen and the 760 by 540 design size.
        const QPoint centre = RescaleMath::centredOrigin(QGuiApplication::primaryScreen()->geometry(), QSize(760, 540));
        QCOMPARE(QPoint(m_window->left(), m_window->top()), centre);
    }

    void everyResizeRunsThePass()
    {
        const int before = engine()->passCount();
        m_window->setContentSize(1520, 1080);
        QVERIFY(engine()->passCount() > before);
        // Same figure as the direct pass in theBoardAtTwiceTheDesign, so the window's own pass on
        // a resize reaches that result.
        QCOMPARE(m_window->Digit(0)->geometry(), QRect(120, 20, 90, 104));
    }

    void theBoardAtTwiceTheDesign()
    {
        passAt(1520, 1080);
        Label *digit = m_window->Digit(0);
        QCOMPARE(digit->geometry(), QRect(120, 20, 90, 104));
        // The recorded 30 doubles to 60 at twice the design size.
        QCOMPARE(float(ControlStyle::textSize(digit)), 60.0f);
        ComboBox *combo = m_window->ComboBox1();
        QCOMPARE(combo->geometry(), QRect(60, 784, 380, 40));
        QCOMPARE(float(ControlStyle::textSize(combo)), 16.0f);
        // The hidden lists stay left of the window, their rows twice as high.
        QCOMPARE(m_window->FullPatternList()->x(), -470);
    }

    void theBoardAtFullHd()
    {
        passAt(1920, 1080);
        Label *digit = m_window->Digit(0);
        QCOMPARE(digit->geometry(), QRect(152, 20, 114, 104));
        // Width 1920 widens the digit to 114 but leaves y and height as at 1520 by 1080.
        QCOMPARE(float(ControlStyle::textSize(digit)), 69.23077f);
        for (int i = 0; i < 75; ++i)
            QCOMPARE(float(ControlStyle::textSize(m_window->Digit(i))), 69.23077f);
        QCOMPARE(float(ControlStyle::textSize(m_window->StaticText1())), 69.23077f);
    }

    void comboTextCapAtTheWindowSum()
    {
        // Window sums 1733 and 1734 bracket the point where the combo's text reaches 16: just
        // under, then exactly 16.
        passAt(1000, 733);
        QCOMPARE(float(ControlStyle::textSize(m_window->ComboBox1())), 15.996923f);
        passAt(1000, 734);
        QCOMPARE(float(ControlStyle::textSize(m_window->ComboBox1())), 16.0f);
    }

    void backAtTheDesignSizeAfterAnySequence()
    {
        // One-pixel offsets, 4K and an uneven size before returning to the design, to catch drift
        // that builds up over passes.
        for (const QSize size : {QSize(1920, 1080), QSize(761, 541), QSize(3840, 2160), QSize(1001, 733),
                                 QSize(1440, 900), QSize(760, 540)})
            passAt(size.width(), size.height());
        const PushButton *defaultButton = m_window->defaultButton();
        for (QWidget *w : recordedControls()) {
            const Design d = m_design.value(w);
            const QString name = w->objectName() + QString::number(ControlStyle::index(w));
            // The default button's geometry is left out here; its height is checked against its
            // own table below.
            if (w != defaultButton)
                QVERIFY2(w->geometry() == d.geometry, qPrintable(name));
            // Rectangles, canvases and sliders skip the text check.
            if (engine()->recordedKind(w) == ControlKind::Rectangle || engine()->recordedKind(w) == ControlKind::Canvas
                || engine()->recordedKind(w) == ControlKind::Slider)
                continue;
            // A recorded 0, as the combo box has, is expected back as 12.
            const double expected = d.textSize == 0 ? 12.0 : d.textSize;
            QVERIFY2(ControlStyle::textSize(w) == expected, qPrintable(name));
        }
        if (defaultButton) {
            // The default button takes its height from its own table.
            const QRect g = m_design.value(const_cast<PushButton *>(defaultButton)).geometry;
            QCOMPARE(defaultButton->height(), RescaleMath::defaultButtonHeight(g.height()).height);
        }
    }
};

QTEST_MAIN(ResizeMainWindowTest)
#include "tst_resize_main_window.moc"
