#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The arithmetic of the resize engine, free of widgets. Design values are in
// pixels of the window's design; W and H are the window's content size now,
// DW and DH its design size.
//
// Every quotient is taken in double precision, the division before the
// multiplication, and every coordinate or size is made whole by toInt().
// A design extent of 0 or less never reaches a division: that axis (or the
// text factor, for a design sum of 0 or less) is left at its design value.
namespace RescaleMath {

// A text size of 0 in a design stands for this size.
constexpr double DefaultTextSize = 12.0;
// Caps of the text size of pop-up menus and combo boxes, and of tab panels.
constexpr double PopupMenuTextCap = 16.0;
constexpr double TabPanelTextCap = 18.0;
// Pictures of controls are redrawn only while the window is at least this wide.
constexpr int MinimumPictureWindowWidth = 151;

// Nearest whole number, halves away from zero; NaN gives 0 and values beyond
// the 32-bit range give its ends.
int toInt(double value);

// value / design * window, or value itself when the design extent is not
// positive.
double scale(double value, int design, int window);
int scaled(int value, int design, int window);

// The smaller of the window's sides over the smaller of the design's, held as
// a 32-bit float; 1 when the design's smaller side is not positive.
float scaleRatio(int w, int h, int dw, int dh);

// The text size rule: a recorded size of 0 counts as 12; the size is then
// multiplied by (W + H) / (DW + DH), dividing first. Unchanged when the design
// sum is not positive.
double textSize(float recorded, int dw, int dh, int w, int h);
// The size as a control receives it: capped (cap <= 0: no cap) and held as a
// 32-bit float, fraction kept.
float appliedTextSize(double size, double cap = 0);

// The height and upward shift of the window's default push button, looked
// up from its height scaled with the window.
struct DefaultButtonHeight
{
    int height;
    int topShift;
};
DefaultButtonHeight defaultButtonHeight(int scaledHeight);

// The zoom percentage of an HTML viewer: (W + H) / (DW + DH) * 100, whole.
int zoomPercent(int dw, int dh, int w, int h);

// A style run recorded at `designSize` pixels, at the window's size now:
// whole, and never below 1.
int styleRunSize(double designSize, int dw, int dh, int w, int h);

// Top-left corner that centres a content area of `size` on `screen`.
QPoint centredOrigin(const QRect &screen, const QSize &size);

// Width added on each tick of the opening animation: at least 1. Steps of 0
// or less take the default of 30.
int curtainOpenStep(int designWidth, int startWidth, int steps);
// Width taken away on each step of the closing animation (steps of 0 or less
// take the default of 20); 0 when the window is too narrow to narrow.
int curtainOffDecrement(int width, int steps);

// How many ticks a rescale pass still has to wait: one pass at most per 2
// ticks after the end of the last one, none within 10 ticks of the capture.
// 0 when a pass may run now.
qint64 ticksToWait(qint64 now, double lastTicks, double inited);

// The names of a name list setting: one a line (any line end), spaces around
// a name dropped, empty lines skipped, in lower case for a comparison that
// ignores case.
QStringList nameList(const QString &setting);

} // namespace RescaleMath
