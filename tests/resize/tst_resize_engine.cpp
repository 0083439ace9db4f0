/*
 * Tests the DideviZuvav resize engine on small ResizeTestWindow windows designed at 760 by 540,
 * each test with its own ManualClock, so that time moves only when advanceTicks is called. A test
 * adds controls with ResizeTestWindow::add and captures them with Init. passAt then sets a content
 * size, steps past the throttle, calls SizAll and asserts that exactly one pass ran. Positions and
 * sizes scale with each axis's ratio to the design. Text sizes scale with the sum of width and
 * height over 1300 (760 + 540), so 1920 by 1080 gives 3000 / 1300 times the recorded size, and
 * some control kinds are capped. The Ignore, KeepRatios and NoContentResizes name lists, together
 * with SizAll's two flags, switch parts of that treatment off.
 */
#include "core/rescale/rescale_math.h"
#include "platform/backdrop.h"
#include "platform/canvas.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/line.h"
#include "platform/list_box.h"
#include "platform/progress_wheel.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/rectangle.h"
#include "platform/segmented_control.h"
#include "platform/slider.h"
#include "platform/timer.h"
#include "resize/rescale/list_row_height.h"
#include "resize_test_window.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextEdit>

namespace {
// Returns a float so that QCOMPARE against float literals such as 47.53846f uses Qt's fuzzy float
// comparison.
float textSizeOf(const QWidget *w)
{
    return float(ControlStyle::textSize(w));
}

// Only the size of the picture is ever checked; the red fill just makes the pixmap non-null.
QPixmap filled(int w, int h)
{
    QPixmap p(w, h);
    p.fill(Qt::red);
    return p;
}

// The pixel sizes of a text area's first character and of the one at `second`.
QList<int> runSizes(QTextEdit *area, int second = 6)
{
    QList<int> sizes;
    for (int position : {0, second}) {
        QTextCursor c(area->document());
        // A cursor's charFormat is that of the character before it, so stepping one past
        // `position` reads the character at `position`; the first run is read at 1 and, by
        // default, the second at 7.
        c.setPosition(position + 1);
        // The pixel size is 0 when the format sets none.
        sizes << c.charFormat().intProperty(QTextFormat::FontPixelSize);
    }
    return sizes;
}
} // namespace

// The resize engine on small windows of its own: the capture, each control
// kind's treatment, the name lists, the throttle with its trailing pass, the
// centring and the two width animations.
class ResizeEngineTest : public QObject
{
    Q_OBJECT

    ManualClockScope *m_clock = nullptr;
    // The window under test; it is rebuilt by newWindow and deleted in cleanup.
    ResizeTestWindow *m_window = nullptr;

    ManualClock &clock() { return m_clock->clock; }
    DideviZuvav *engine() { return m_window->engine; }

    // The old window is deleted first, so its engine and controls never outlive the replacement.
    void newWindow(bool rescaleOnResize = false)
    {
        delete m_window;
        m_window = new ResizeTestWindow(rescaleOnResize);
        m_window->openWindow();
        m_window->show();
    }

    // One pass at the given content size, past the throttle.
    void passAt(int w, int h, bool allNoContent = false, bool allKeepRatios = false)
    {
        // The content size must take exactly; every expected geometry assumes these numbers.
        m_window->setContentSize(w, h);
        QCOMPARE(m_window->contentWidth(), w);
        QCOMPARE(m_window->contentHeight(), h);
        // Ten ticks clear both waits that the throttle tests show, ten after a capture and two
        // after a pass.
        clock().advanceTicks(10);
        // Exactly one pass must run, so a pass turned away fails here instead of leaving old
        // geometry to be compared.
        const int before = engine()->passCount();
        engine()->SizAll(allNoContent, allKeepRatios);
        QCOMPARE(engine()->passCount(), before + 1);
    }

    // Captures the window at its own size (0 by 0 takes the window's) and then lets the capture's
    // throttle run out.
    void capture()
    {
        engine()->Init(0, 0);
        clock().advanceTicks(10);
    }

private slots:
    void init()
    {
        // The clock is installed before the window is built, so the new engine reads the manual
        // clock from its first use.
        m_clock = new ManualClockScope;
        newWindow();
    }

    void cleanup()
    {
        // The window goes before the clock scope, which then uninstalls the clock.
        delete m_window;
        m_window = nullptr;
        delete m_clock;
        m_clock = nullptr;
    }

    // --- Capture -------------------------------------------------------------

    void captureClassifiesEveryControlOnce()
    {
        ResizeTestWindow &w = *m_window;
        // A QLabel counts as an image well only because it has a picture at capture time; see the
        // check at the end of this test.
        auto *wellLabel = w.add<QLabel>(QStringLiteral("Well"), 0, 0, 10, 10);
        wellLabel->setPixmap(filled(4, 4));
        auto *separator = w.add<QFrame>(QStringLiteral("Sep"), 0, 0, 10, 2);
        separator->setFrameShape(QFrame::HLine);
        auto *shape = w.add<QFrame>(QStringLiteral("Box"), 0, 0, 10, 10);
        shape->setFrameShape(QFrame::Box);
        auto *plainCombo = w.add<QComboBox>(QStringLiteral("Popup"), 0, 0, 10, 10);
        auto *plainArea = w.add<QPlainTextEdit>(QStringLiteral("Plain"), 0, 0, 10, 10);

        // Every kind the engine tells apart. Both QComboBox and ComboBox record as PopupMenu, both
        // QTextEdit and QPlainTextEdit as TextArea, a QFrame as Separator or Shape by its frame
        // shape, and a bare QWidget as Other.
        const QList<QPair<QWidget *, ControlKind>> expected{
            {w.add<Rectangle>(QStringLiteral("R"), 0, 0, 10, 10), ControlKind::Rectangle},
            {w.add<QTabWidget>(QStringLiteral("Tabs"), 0, 0, 10, 10), ControlKind::TabPanel},
            {w.add<PushButton>(QStringLiteral("B"), 0, 0, 10, 10), ControlKind::PushButton},
            {w.add<QProgressBar>(QStringLiteral("P"), 0, 0, 10, 10), ControlKind::ProgressBar},
            {wellLabel, ControlKind::ImageWell},
            {w.add<Line>(QStringLiteral("L"), 0, 0, 10, 10), ControlKind::Line},
            {w.add<Slider>(QStringLiteral("S"), 0, 0, 10, 10), ControlKind::Slider},
            {w.add<QScrollBar>(QStringLiteral("SB"), 0, 0, 10, 10), ControlKind::ScrollBar},
            {separator, ControlKind::Separator},
            {w.add<ProgressWheel>(QStringLiteral("PW"), 0, 0, 10, 10), ControlKind::ProgressWheel},
            {w.add<QTextBrowser>(QStringLiteral("Html"), 0, 0, 10, 10), ControlKind::HtmlViewer},
            {w.add<GroupBox>(QStringLiteral("G"), 0, 0, 10, 10), ControlKind::GroupBox},
            {w.add<QStackedWidget>(QStringLiteral("Pages"), 0, 0, 10, 10), ControlKind::PagePanel},
            {w.add<Canvas>(QStringLiteral("C"), 0, 0, 10, 10), ControlKind::Canvas},
            {w.add<SegmentedControl>(QStringLiteral("Seg"), 0, 0, 10, 10), ControlKind::SegmentedControl},
            {w.add<Label>(QStringLiteral("Lab"), 0, 0, 10, 10), ControlKind::Label},
            {w.add<CheckBox>(QStringLiteral("CB"), 0, 0, 10, 10), ControlKind::CheckBox},
            {w.add<RadioButton>(QStringLiteral("RB"), 0, 0, 10, 10), ControlKind::RadioButton},
            {w.add<QLineEdit>(QStringLiteral("TF"), 0, 0, 10, 10), ControlKind::TextField},
            {w.add<ComboBox>(QStringLiteral("Combo"), 0, 0, 10, 10), ControlKind::PopupMenu},
            {plainCombo, ControlKind::PopupMenu},
            {w.add<ListBox>(QStringLiteral("List"), 0, 0, 10, 10), ControlKind::ListBox},
            {w.add<QTextEdit>(QStringLiteral("Area"), 0, 0, 10, 10), ControlKind::TextArea},
            {plainArea, ControlKind::TextArea},
            {shape, ControlKind::Shape},
            {w.add<QWidget>(QStringLiteral("Plain"), 0, 0, 10, 10), ControlKind::Other},
        };
        engine()->Init(0, 0);
        for (const auto &[control, kind] : expected) {
            QVERIFY2(engine()->hasRecord(control), qPrintable(control->objectName()));
            QCOMPARE(int(engine()->recordedKind(control)), int(kind));
        }
        // With Init(0, 0) the design size is the window's content size.
        QCOMPARE(engine()->designSize(), QSize(760, 540));

        // Classified once: a picture taken away later leaves it an image well.
        wellLabel->setPixmap(QPixmap());
        // Kinds are decided at capture and not rechecked at later passes.
        QCOMPARE(int(engine()->recordedKind(wellLabel)), int(ControlKind::ImageWell));
    }

    void captureRecordsTheFormsTextSizes()
    {
        auto *sized = m_window->add<Label>(QStringLiteral("Sized"), 0, 0, 45, 52, 30);
        auto *unsized = m_window->add<Label>(QStringLiteral("Unsized"), 0, 0, 45, 52);
        auto *fraction = m_window->add<CheckBox>(QStringLiteral("Fraction"), 0, 0, 45, 52, 12.5);
        auto *rect = m_window->add<Rectangle>(QStringLiteral("Rect"), 0, 0, 45, 52, 14);
        engine()->Init(0, 0);
        QCOMPARE(engine()->recordedTextSize(sized), 30.0f);
        QCOMPARE(engine()->recordedTextSize(unsized), 0.0f);
        QCOMPARE(engine()->recordedTextSize(fraction), 12.5f);
        QCOMPARE(engine()->recordedTextSize(rect), 0.0f); // no text size of its own

        // Later passes set scaled sizes; the design stays as recorded.
        clock().advanceTicks(10);
        // 1520 + 1080 = 2600, twice 1300, so the recorded 30 becomes 60.
        passAt(1520, 1080);
        QCOMPARE(textSizeOf(sized), 60.0f);
        QCOMPARE(engine()->recordedTextSize(sized), 30.0f);
        passAt(760, 540);
        QCOMPARE(textSizeOf(sized), 30.0f);
        // A label with no size of its own is treated as 12 at the design size.
        QCOMPARE(textSizeOf(unsized), 12.0f);
    }

    void designSizes_data()
    {
        QTest::addColumn<int>("dw");
        QTest::addColumn<int>("dh");
        QTest::addColumn<QSize>("design");
        QTest::newRow("0 by 0 takes the window's") << 0 << 0 << QSize(760, 540);
        // A width and height summing to 0 fall back to the window's size, like 0 by 0.
        QTest::newRow("a sum of 0 takes the window's") << 800 << -800 << QSize(760, 540);
        QTest::newRow("800 by 0 is kept") << 800 << 0 << QSize(800, 0);
        QTest::newRow("another size") << 380 << 270 << QSize(380, 270);
    }
    void designSizes()
    {
        QFETCH(int, dw);
        QFETCH(int, dh);
        QFETCH(QSize, design);
        auto *r = m_window->add<Rectangle>(QStringLiteral("R"), 10, 20, 100, 50);
        // Init asks for a pass of its own, which the throttle turns away; when the design differs
        // from the window, a trailing pass is left waiting.
        engine()->Init(dw, dh);
        QCOMPARE(engine()->designSize(), design);
        // The pass the capture asks for falls within the capture's 10 ticks:
        // it is turned away, and the trailing pass brings the controls to size.
        QCOMPARE(engine()->passCount(), 0);
        // No trailing pass is left when the design equals the window's 760 by 540.
        QCOMPARE(engine()->trailingTimer()->isRunning(), design != QSize(760, 540));
        clock().advanceTicks(10);
        engine()->trailingTimer()->fire();
        if (design == QSize(380, 270))
            QCOMPARE(r->geometry(), QRect(20, 40, 200, 100));
        if (design == QSize(800, 0)) {
            // No division by the design height: that axis keeps its design.
            QCOMPARE(r->geometry(), QRect(10, 20, 95, 50));
            passAt(1600, 1080);
            // At 1600 wide the horizontal factor is 2, and the vertical axis still keeps its
            // design.
            QCOMPARE(r->geometry(), QRect(20, 20, 200, 50));
        }
    }

    void controlsAddedOrDeletedAfterTheCapture()
    {
        auto *kept = m_window->add<Rectangle>(QStringLiteral("Kept"), 10, 20, 100, 50);
        auto *deleted = m_window->add<Rectangle>(QStringLiteral("Deleted"), 10, 20, 100, 50);
        capture();
        auto *added = m_window->add<Rectangle>(QStringLiteral("Added"), 10, 20, 100, 50);
        delete deleted;
        passAt(1520, 1080);
        QCOMPARE(kept->geometry(), QRect(20, 40, 200, 100));
        // A control added after the capture has no record and is left where it is; a deleted one
        // is simply gone, with no crash at the next pass.
        QCOMPARE(added->geometry(), QRect(10, 20, 100, 50));
        QVERIFY(!engine()->hasRecord(added));

        // A new capture takes the window as it stands.
        engine()->Init(0, 0);
        QVERIFY(engine()->hasRecord(added));
        // Recapturing at 1520 by 1080 makes that the new design size, so later passes scale from
        // there.
        QCOMPARE(engine()->designSize(), QSize(1520, 1080));
    }

    // --- Common geometry -------------------------------------------------------

    void commonGeometry_data()
    {
        // clang-format off
        QTest::addColumn<QRect>("design");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("keepRatios");
        QTest::addColumn<QRect>("expected");
        // Positions scale with each axis. Plain sizes do the same, while kept ratios scale both
        // sides by one factor, as 100 by 50 becoming 70 by 35 at 380 by 1080 shows.
        const QRect r(10, 20, 100, 50);
        QTest::newRow("design size") << r << QSize(760, 540) << false << r;
        QTest::newRow("wider") << r << QSize(1520, 540) << false << QRect(20, 20, 200, 50);
        QTest::newRow("wider, kept ratio") << r << QSize(1520, 540) << true << QRect(20, 20, 100, 50);
        QTest::newRow("twice") << r << QSize(1520, 1080) << false << QRect(20, 40, 200, 100);
        QTest::newRow("twice, kept ratio") << r << QSize(1520, 1080) << true << QRect(20, 40, 200, 100);
        QTest::newRow("taller, kept ratio") << r << QSize(380, 1080) << true << QRect(5, 40, 70, 35);
        QTest::newRow("rounded, not cut") << QRect(63, 0, 45, 52) << QSize(1520, 1080) << false
                                          << QRect(126, 0, 90, 104);
        QTest::newRow("slider at design") << QRect(505, 360, 195, 19) << QSize(760, 540) << false
                                          << QRect(505, 360, 195, 19);
        QTest::newRow("slider at twice") << QRect(505, 360, 195, 19) << QSize(1520, 1080) << true
                                         << QRect(1010, 720, 390, 38);
        // Negative positions scale too: x -235 at twice the width becomes -470.
        QTest::newRow("left of the window") << QRect(-235, 0, 10, 10) << QSize(1520, 540) << false
                                            << QRect(-470, 0, 20, 10);
        // clang-format on
    }
    void commonGeometry()
    {
        QFETCH(QRect, design);
        QFETCH(QSize, window);
        QFETCH(bool, keepRatios);
        QFETCH(QRect, expected);
        // A rectangle, a hidden slider and a plain widget must all land on the same rectangle.
        auto *rect =
            m_window->add<Rectangle>(QStringLiteral("R"), design.x(), design.y(), design.width(), design.height());
        auto *slider =
            m_window->add<Slider>(QStringLiteral("S"), design.x(), design.y(), design.width(), design.height());
        slider->setVisible(false); // hidden controls follow all the same
        auto *other =
            m_window->add<QWidget>(QStringLiteral("W"), design.x(), design.y(), design.width(), design.height());
        capture();
        passAt(window.width(), window.height(), false, keepRatios);
        QCOMPARE(rect->geometry(), expected);
        QCOMPARE(slider->geometry(), expected);
        QCOMPARE(other->geometry(), expected);
    }

    void backAtTheDesignSizeEverythingIsAsDesigned()
    {
        auto *label = m_window->add<Label>(QStringLiteral("Digit"), 63, 10, 45, 52, 30);
        auto *combo = m_window->add<ComboBox>(QStringLiteral("Combo"), 30, 392, 190, 20);
        auto *button = m_window->add<PushButton>(QStringLiteral("Button"), 407, 471, 129, 27, 13);
        capture();
        // Odd sizes and extreme ones come first, then the design size; each pass works from the
        // recorded design, so no rounding builds up and the last pass restores every number
        // exactly.
        for (const QSize size : {QSize(1920, 1080), QSize(1001, 613), QSize(300, 200), QSize(3840, 2160),
                                 QSize(777, 555), QSize(760, 540)})
            passAt(size.width(), size.height());
        QCOMPARE(label->geometry(), QRect(63, 10, 45, 52));
        QCOMPARE(textSizeOf(label), 30.0f);
        QCOMPARE(combo->geometry(), QRect(30, 392, 190, 20));
        // The combo box had no size of its own, so it returns to the default 12.
        QCOMPARE(textSizeOf(combo), 12.0f);
        QCOMPARE(button->geometry(), QRect(407, 471, 129, 27));
        QCOMPARE(textSizeOf(button), 13.0f);
    }

    // --- Text sizes -------------------------------------------------------------

    void textSizes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("recorded");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<float>("expected");
        const QSize big(1920, 1080);
        QTest::newRow("label") << "label" << 30.0 << big << 69.23077f;
        QTest::newRow("label at 1520x540") << "label" << 30.0 << QSize(1520, 540) << 47.53846f;
        QTest::newRow("label without a size") << "label" << 0.0 << QSize(760, 540) << 12.0f;
        QTest::newRow("label smaller") << "label" << 30.0 << QSize(380, 270) << 15.0f;
        QTest::newRow("check box") << "check" << 13.0 << QSize(1140, 810) << 19.5f;
        QTest::newRow("radio button") << "radio" << 12.0 << big << 27.692308f;
        QTest::newRow("group box") << "group" << 0.0 << QSize(1520, 1080) << 24.0f;
        QTest::newRow("text field") << "field" << 11.0 << QSize(1140, 810) << 16.5f;
        // Tab panels never go above 18, even from a recorded 30 at the design size.
        QTest::newRow("tab panel capped") << "tabs" << 0.0 << big << 18.0f;
        QTest::newRow("tab panel capped at design") << "tabs" << 30.0 << QSize(760, 540) << 18.0f;
        QTest::newRow("tab panel below the cap") << "tabs" << 13.0 << QSize(760, 540) << 13.0f;
        QTest::newRow("combo box capped") << "combo" << 0.0 << QSize(1520, 1080) << 16.0f;
        // 1733 / 1300 × 12 is 15.9969, just under the combo box cap of 16; 1734 gives 16.0055,
        // which is capped to 16.
        QTest::newRow("combo box at sum 1733") << "combo" << 0.0 << QSize(1000, 733) << 15.996923f;
        QTest::newRow("combo box at sum 1734") << "combo" << 0.0 << QSize(1000, 734) << 16.0f;
        QTest::newRow("pop-up menu capped") << "popup" << 20.0 << QSize(760, 540) << 16.0f;
        QTest::newRow("list box not capped") << "list" << 0.0 << QSize(1520, 1080) << 24.0f;
        // List boxes have no cap: 1540 / 1300 × 12 is 14.2154.
        QTest::newRow("list box fraction") << "list" << 0.0 << QSize(1000, 540) << 14.215385f;
        QTest::newRow("push button") << "button" << 13.0 << QSize(1140, 810) << 19.5f;
        QTest::newRow("text area") << "area" << 11.0 << QSize(1140, 810) << 16.5f;
    }
    void textSizes()
    {
        QFETCH(QString, kind);
        QFETCH(double, recorded);
        QFETCH(QSize, window);
        QFETCH(float, expected);
        ResizeTestWindow &w = *m_window;
        const QRect g(30, 392, 190, 20);
        QWidget *control = nullptr;
        if (kind == "label")
            control = w.add<Label>("X", g.x(), g.y(), g.width(), g.height(), recorded);
        else if (kind == "check")
            control = w.add<CheckBox>("X", g.x(), g.y(), g.width(), g.height(), recorded);
        else if (kind == "radio")
            control = w.add<RadioButton>("X", g.x(), g.y(), g.width(), g.height(), recorded);
        else if (kind == "group")
            control = w.add<GroupBox>("X", g.x(), g.y(), g.width(), g.height(), recorded);
        else if (kind == "field")
            control = w.add<QLineEdit>("X", g.x(), g.y(), g.width(), g.height(), recorded);
        else if (kind == "tabs")
            control = w.add<QTabWidget>("X", g.x(), g.y(), g.width(), g.height(), recorded);
        else if (kind == "combo")
            control = w.add<ComboBox>("X", g.x(), g.y(), g.width(), g.height(), recorded);
        else if (kind == "popup")
            control = w.add<QComboBox>("X", g.x(), g.y(), g.width(), g.height(), recorded);
        else if (kind == "list")
            control = w.add<ListBox>("X", g.x(), g.y(), g.width(), g.height(), recorded);
        else if (kind == "button")
            control = w.add<PushButton>("X", g.x(), g.y(), g.width(), g.height(), recorded);
        else if (kind == "area")
            control = w.add<QPlainTextEdit>("X", g.x(), g.y(), g.width(), g.height(), recorded);
        // Fails on an unknown kind in the data rather than dereferencing a null control.
        QVERIFY(control);
        capture();
        passAt(window.width(), window.height());
        QCOMPARE(textSizeOf(control), expected);

        // Kept ratios change the size only; no content keeps the text as it is.
        passAt(window.width(), window.height(), false, true);
        QCOMPARE(textSizeOf(control), expected);
        // A pass at another size with allNoContent must leave the text size from the passes
        // before.
        passAt(1300, 1300, true, false);
        QCOMPARE(textSizeOf(control), expected);
    }

    void comboBoxOfTheMainWindow()
    {
        auto *combo = m_window->add<ComboBox>(QStringLiteral("ComboBox1"), 30, 392, 190, 20);
        capture();
        passAt(1520, 1080);
        // At twice the design, geometry doubles, but the text stops at the combo box cap of 16
        // rather than going to 24.
        QCOMPARE(combo->geometry(), QRect(60, 784, 380, 40));
        QCOMPARE(textSizeOf(combo), 16.0f);
        // Keeping ratios at 1520 by 540, x doubles to 60, y stays 392, and the size factor is 1.
        passAt(1520, 540, false, true);
        QCOMPARE(combo->geometry(), QRect(60, 392, 190, 20));
    }

    void listBoxRowHeight_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("listedNoContent");
        QTest::addColumn<float>("textSize");
        QTest::addColumn<int>("rowHeight");
        // The row height is twice the text size, so 14.215385 gives 28.
        QTest::newRow("design") << QSize(760, 540) << false << 12.0f << 24;
        QTest::newRow("twice") << QSize(1520, 1080) << false << 24.0f << 48;
        QTest::newRow("fraction") << QSize(1000, 540) << false << 14.215385f << 28;
        // With the list in NoContentResizes, its text size is never set, so it reads 0, yet its
        // rows still grow to 48.
        QTest::newRow("no content: rows still follow") << QSize(1520, 1080) << true << 0.0f << 48;
    }
    void listBoxRowHeight()
    {
        QFETCH(QSize, window);
        QFETCH(bool, listedNoContent);
        QFETCH(float, textSize);
        QFETCH(int, rowHeight);
        // Placed left of the window (x -235), which must not stop its rows from being handled.
        auto *list = m_window->add<ListBox>(QStringLiteral("FullPatternList"), -235, 10, 200, 100);
        for (int i = 0; i < 5; ++i)
            list->addRow(QStringLiteral("row %1").arg(i));
        if (listedNoContent)
            engine()->NoContentResizes = QStringLiteral("FullPatternList");
        // The list's own delegate (its editable columns, its cut of long
        // texts) stays; the rows take their height through it.
        const QAbstractItemDelegate *own = list->itemDelegate();
        capture();
        // Gives the list its design text size of 12.
        passAt(760, 540); // gives the list its design text size of 12
        passAt(window.width(), window.height());
        QCOMPARE(textSizeOf(list), textSize);
        QCOMPARE(ListRowHeight::get(list), rowHeight);
        // The model's row must really be drawn at the engine's height, not only stored by
        // ListRowHeight.
        QCOMPARE(list->visualRect(list->model()->index(1, 0)).height(), rowHeight);
        // The engine must keep the list's own item delegate in place.
        QCOMPARE(list->itemDelegate(), own);
    }

    // --- Push buttons -------------------------------------------------------------

    void pushButtons_data()
    {
        // clang-format off
        QTest::addColumn<QRect>("design");
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("keepRatios");
        QTest::addColumn<QRect>("expected");
        const QRect b(100, 200, 80, 20);
        // A plain button scales like any other control.
        QTest::newRow("plain button follows the window") << b << false << QSize(1520, 1080) << false
                                                          << QRect(200, 400, 160, 40);
        QTest::newRow("plain button at design") << b << false << QSize(760, 540) << false << b;
        // A default button is widened by a fifth (80 to 96, 160 to 192, 40 to 48) and takes a
        // height of its own, with a raise of 4 in several rows. The rows list the exact expected
        // rectangles.
        QTest::newRow("default at design: table, wider, raised")
            << b << true << QSize(760, 540) << false << QRect(100, 196, 96, 29);
        QTest::newRow("default, h 21") << QRect(100, 200, 80, 21) << true << QSize(760, 540) << false
                                       << QRect(100, 196, 96, 32);
        QTest::newRow("default, h 29") << QRect(100, 200, 80, 29) << true << QSize(760, 540) << false
                                       << QRect(100, 196, 96, 40);
        QTest::newRow("default, h 30: no raise") << QRect(100, 200, 80, 30) << true << QSize(760, 540) << false
                                                 << QRect(100, 200, 96, 39);
        QTest::newRow("default at twice: h 40") << b << true << QSize(1520, 1080) << false
                                                << QRect(200, 400, 192, 52);
        QTest::newRow("default much smaller: 23") << b << true << QSize(380, 270) << false
                                                  << QRect(50, 96, 48, 23);
        QTest::newRow("default with kept ratio") << b << true << QSize(1520, 540) << true
                                                 << QRect(200, 200, 80, 20);
        QTest::newRow("plain with kept ratio") << b << false << QSize(1520, 1080) << true
                                               << QRect(200, 400, 160, 40);
        // clang-format on
    }
    void pushButtons()
    {
        QFETCH(QRect, design);
        QFETCH(bool, isDefault);
        QFETCH(QSize, window);
        QFETCH(bool, keepRatios);
        QFETCH(QRect, expected);
        auto *button =
            m_window->add<PushButton>(QStringLiteral("B"), design.x(), design.y(), design.width(), design.height(), 13);
        capture();
        // The default flag is set after the capture, so it is read at each pass and not recorded.
        button->setDefaultButton(isDefault);
        passAt(window.width(), window.height(), false, keepRatios);
        QCOMPARE(button->geometry(), expected);
        // Repeated passes at one size leave it where the first put it.
        passAt(window.width(), window.height(), false, keepRatios);
        QCOMPARE(button->geometry(), expected);
    }

    void aButtonThatLosesTheDefaultFollowsTheWindowAgain()
    {
        auto *start = m_window->add<PushButton>(QStringLiteral("StartGame"), 100, 200, 80, 20);
        auto *clear = m_window->add<PushButton>(QStringLiteral("ClearGame"), 300, 200, 80, 20);
        capture();
        start->setDefaultButton(true);
        passAt(1140, 810);
        // At 1140 by 810 (factor 1.5) the default button gets 144 by 39, while the plain one
        // scales to 120 by 30.
        QCOMPARE(start->geometry(), QRect(150, 300, 144, 39));
        QCOMPARE(clear->geometry(), QRect(450, 300, 120, 30));
        clear->setDefaultButton(true);
        passAt(1140, 810);
        // Once the default moves to the other button, the first one scales like a plain button
        // again.
        QCOMPARE(start->geometry(), QRect(150, 300, 120, 30));
        QCOMPARE(clear->geometry(), QRect(450, 300, 144, 39));
    }

    void pushButtonTextWithoutContent()
    {
        auto *button = m_window->add<PushButton>(QStringLiteral("B"), 100, 200, 80, 20, 13);
        // The lower-case "b" matches the button named "B", because name lists ignore case; the
        // geometry doubles while the text stays at 13.
        engine()->NoContentResizes = QStringLiteral("b");
        capture();
        passAt(1520, 1080);
        QCOMPARE(button->geometry(), QRect(200, 400, 160, 40));
        QCOMPARE(textSizeOf(button), 13.0f);
    }

    // --- Pictures ------------------------------------------------------------------

    void pictures_data()
    {
        QTest::addColumn<bool>("canvas");
        QTest::newRow("image well") << false;
        QTest::newRow("canvas backdrop") << true;
    }
    void pictures()
    {
        QFETCH(bool, canvas);
        QWidget *control;
        // Reads the current picture each time it is called, from the backdrop or from the label,
        // so the checks below see what each pass left.
        const auto picture = [&control, canvas]() {
            return canvas ? Backdrop::picture(control) : static_cast<QLabel *>(control)->pixmap();
        };
        if (canvas) {
            control = m_window->add<Canvas>(QStringLiteral("Pic"), 10, 10, 50, 40);
            Backdrop::setPicture(control, filled(40, 30));
        } else {
            control = m_window->add<QLabel>(QStringLiteral("Pic"), 10, 10, 50, 40);
            static_cast<QLabel *>(control)->setPixmap(filled(40, 30));
        }
        capture();

        // Twice the smaller side: twice the picture, whatever the control's shape.
        passAt(1520, 1080);
        // The control itself scales with each axis, 50 by 40 becoming 100 by 80.
        QCOMPARE(control->geometry(), QRect(20, 20, 100, 80));
        QCOMPARE(picture().size(), QSize(80, 60));
        passAt(1520, 1080, false, true);
        QCOMPARE(picture().size(), QSize(80, 60));

        // At 150 pixels wide the picture stays; from 151 on it is drawn.
        passAt(150, 540);
        // At 150 wide the control is only 10 wide, and the picture keeps the size from the
        // previous pass.
        QCOMPARE(control->geometry(), QRect(2, 10, 10, 40));
        QCOMPARE(picture().size(), QSize(80, 60));
        passAt(151, 540);
        // From 151 on, the picture is redrawn from the design picture, here at 11 by 8.
        QCOMPARE(picture().size(), QSize(11, 8));

        // Back at the design size: drawn afresh from the design picture.
        passAt(760, 540);
        // Back at the design, the picture is redrawn from the recorded 40 by 30 and not scaled
        // back from 11 by 8.
        QCOMPARE(picture().size(), QSize(40, 30));

        // Another picture given by other code is replaced at the next pass...
        if (canvas)
            Backdrop::setPicture(control, filled(7, 7));
        else
            static_cast<QLabel *>(control)->setPixmap(filled(7, 7));
        passAt(1520, 1080);
        QCOMPARE(picture().size(), QSize(80, 60));
        // ... but not under no content.
        passAt(760, 540, true, false);
        QCOMPARE(picture().size(), QSize(80, 60));
    }

    void aControlWithoutAPictureNeverGetsOne()
    {
        auto *canvas = m_window->add<Canvas>(QStringLiteral("C"), 10, 10, 50, 40);
        // Captured with no picture, so no design picture is recorded.
        capture();
        Backdrop::setPicture(canvas, filled(9, 9));
        passAt(1520, 1080);
        // A picture given after the capture is left at its own size.
        QCOMPARE(Backdrop::picture(canvas).size(), QSize(9, 9));
    }

    void windowBackdrop_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("allNoContent");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("scaled by the smaller side") << false << QSize(1520, 1080) << false << QSize(200, 100);
        QTest::newRow("at design size") << false << QSize(760, 540) << false << QSize(100, 50);
        // In the table, a 100-wide window still scales the backdrop, to 19 by 9.
        QTest::newRow("narrow window, still scaled") << false << QSize(100, 540) << false << QSize(19, 9);
        QTest::newRow("stretched") << true << QSize(1520, 1080) << false << QSize(1520, 1080);
        QTest::newRow("stretched, 2 wide") << true << QSize(2, 300) << false << QSize(2, 300);
        // A stretched backdrop follows the window down to 2 pixels wide; at 1 wide it keeps its
        // size.
        QTest::newRow("stretched, 1 wide: unchanged") << true << QSize(1, 300) << false << QSize(100, 50);
        // allNoContent leaves the backdrop unchanged, although the name list alone does not.
        QTest::newRow("no content: unchanged") << false << QSize(1520, 1080) << true << QSize(100, 50);
    }
    void windowBackdrop()
    {
        QFETCH(bool, stretch);
        QFETCH(QSize, window);
        QFETCH(bool, allNoContent);
        QFETCH(QSize, expected);
        Backdrop::setPicture(m_window->content(), filled(100, 50));
        engine()->StretchWindowBackdrop = stretch;
        engine()->NoContentResizes = QStringLiteral("content"); // never stops the backdrop
        capture();                                              // a window without controls
        passAt(window.width(), window.height(), allNoContent, false);
        QCOMPARE(Backdrop::picture(m_window->content()).size(), expected);
    }

    // --- Segmented controls, HTML viewer, lines and other plain controls ---------

    void segmentedControls_data()
    {
        // clang-format off
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("keepRatios");
        QTest::addColumn<bool>("noContent");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QRect>("geometry");
        // Segment widths scale with the horizontal factor even under no content.
        QTest::newRow("twice") << QSize(1520, 1080) << false << false << QList<int>{120, 160, 200}
                               << QRect(20, 40, 480, 60);
        QTest::newRow("twice, no content") << QSize(1520, 1080) << false << true << QList<int>{120, 160, 200}
                                           << QRect(20, 40, 480, 60);
        // Keeping ratios at 1520 by 540 leaves the widths and the size as designed and moves only
        // x.
        QTest::newRow("wider, kept ratio") << QSize(1520, 540) << true << false << QList<int>{60, 80, 100}
                                           << QRect(20, 20, 240, 30);
        QTest::newRow("wider") << QSize(1520, 540) << false << false << QList<int>{120, 160, 200}
                               << QRect(20, 20, 480, 30);
        // clang-format on
    }
    void segmentedControls()
    {
        QFETCH(QSize, window);
        QFETCH(bool, keepRatios);
        QFETCH(bool, noContent);
        QFETCH(QList<int>, widths);
        QFETCH(QRect, geometry);
        auto *seg = m_window->add<SegmentedControl>(QStringLiteral("Seg"), 10, 20, 240, 30);
        seg->addSegment(QStringLiteral("A"), 60);
        seg->addSegment(QStringLiteral("B"), 80);
        seg->addSegment(QStringLiteral("C"), 100);
        capture();
        passAt(window.width(), window.height(), noContent, keepRatios);
        QList<int> got;
        for (int k = 0; k < seg->segmentCount(); ++k)
            got << seg->segmentWidth(k);
        QCOMPARE(got, widths);
        QCOMPARE(seg->geometry(), geometry);
    }

    void segmentsLostOrAddedSinceTheCapture()
    {
        auto *seg = m_window->add<SegmentedControl>(QStringLiteral("Seg"), 10, 20, 240, 30);
        seg->addSegment(QStringLiteral("A"), 60);
        seg->addSegment(QStringLiteral("B"), 80);
        seg->addSegment(QStringLiteral("C"), 100);
        auto *empty = m_window->add<SegmentedControl>(QStringLiteral("Empty"), 10, 60, 100, 30);
        capture();
        seg->removeSegment(0);
        // Widths follow the design widths by position, not by segment: after removing A, index 0
        // takes A's 60, doubled to 120.
        passAt(1520, 1080);
        QCOMPARE(seg->segmentWidth(0), 120);
        QCOMPARE(seg->segmentWidth(1), 160);
        seg->addSegment(QStringLiteral("D"), 50);
        seg->addSegment(QStringLiteral("E"), 33);
        passAt(760, 540);
        QCOMPARE(seg->segmentWidth(0), 60);
        QCOMPARE(seg->segmentWidth(2), 100);
        // Segments beyond the design count keep the width they have.
        QCOMPARE(seg->segmentWidth(3), 33); // no design width: kept
        // The segmented control captured with no segments ends up 0 wide after the passes.
        QCOMPARE(empty->geometry(), QRect(10, 60, 0, 30));
    }

    void htmlViewerZoom_data()
    {
        QTest::addColumn<double>("recorded");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("noContent");
        QTest::addColumn<int>("percent");
        QTest::addColumn<float>("textSize");
        // Zoom follows the text-size factor: (1140 + 810) / 1300 = 1.5 gives 150 per cent and 12 ×
        // 1.5 = 18.
        QTest::newRow("one and a half") << 0.0 << QSize(1140, 810) << false << 150 << 18.0f;
        // 1000 + 300 = 1300, the design sum, so nothing changes although the shape does.
        QTest::newRow("same perimeter") << 0.0 << QSize(1000, 300) << false << 100 << 12.0f;
        QTest::newRow("half, own size") << 20.0 << QSize(380, 270) << false << 50 << 10.0f;
        // Under no content the zoom property is never set, so toInt reads 0, and the text keeps
        // its recorded 20.
        QTest::newRow("no content") << 20.0 << QSize(1520, 1080) << true << 0 << 20.0f;
    }
    void htmlViewerZoom()
    {
        QFETCH(double, recorded);
        QFETCH(QSize, window);
        QFETCH(bool, noContent);
        QFETCH(int, percent);
        QFETCH(float, textSize);
        auto *viewer = m_window->add<QTextBrowser>(QStringLiteral("Html"), 10, 20, 100, 50, recorded);
        viewer->setHtml(QStringLiteral("<h1>Rules</h1><p>Five in a row.</p>"));
        capture();
        passAt(window.width(), window.height(), noContent, false);
        QCOMPARE(viewer->property("zoomPercent").toInt(), percent);
        QCOMPARE(float(ControlStyle::textSize(viewer)), noContent ? float(recorded) : textSize);
        // The width still follows the window, whatever the content setting.
        QCOMPARE(viewer->width(), RescaleMath::scaled(100, 760, window.width()));
    }

    void plainControls()
    {
        auto *line = m_window->add<Line>(QStringLiteral("Line"), 0, 0, 1, 1);
        line->setPoints(10, 20, 110, 20);
        auto *separator = m_window->add<QFrame>(QStringLiteral("Sep"), 10, 300, 200, 4);
        separator->setFrameShape(QFrame::HLine);
        auto *upright = m_window->add<QFrame>(QStringLiteral("Up"), 10, 100, 4, 200);
        upright->setFrameShape(QFrame::VLine);
        auto *wheel = m_window->add<ProgressWheel>(QStringLiteral("Wheel"), 100, 100, 16, 16);
        capture();

        passAt(1520, 1080);
        // Line end points scale with each axis, like positions.
        QCOMPARE(QList<int>({line->x1(), line->y1(), line->x2(), line->y2()}), QList<int>({20, 40, 220, 40}));
        // A horizontal separator keeps its thickness of 4, while its length and position scale; a
        // vertical one keeps its width.
        QCOMPARE(separator->geometry(), QRect(20, 600, 400, 4));
        QCOMPARE(upright->geometry(), QRect(20, 200, 4, 400));
        QCOMPARE(wheel->geometry(), QRect(200, 200, 32, 32));

        // The wheel keeps the size it has while the window is not wider than the design.
        passAt(760, 540);
        QCOMPARE(wheel->geometry(), QRect(100, 100, 32, 32));
        passAt(700, 1080);
        // At 700 wide, x 100 × 700 / 760 = 92.1 rounds to 92, and the wheel keeps 32 by 32.
        QCOMPARE(wheel->geometry(), QRect(92, 200, 32, 32));

        passAt(1520, 540);
        QCOMPARE(QList<int>({line->x1(), line->y1(), line->x2(), line->y2()}), QList<int>({20, 20, 220, 20}));
        // At 1520 by 540 the wheel is expected at 32 by 16.
        QCOMPARE(wheel->geometry(), QRect(200, 100, 32, 16));
        passAt(1520, 540, false, true);
        // With kept ratios at 1520 by 540, the separator keeps its design length of 200.
        QCOMPARE(separator->geometry(), QRect(20, 300, 200, 4));
        QCOMPARE(QList<int>({line->x1(), line->y1(), line->x2(), line->y2()}), QList<int>({20, 20, 220, 20}));
    }

    void controlsInAGroupBoxOrOnAPage()
    {
        auto *group = m_window->add<GroupBox>(QStringLiteral("Group"), 100, 100, 200, 100);
        auto *inGroup = new RadioButton(group);
        ControlStyle::setup(inGroup, QStringLiteral("Inner"));
        inGroup->setGeometry(10, 20, 80, 20);
        ControlStyle::setTextSize(inGroup, 13);
        auto *tabs = m_window->add<QTabWidget>(QStringLiteral("Tabs"), 300, 100, 300, 200);
        auto *page = new QWidget;
        tabs->addTab(page, QStringLiteral("One"));
        auto *onPage = new Label(page);
        ControlStyle::setup(onPage, QStringLiteral("OnPage"));
        onPage->setGeometry(5, 6, 100, 20);
        capture();
        QVERIFY(engine()->hasRecord(inGroup));
        QVERIFY(engine()->hasRecord(onPage));
        // Controls inside a group box or on a tab page are recorded, but the page widget itself is
        // not.
        QVERIFY(!engine()->hasRecord(page));
        passAt(1520, 1080);
        // A child's position scales within its parent: 10, 20 becomes 20, 40.
        QCOMPARE(inGroup->geometry(), QRect(20, 40, 160, 40));
        QCOMPARE(textSizeOf(inGroup), 26.0f);
        QCOMPARE(onPage->geometry(), QRect(10, 12, 200, 40));
    }

    // --- Text areas ------------------------------------------------------------------

    void plainTextAreas()
    {
        auto *plain = m_window->add<QPlainTextEdit>(QStringLiteral("Plain"), 10, 10, 100, 50, 12);
        auto *unsized = m_window->add<QPlainTextEdit>(QStringLiteral("Unsized"), 10, 10, 100, 50);
        auto *untouched = m_window->add<QPlainTextEdit>(QStringLiteral("Untouched"), 10, 10, 100, 50, 12);
        engine()->NoContentResizes = QStringLiteral("Untouched");
        capture();
        passAt(1520, 1080);
        QCOMPARE(textSizeOf(plain), 24.0f);
        // A plain text area with no size of its own starts from 12, so it doubles to 24.
        QCOMPARE(textSizeOf(unsized), 24.0f);
        QCOMPARE(textSizeOf(untouched), 12.0f);
        // Under no content its text stays at 12, but its geometry still doubles.
        QCOMPARE(untouched->geometry(), QRect(20, 20, 200, 100));
    }

    void styledRunsFollowTheDesignNotThePreviousPass()
    {
        auto *area = m_window->add<QTextEdit>(QStringLiteral("Styled"), 10, 10, 300, 100);
        area->setHtml(QStringLiteral("<span style=\"font-size:11px\">Eleven</span>"
                                     "<span style=\"font-size:20px\">Twenty</span>"));
        // The two runs are set by inline HTML pixel sizes, 11 and 20.
        QCOMPARE(runSizes(area), QList<int>({11, 20}));
        QTextCursor selection(area->document());
        selection.setPosition(5);
        selection.setPosition(9, QTextCursor::KeepAnchor);
        // A selection from 5 to 9 is set, and the area hidden, to check that the passes keep both.
        area->setTextCursor(selection);
        area->setVisible(false);
        capture();

        passAt(456, 324);
        // 456 + 324 = 780, which is 0.6 of 1300: 11 × 0.6 = 6.6 rounds to 7, and 20 × 0.6 = 12.
        QCOMPARE(runSizes(area), QList<int>({7, 12}));
        // Back at the design size the runs are as designed, not rescaled from 7.
        passAt(760, 540);
        QCOMPARE(runSizes(area), QList<int>({11, 20}));
        passAt(1140, 810);
        // Factor 1.5: 11 gives 16.5, rounded to 17, and 20 gives 30.
        QCOMPARE(runSizes(area), QList<int>({17, 30}));
        // Never below 1.
        passAt(40, 30);
        // 40 + 30 = 70 gives sizes below 1, which are raised to 1.
        QCOMPARE(runSizes(area), QList<int>({1, 1}));
        passAt(760, 540);
        QCOMPARE(runSizes(area), QList<int>({11, 20}));

        // The selection, the hidden state and the design geometry all survive the passes.
        QCOMPARE(area->textCursor().selectionStart(), 5);
        QCOMPARE(area->textCursor().selectionEnd(), 9);
        QVERIFY(area->isHidden());
        QCOMPARE(area->geometry(), QRect(10, 10, 300, 100));
    }

    void styledRunsAfterTheTextWasEdited()
    {
        auto *area = m_window->add<QTextEdit>(QStringLiteral("Styled"), 10, 10, 300, 100);
        area->setHtml(QStringLiteral("<span style=\"font-size:10px\">Ten</span>"
                                     "<span style=\"font-size:30px\">Thirty</span>"));
        capture();
        passAt(1520, 1080);
        // Position 3 is the first character of the second run.
        QCOMPARE(runSizes(area, 3), QList<int>({20, 60}));
        // Text typed at the end takes the last run's size.
        QTextCursor end(area->document());
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral(" more"));
        passAt(760, 540);
        // Text typed at the end takes the last run's format, so it follows that run back to 30 at
        // the design.
        QCOMPARE(runSizes(area, 3), QList<int>({10, 30}));
        QCOMPARE(runSizes(area, 12), QList<int>({10, 30}));
        QCOMPARE(area->toPlainText(), QStringLiteral("TenThirty more"));
    }

    void styledAreaWithoutContent()
    {
        auto *area = m_window->add<QTextEdit>(QStringLiteral("Styled"), 10, 10, 300, 100, 12);
        area->setHtml(QStringLiteral("<span style=\"font-size:11px\">A</span><span style=\"font-size:20px\">B</span>"));
        capture();
        passAt(1520, 1080, true, false);
        // Under no content, both the runs and the area's own text size stay as designed, while the
        // geometry doubles.
        QCOMPARE(runSizes(area, 1), QList<int>({11, 20}));
        QCOMPARE(textSizeOf(area), 12.0f);
        QCOMPARE(area->geometry(), QRect(20, 20, 600, 200));
    }

    // --- Name lists ----------------------------------------------------------------

    void nameListsMatchWholeNamesIgnoringCase()
    {
        auto *canvas1 = m_window->add<Rectangle>(QStringLiteral("Canvas1"), 10, 20, 100, 50);
        auto *canvas12 = m_window->add<Rectangle>(QStringLiteral("Canvas12"), 10, 20, 100, 50);
        auto *digit = m_window->add<Label>(QStringLiteral("Digit"), 10, 20, 100, 50, 30);
        auto *digit2 = m_window->add<Label>(QStringLiteral("Digit"), 10, 20, 100, 50, 30);
        auto *label1 = m_window->add<Label>(QStringLiteral("Label1"), 10, 20, 100, 50, 30);
        auto *label = m_window->add<Label>(QStringLiteral("Label"), 10, 20, 100, 50, 30);
        // Ignore matches Canvas12 whatever the case, but not Canvas1; matches are on whole names.
        engine()->Ignore = QStringLiteral("canvas12");
        // Lines may end with \r\n or \n, and the last line needs no line end.
        engine()->KeepRatios = QStringLiteral("Canvas1\r\nDIGIT");
        engine()->NoContentResizes = QStringLiteral("Digit\nLabel1");
        capture();
        passAt(1520, 540);
        QCOMPARE(canvas12->geometry(), QRect(10, 20, 100, 50)); // ignored
        QCOMPARE(canvas1->geometry(), QRect(20, 20, 100, 50));  // kept ratio
        QCOMPARE(digit->geometry(), QRect(20, 20, 100, 50));    // the last line counts too
        // Two controls with the same name both match.
        QCOMPARE(digit2->geometry(), QRect(20, 20, 100, 50));   // every member of an array
        QCOMPARE(textSizeOf(digit), 30.0f);
        QCOMPARE(textSizeOf(label1), 30.0f);
        // Label1 in the list does not match Label: that label scales normally, to 200 wide with
        // text 2060 / 1300 × 30 = 47.54.
        QCOMPARE(label->geometry(), QRect(20, 20, 200, 50)); // part of a name is no match
        QCOMPARE(textSizeOf(label), 47.53846f);

        // Settings changed later take effect at the next pass.
        engine()->Ignore.clear();
        // The lists are read at each pass, so clearing Ignore takes effect at once.
        passAt(1520, 1080);
        QCOMPARE(canvas12->geometry(), QRect(20, 40, 200, 100));
    }

    // --- The throttle and the trailing pass ------------------------------------------

    void throttleAndTrailingPass()
    {
        // A window whose resize handler calls SizAll, so resizes themselves ask for passes.
        newWindow(true);
        auto *rect = m_window->add<Rectangle>(QStringLiteral("R"), 10, 20, 100, 50);
        engine()->Init(0, 0);
        QCOMPARE(engine()->passCount(), 0);

        // Within 10 ticks of the capture: turned away, and a trailing pass waits.
        clock().advanceTicks(9);
        // Nine ticks after Init is still inside the capture's ten, so the resize handler's call is
        // turned away.
        m_window->setContentSize(1520, 1080);
        QCOMPARE(engine()->passCount(), 0);
        QVERIFY(engine()->trailingTimer()->isRunning());
        QVERIFY(engine()->trailingTimer()->period() <= 20); // one tick to go

        // Fired early, it waits again; once allowed it runs through the
        // window's resize handler, so whatever follows a pass there follows it.
        engine()->trailingTimer()->fire();
        QCOMPARE(engine()->passCount(), 0);
        QVERIFY(engine()->trailingTimer()->isRunning());
        clock().advanceTicks(1);
        const int handled = m_window->resizeHandled;
        engine()->trailingTimer()->fire();
        QCOMPARE(engine()->passCount(), 1);
        // The trailing pass goes through the window's resize handler and not straight to the
        // engine.
        QVERIFY(m_window->resizeHandled > handled);
        QCOMPARE(rect->geometry(), QRect(20, 40, 200, 100));
        QVERIFY(!engine()->trailingTimer()->isRunning());

        // Two sizes 1 tick apart: the second is not dropped.
        clock().advanceTicks(2);
        // Two ticks after the last pass, a new size runs a pass at once.
        m_window->setContentSize(760, 540);
        QCOMPARE(engine()->passCount(), 2);
        clock().advanceTicks(1);
        // One tick after that pass, the new size is held back and not dropped; the trailing timer
        // delivers it a tick later.
        m_window->setContentSize(1140, 810);
        QCOMPARE(engine()->passCount(), 2);
        QCOMPARE(rect->geometry(), QRect(10, 20, 100, 50));
        clock().advanceTicks(1);
        engine()->trailingTimer()->fire();
        QCOMPARE(engine()->passCount(), 3);
        // 1140 by 810 is factor 1.5: 10, 20, 100, 50 becomes 15, 30, 150, 75.
        QCOMPARE(rect->geometry(), QRect(15, 30, 150, 75));

        // A call at the size of the last pass within 2 ticks needs no trailing pass.
        engine()->SizAll(false, false);
        QCOMPARE(engine()->passCount(), 3);
        QVERIFY(!engine()->trailingTimer()->isRunning());

        // Exactly 2 ticks after the end of the last pass: it runs at once.
        clock().advanceTicks(2);
        // Exactly 2 ticks is enough; the wait is not strictly more than 2.
        engine()->SizAll(false, false);
        QCOMPARE(engine()->passCount(), 4);
    }

    void noPassBeforeTheCapture()
    {
        auto *rect = m_window->add<Rectangle>(QStringLiteral("R"), 10, 20, 100, 50);
        m_window->setContentSize(1520, 1080);
        // Before any capture, SizAll only notes the size (1520 by 1080) and leaves lastTicks at 0,
        // with no pass, no timer and no geometry change.
        engine()->SizAll(false, false);
        QCOMPARE(engine()->oldWidth(), 1520);
        QCOMPARE(engine()->oldHeight(), 1080);
        QCOMPARE(engine()->lastTicks(), 0.0);
        QCOMPARE(engine()->passCount(), 0);
        QVERIFY(!engine()->trailingTimer()->isRunning());
        QCOMPARE(rect->geometry(), QRect(10, 20, 100, 50));
    }

    void noPassInsideAnother()
    {
        // A control that asks for a pass when it is resized.
        class Nested : public QWidget
        {
        public:
            using QWidget::QWidget;
            DideviZuvav *engine = nullptr;
            int calls = 0;

        protected:
            // Asks for a pass from inside the resize that a pass causes.
            void resizeEvent(QResizeEvent *) override
            {
                ++calls;
                if (engine)
                    engine->SizAll(false, false);
            }
        };
        auto *nested = m_window->add<Nested>(QStringLiteral("N"), 10, 20, 100, 50);
        nested->engine = engine();
        // Shown so that its resize events arrive during the pass.
        nested->show();
        capture();
        passAt(1520, 1080);
        QVERIFY(nested->calls > 0);
        // The nested call does not start a second pass inside the first; it leaves the trailing
        // timer running instead.
        QCOMPARE(engine()->passCount(), 1);
        QVERIFY(engine()->trailingTimer()->isRunning());
        clock().advanceTicks(2);
        engine()->trailingTimer()->fire();
        // After 2 ticks, the trailing pass catches up on the nested request.
        QCOMPARE(engine()->passCount(), 2);
    }

    // --- Centring and the width animations --------------------------------------------

    void centring()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        m_window->engine->CenterWindow();
        // The origin comes from RescaleMath::centredOrigin for the primary screen and the design
        // size 760 by 540.
        const QPoint origin = RescaleMath::centredOrigin(screen, QSize(760, 540));
        QCOMPARE(m_window->left(), origin.x());
        QCOMPARE(m_window->top(), origin.y());
    }

    void curtainOpen()
    {
        newWindow(true);
        auto *rect = m_window->add<Rectangle>(QStringLiteral("R"), 10, 20, 100, 50);
        capture();
        Timer *timer = engine()->changeWindowSizeTimer();
        // The width animation timer fires every 17.
        QCOMPARE(timer->period(), 17);
        QVERIFY(!timer->isRunning());

        // The window narrows to 100 at once; the engine is inactive, and no pass runs until the
        // widening ends.
        engine()->CurtainOpen(0);
        QVERIFY(engine()->isInactive());
        QCOMPARE(m_window->contentWidth(), 100);
        QVERIFY(timer->isRunning());
        QCOMPARE(engine()->passCount(), 0); // no pass while it widens

        QList<int> widths;
        while (timer->isRunning() && widths.size() < 100) {
            clock().advanceTicks(1);
            timer->fire();
            widths << m_window->contentWidth();
        }
        // 760 - 100 = 660 in steps of 22 takes 30 ticks (the first tick gives 122), and one more
        // tick nudges the width and stops the timer, 31 in all.
        QCOMPARE(widths.size(), 31);
        QCOMPARE(widths.first(), 122);
        QCOMPARE(widths[29], 760);
        QCOMPARE(widths.last(), 760); // the last tick nudges the width and ends
        QVERIFY(!engine()->isInactive());
        QVERIFY(engine()->passCount() >= 1);
        clock().advanceTicks(2);
        engine()->trailingTimer()->fire();
        // Once the trailing pass runs, the window is back at 760 by 540 and the rectangle is at
        // its design.
        QCOMPARE(rect->geometry(), QRect(10, 20, 100, 50));
    }

    void curtainOff()
    {
        newWindow(true);
        capture();
        Timer *timer = engine()->changeWindowSizeTimer();
        engine()->CurtainOff(0);
        QVERIFY(timer->isRunning());
        // CurtainOff returns before the window closes, so the closing happens over later timer
        // ticks.
        QVERIFY(!m_window->isClosed()); // returns at once; the event loop goes on
        QList<int> widths;
        while (timer->isRunning() && widths.size() < 100) {
            timer->fire();
            widths << m_window->contentWidth();
        }
        // From 760 in steps of 38 (the first gives 722) it takes 20 ticks, and then the window is
        // closed.
        QCOMPARE(widths.size(), 20);
        QCOMPARE(widths.first(), 722);
        QVERIFY(m_window->isClosed());
    }

    void curtainOffOnAWindowTooNarrowToNarrow()
    {
        // Too narrow for the animation: CurtainOff closes the window at once and starts no timer.
        m_window->setContentSize(9, 540);
        capture();
        engine()->CurtainOff(20);
        QVERIFY(m_window->isClosed());
        QVERIFY(!engine()->changeWindowSizeTimer()->isRunning());
    }
};

// Here the standard test main, not App, creates the application; these tests need only the engine
// and controls.
QTEST_MAIN(ResizeEngineTest)
#include "tst_resize_engine.moc"
