/*
 * Scales coordinates and text sizes by design-to-window ratios and rounds them through toInt; also
 * gives animation steps, pass throttling and name lists.
 */
#include "core/rescale/rescale_math.h"

#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <cmath>

namespace RescaleMath {

int toInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = std::round(value); // halves away from zero
    // Clamping before the cast keeps an oversized result inside the int range.
    if (r >= double(INT_MAX))
        return INT_MAX;
    if (r <= double(INT_MIN))
        return INT_MIN;
    return int(r);
}

double scale(double value, int design, int window)
{
    if (design <= 0)
        return value;
    // Dividing first: value 100, design 800 and window 1200 give 150.
    return value / double(design) * double(window);
}

int scaled(int value, int design, int window)
{
    return toInt(scale(double(value), design, window));
}

float scaleRatio(int w, int h, int dw, int dh)
{
    const double designMin = std::min(double(dh), double(dw));
    if (designMin <= 0)
        return 1.0f;
    const double windowMin = std::min(double(h), double(w));
    return float(windowMin / designMin);
}

double textSize(float recorded, int dw, int dh, int w, int h)
{
    const double size = recorded == 0.0f ? DefaultTextSize : double(recorded);
    // Both sums are whole numbers held as 32-bit floats, as the sizes are.
    const float designSum = float(qint64(dw) + qint64(dh));
    const float windowSum = float(qint64(w) + qint64(h));
    // A recorded 0 with design 800 + 600 and window 1600 + 1200 gives 12 / 1400 * 2800 = 24.
    if (designSum <= 0)
        return size;
    return size / double(designSum) * double(windowSum);
}

float appliedTextSize(double size, double cap)
{
    // With a cap of 20, a size of 24 becomes 20; a cap of 0 or less keeps 24.
    if (cap > 0)
        size = std::min(cap, size);
    return float(size);
}

DefaultButtonHeight defaultButtonHeight(int h)
{
    // Heights of the default button's frame for the small scaled heights.
    static const int table[] = {23, 24, 25, 27, 28, 29, 32, 33, 34, 35, 36, 37, 38, 39, 40}; // h = 15 .. 29
    // Heights up to 15 share the smallest frame, 16 to 29 read the table at h - 15, and larger
    // heights get 1.3 times h with no shift.
    if (h <= 15)
        return {23, 4};
    if (h <= 29)
        return {table[h - 15], 4};
    return {toInt(double(h) * 1.3), 0};
}

int zoomPercent(int dw, int dh, int w, int h)
{
    const float designSum = float(qint64(dw) + qint64(dh));
    const float windowSum = float(qint64(w) + qint64(h));
    if (designSum <= 0)
        return 100;
    // Design sum 1400 and window sum 2100 give 150.
    return toInt(double(windowSum) / double(designSum) * 100.0);
}

int styleRunSize(double designSize, int dw, int dh, int w, int h)
{
    const double designSum = double(qint64(dw) + qint64(dh));
    const double windowSum = double(qint64(w) + qint64(h));
    const double size = designSum > 0 ? designSize / designSum * windowSum : designSize;
    // The floor of 1 keeps a tiny window from giving a zero or negative size.
    return std::max(1, toInt(size));
}

QPoint centredOrigin(const QRect &screen, const QSize &size)
{
    // When size exceeds the screen, the negative margin puts the origin left of or above it.
    return QPoint(screen.x() + toInt(double(screen.width() - size.width()) / 2.0),
                  screen.y() + toInt(double(screen.height() - size.height()) / 2.0));
}

int curtainOpenStep(int designWidth, int startWidth, int steps)
{
    if (steps <= 0)
        steps = 30;
    // Design 800 from a start of 200 over 30 steps adds 20 a tick.
    return std::max(1, toInt(double(designWidth - startWidth) / double(steps)));
}

int curtainOffDecrement(int width, int steps)
{
    if (steps <= 0)
        steps = 20;
    return std::max(0, toInt(double(width) / double(steps)));
}

qint64 ticksToWait(qint64 now, double lastTicks, double inited)
{
    // Last pass at 100, capture at 95: allowed at 105, so at tick 103 the wait is 2.
    const double allowedAt = std::max(lastTicks + 2.0, inited + 10.0);
    const double wait = allowedAt - double(now);
    return wait > 0 ? qint64(std::ceil(wait)) : 0;
}

QStringList nameList(const QString &setting)
{
    // The \r\n alternative comes first, so a Windows line end counts as one break.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList names;
    for (const QString &line : setting.split(lineEnd)) {
        const QString name = line.trimmed();
        if (!name.isEmpty())
            names.append(name.toLower());
    }
    return names;
}

} // namespace RescaleMath
