#pragma once

#include <QString>
#include <QStringList>
#include <climits>

class QLabel;
class QObject;
class QWidget;

// What every control of the kit shares: its name and index, its accessible
// name, and its text look given in the design's units. Text sizes are pixels
// of the 760 by 540 design (72 dpi), fractions allowed; 0 means the default
// size. The size the form gave is kept on the control as it was given, so the
// resize engine can read it back without going through QFont.
class ControlStyle
{
public:
    static constexpr int NoIndex = INT_MIN;
    static constexpr double DefaultTextSize = 12.0;

    // Names the control and gives it its index (NoIndex outside an array).
    // Its name is also its accessible description; its accessible name is left
    // to Qt, which reads what the control shows now (a label's or a button's
    // text, a drop-down's current text), so it never goes stale.
    static void setup(QWidget *control, const QString &name, int index = NoIndex);
    static void setup(QObject *control, const QString &name, int index = NoIndex);
    static int index(const QObject *control);
    // The caption the operator sees beside a control, for assistive
    // technology. A control that shows a text of its own (a read-out) keeps
    // that text as its name and becomes the caption's buddy, Qt's
    // labelled-by relation; one that shows none (a slider) is named by the
    // caption. A caption labels one read-out.
    static void setCaption(QWidget *control, QLabel *caption);

    // A control's whole text look at once, with one font change: the form's
    // settings (a text size of 0 keeps the size the control has).
    static void setLook(QWidget *control, const QString &fontName, double designPixels, bool bold);
    static void setTextSize(QWidget *control, double designPixels);
    static double textSize(const QWidget *control);
    static void setTextFont(QWidget *control, const QString &fontName);
    static QString textFont(const QWidget *control);
    static void setBold(QWidget *control, bool bold);
    static bool bold(const QWidget *control);

    // The installed families to try, in order, for a font name of the design
    // ("System" is the platform's system font).
    static QStringList families(const QString &fontName);

private:
    static void applyFont(QWidget *control);
};
