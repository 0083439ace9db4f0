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
    // The name is the form's, for code and tests: assistive technology never
    // reads it. What it reads is left to Qt, which names a control by what it
    // shows now (a label's or a button's text), so the name never goes stale.
    static void setup(QObject *control, const QString &name, int index = NoIndex);
    static int index(const QObject *control);
    // The caption the operator sees beside a control, for assistive
    // technology. A control that shows a text of its own (a read-out) keeps
    // that text as its name and becomes the caption's buddy, Qt's
    // labelled-by relation; any other (a slider, a drop-down, whose text is
    // then read as its value) is named by the caption, followed by `which`
    // where one caption stands for several ("Winning Patterns, first"). A
    // caption labels one read-out.
    static void setCaption(QWidget *control, QLabel *caption, const QString &which = {});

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
