/*
 * Tests the resize engine's arithmetic as plain functions of numbers, mostly against a 760 by 540
 * design: rounding to int, scaling coordinates and text sizes with their caps, the default
 * button's heights, the zoom percent, style-run sizes, centring on a screen, curtain steps, the
 * throttle's wait and name-list parsing. No window is created; each data row is a worked example
 * of one rule, including what happens on zero, negative, NaN and out-of-range input.
 */
#include "core/rescale/rescale_math.h"

#include <QTest>
#include <climits>
#include <cmath>
#include <limits>

using namespace RescaleMath;

// The arithmetic of the resize engine: rounding, the scaled coordinates, the
// text-size rule, the default button's heights, the zoom, the style runs, the
// centring, the animations' steps, the throttle and the name lists.
class RescaleMathTest : public QObject
{
    Q_OBJECT

private slots:
    void toIntRoundsHalvesAwayFromZero_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        // Products such as 63/760*1520 can miss the whole number by a floating-point error either
        // side; toInt must still round to it.
        QTest::newRow("just below a whole") << 63.0 / 760.0 * 1520.0 << 126;
        QTest::newRow("just above a whole") << 407.0 / 760.0 * 760.0 << 407;
        QTest::newRow("7/760*760") << 7.0 / 760.0 * 760.0 << 7;
        QTest::newRow("half up") << 339.5 << 340;
        QTest::newRow("half of a negative") << -2.5 << -3;
        QTest::newRow("below a half") << 113.49 << 113;
        // NaN gives 0, and values beyond int's range, infinity included, clamp to INT_MAX or
        // INT_MIN.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
        QTest::newRow("too large") << 1e12 << INT_MAX;
        QTest::newRow("too small") << -1e12 << INT_MIN;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << INT_MAX;
    }
    void toIntRoundsHalvesAwayFromZero()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(toInt(value), expected);
    }

    void scaledCoordinates_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("design");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("expected");
        // scaled multiplies by window over design: 60 * 1920 / 760 = 151.58, rounded to 152.
        QTest::newRow("digit left at 1920") << 60 << 760 << 1920 << 152;
        QTest::newRow("digit width at 1920") << 45 << 760 << 1920 << 114;
        QTest::newRow("digit height at 1080") << 52 << 540 << 1080 << 104;
        QTest::newRow("slider width at design") << 195 << 760 << 760 << 195;
        QTest::newRow("left of the window") << -235 << 760 << 1520 << -470;
        // A design size of 0 or less cannot divide, so the value comes back unscaled; a window of
        // 0 still scales everything to 0.
        QTest::newRow("design 0 leaves the value") << 45 << 0 << 1920 << 45;
        QTest::newRow("negative design leaves the value") << 45 << -5 << 1920 << 45;
        QTest::newRow("window 0") << 45 << 760 << 0 << 0;
    }
    void scaledCoordinates()
    {
        QFETCH(int, value);
        QFETCH(int, design);
        QFETCH(int, window);
        QFETCH(int, expected);
        QCOMPARE(scaled(value, design, window), expected);
    }

    void scaleRatioIsTheSmallerSides()
    {
        // The window's smaller side is divided by the design's smaller side: 380x1080 gives
        // 380/540, not 380/760; a design side of 0 gives 1.
        QCOMPARE(scaleRatio(1520, 1080, 760, 540), 2.0f);
        QCOMPARE(scaleRatio(1520, 540, 760, 540), 1.0f);
        QCOMPARE(scaleRatio(380, 1080, 760, 540), float(380.0 / 540.0));
        QCOMPARE(scaleRatio(1520, 1080, 0, 540), 1.0f);
        QCOMPARE(scaleRatio(0, 0, 760, 540), 0.0f);
    }

    void textSizes_data()
    {
        QTest::addColumn<float>("recorded");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<double>("cap");
        QTest::addColumn<float>("expected");
        QTest::newRow("label at design") << 30.0f << 760 << 540 << 0.0 << 30.0f;
        // textSize scales by the sum of the sides: 30 * (1920 + 1080) / (760 + 540) = 69.23; a
        // recorded size of 0 is taken as 12.
        QTest::newRow("label at 1920x1080") << 30.0f << 1920 << 1080 << 0.0 << 69.23077f;
        QTest::newRow("label at 1520x540") << 30.0f << 1520 << 540 << 0.0 << 47.53846f;
        QTest::newRow("label at half") << 30.0f << 380 << 270 << 0.0 << 15.0f;
        QTest::newRow("0 counts as 12") << 0.0f << 760 << 540 << 0.0 << 12.0f;
        QTest::newRow("13 at one and a half") << 13.0f << 1140 << 810 << 0.0 << 19.5f;
        // appliedTextSize caps the result: 12 * 1733 / 1300 = 15.997 stays under the popup cap of
        // 16, and 1734 gives 16.006, cut to 16; a cap of 0 sets no limit.
        QTest::newRow("combo at sum 1733") << 0.0f << 1000 << 733 << PopupMenuTextCap << 15.996923f;
        QTest::newRow("combo at sum 1734") << 0.0f << 1000 << 734 << PopupMenuTextCap << 16.0f;
        QTest::newRow("combo at 1000x540") << 0.0f << 1000 << 540 << PopupMenuTextCap << 14.215385f;
        QTest::newRow("combo above the cap at design") << 20.0f << 760 << 540 << PopupMenuTextCap << 16.0f;
        // The tab panel cap is 18: 12 * 3000 / 1300 = 27.7 is cut to 18, while 13 at design stays
        // 13.
        QTest::newRow("tab panel 0 at 1920x1080") << 0.0f << 1920 << 1080 << TabPanelTextCap << 18.0f;
        QTest::newRow("tab panel 30 at design") << 30.0f << 760 << 540 << TabPanelTextCap << 18.0f;
        QTest::newRow("tab panel 13 below the cap") << 13.0f << 760 << 540 << TabPanelTextCap << 13.0f;
        QTest::newRow("list box has no cap") << 0.0f << 1520 << 1080 << 0.0 << 24.0f;
    }
    void textSizes()
    {
        QFETCH(float, recorded);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(double, cap);
        QFETCH(float, expected);
        QCOMPARE(appliedTextSize(textSize(recorded, 760, 540, w, h), cap), expected);
    }

    void textSizeWithoutADesignSum()
    {
        // A design sum of 0 or less leaves the recorded size as it is.
        QCOMPARE(textSize(30.0f, 0, 0, 1920, 1080), 30.0);
        QCOMPARE(textSize(30.0f, 800, -800, 1920, 1080), 30.0);
    }

    void defaultButtonHeights_data()
    {
        QTest::addColumn<int>("scaledHeight");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("shift");
        // Below 30 the rows add 8 up to 17, 9 from 18 and 11 from 21, never giving less than 23,
        // with a top shift of 4; from 30 the height is 1.3 times, rounded, with no shift.
        QTest::newRow("much smaller") << -3 << 23 << 4;
        QTest::newRow("15") << 15 << 23 << 4;
        QTest::newRow("16") << 16 << 24 << 4;
        QTest::newRow("17") << 17 << 25 << 4;
        QTest::newRow("18") << 18 << 27 << 4;
        QTest::newRow("19") << 19 << 28 << 4;
        QTest::newRow("20") << 20 << 29 << 4;
        QTest::newRow("21") << 21 << 32 << 4;
        QTest::newRow("25") << 25 << 36 << 4;
        QTest::newRow("29") << 29 << 40 << 4;
        QTest::newRow("30") << 30 << 39 << 0;
        QTest::newRow("40") << 40 << 52 << 0;
        QTest::newRow("45") << 45 << 59 << 0; // 58.5 rounds up
    }
    void defaultButtonHeights()
    {
        QFETCH(int, scaledHeight);
        QFETCH(int, height);
        QFETCH(int, shift);
        const DefaultButtonHeight d = defaultButtonHeight(scaledHeight);
        QCOMPARE(d.height, height);
        QCOMPARE(d.topShift, shift);
    }

    void zoomPercents_data()
    {
        QTest::addColumn<int>("dw");
        QTest::addColumn<int>("dh");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("percent");
        // The percent compares sums of sides: 1000 + 300 equals 760 + 540, so 100; 1500 / 1400 is
        // 107.14, shown as 107; no design gives 100.
        QTest::newRow("same perimeter, other shape") << 760 << 540 << 1000 << 300 << 100;
        QTest::newRow("one and a half") << 760 << 540 << 1140 << 810 << 150;
        QTest::newRow("twice") << 760 << 540 << 1520 << 1080 << 200;
        QTest::newRow("half") << 760 << 540 << 380 << 270 << 50;
        QTest::newRow("107.14") << 800 << 600 << 1000 << 500 << 107;
        QTest::newRow("no design") << 0 << 0 << 1000 << 500 << 100;
    }
    void zoomPercents()
    {
        QFETCH(int, dw);
        QFETCH(int, dh);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, percent);
        QCOMPARE(zoomPercent(dw, dh, w, h), percent);
    }

    void styleRunSizes_data()
    {
        QTest::addColumn<double>("design");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("expected");
        // Like text sizes, the run size scales by the sum of sides and rounds: 11 * 780 / 1300 =
        // 6.6 gives 7, 16.5 gives 17, and a result under 1 is raised to 1.
        QTest::newRow("11 at sum 780") << 11.0 << 456 << 324 << 7;
        QTest::newRow("20 at sum 780") << 20.0 << 456 << 324 << 12;
        QTest::newRow("11 back at design") << 11.0 << 760 << 540 << 11;
        QTest::newRow("12 at sum 1950") << 12.0 << 1140 << 810 << 18;
        QTest::newRow("11 at sum 1950 (16.5)") << 11.0 << 1140 << 810 << 17;
        QTest::newRow("never below 1") << 1.0 << 400 << 200 << 1;
        QTest::newRow("12.4 at design") << 12.4 << 760 << 540 << 12;
    }
    void styleRunSizes()
    {
        QFETCH(double, design);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, expected);
        QCOMPARE(styleRunSize(design, 760, 540, w, h), expected);
    }

    void centring_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("origin");
        // The origin is the screen's corner plus half the leftover space; an odd leftover of 679
        // gives 339.5, which comes out as 340, and a window larger than the screen gets a negative
        // origin.
        QTest::newRow("760x540 on 1440x900") << QRect(0, 0, 1440, 900) << QSize(760, 540) << QPoint(340, 180);
        QTest::newRow("odd difference") << QRect(0, 0, 1440, 900) << QSize(761, 540) << QPoint(340, 180);
        QTest::newRow("larger than the screen") << QRect(0, 0, 1440, 900) << QSize(1920, 1080) << QPoint(-240, -90);
        QTest::newRow("screen not at the origin") << QRect(1920, 0, 1440, 900) << QSize(760, 540) << QPoint(2260, 180);
    }
    void centring()
    {
        QFETCH(QRect, screen);
        QFETCH(QSize, size);
        QFETCH(QPoint, origin);
        QCOMPARE(centredOrigin(screen, size), origin);
    }

    void curtainSteps()
    {
        // The rows fit a step of the first argument minus the second, divided by the third, with 0
        // or less taken as 30: 660 / 30 = 22 and 660 / 10 = 66.
        QCOMPARE(curtainOpenStep(760, 100, 0), 22);
        QCOMPARE(curtainOpenStep(761, 100, 0), 22);
        QCOMPARE(curtainOpenStep(760, 100, 10), 66);
        // A step is never below 1, so the animation always ends.
        QCOMPARE(curtainOpenStep(110, 100, 30), 1);
        QCOMPARE(curtainOpenStep(760, 760, 30), 1);
        QCOMPARE(curtainOpenStep(760, 100, -5), 22);

        // The rows fit the width divided by the second argument, with 0 or less taken as 20: 760 /
        // 20 = 38, and 10 / 20 = 0.5 rounds up to 1.
        QCOMPARE(curtainOffDecrement(760, 0), 38);
        QCOMPARE(curtainOffDecrement(760, -4), 38);
        QCOMPARE(curtainOffDecrement(10, 20), 1); // 0.5 rounds up
        QCOMPARE(curtainOffDecrement(9, 20), 0);
        QCOMPARE(curtainOffDecrement(0, 20), 0);
    }

    void throttle_data()
    {
        QTest::addColumn<qint64>("now");
        QTest::addColumn<double>("lastTicks");
        QTest::addColumn<double>("inited");
        QTest::addColumn<qint64>("wait");
        // The wait is what remains of 2 ticks after the last pass and of 10 after the capture,
        // whichever is longer: at 101 with a pass at 100 and capture at 95, 1 and 4 give 4.
        QTest::newRow("1 tick after a pass") << qint64(101) << 100.0 << 0.0 << qint64(1);
        QTest::newRow("2 ticks after a pass") << qint64(102) << 100.0 << 0.0 << qint64(0);
        QTest::newRow("9 ticks after the capture") << qint64(109) << 0.0 << 100.0 << qint64(1);
        QTest::newRow("10 ticks after the capture") << qint64(110) << 0.0 << 100.0 << qint64(0);
        QTest::newRow("right at the capture") << qint64(100) << 0.0 << 100.0 << qint64(10);
        QTest::newRow("both guards") << qint64(101) << 100.0 << 95.0 << qint64(4);
    }
    void throttle()
    {
        QFETCH(qint64, now);
        QFETCH(double, lastTicks);
        QFETCH(double, inited);
        QFETCH(qint64, wait);
        QCOMPARE(ticksToWait(now, lastTicks, inited), wait);
    }

    void nameLists_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("names");
        // Each line is trimmed and lower-cased; \n, \r\n and \r all end a line, and empty lines
        // are dropped.
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("one name") << QStringLiteral("Canvas12") << QStringList{QStringLiteral("canvas12")};
        QTest::newRow("every line, the last one too")
            << QStringLiteral("Canvas1\nCanvas2") << QStringList{QStringLiteral("canvas1"), QStringLiteral("canvas2")};
        QTest::newRow("any line end, blanks and empty lines")
            << QStringLiteral(" Digit \r\n\r\nLabel1\rNoBalls\n")
            << QStringList{QStringLiteral("digit"), QStringLiteral("label1"), QStringLiteral("noballs")};
    }
    void nameLists()
    {
        QFETCH(QString, setting);
        QFETCH(QStringList, names);
        QCOMPARE(nameList(setting), names);
    }
};

QTEST_GUILESS_MAIN(RescaleMathTest)
#include "tst_rescale_math.moc"
