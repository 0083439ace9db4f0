/*
 * Keeps each control's name, array index and text look on the control through ControlData, and
 * builds its font from that look. Each setter stores the value as the form gave it, then applyFont
 * reads the font name, size and bold back and sets one QFont. setLook stores all three before that
 * single call, so reading a size gives design pixels back, not Qt's rounded points.
 */
#include "platform/control_style.h"

#include "platform/control_data.h"

#include <QFont>
#include <QLabel>
#include <QWidget>

void ControlStyle::setup(QObject *control, const QString &name, int index)
{
    control->setObjectName(name);
    ControlData::setValue(control, ControlData::Index, index);
}

int ControlStyle::index(const QObject *control)
{
    const QVariant v = ControlData::value(control, ControlData::Index);
    return v.isValid() ? v.toInt() : NoIndex;
}

void ControlStyle::setCaption(QWidget *control, QLabel *caption, const QString &which)
{
    if (qobject_cast<QLabel *>(control))
        caption->setBuddy(control);
    else if (which.isEmpty())
        control->setAccessibleName(caption->text());
    else
        control->setAccessibleName(caption->text() + QLatin1String(", ") + which);
}

void ControlStyle::setLook(QWidget *control, const QString &fontName, double designPixels, bool bold)
{
    ControlData::setValue(control, ControlData::TextFont, fontName);
    // A size of 0 or less leaves the stored size alone, so the control keeps its size, or
    // applyFont falls back to the default size.
    if (designPixels > 0)
        ControlData::setValue(control, ControlData::TextSize, designPixels);
    ControlData::setValue(control, ControlData::Bold, bold);
    applyFont(control);
}

void ControlStyle::setTextSize(QWidget *control, double designPixels)
{
    ControlData::setValue(control, ControlData::TextSize, designPixels);
    applyFont(control);
}

double ControlStyle::textSize(const QWidget *control)
{
    return ControlData::value(control, ControlData::TextSize).toDouble();
}

void ControlStyle::setTextFont(QWidget *control, const QString &fontName)
{
    ControlData::setValue(control, ControlData::TextFont, fontName);
    applyFont(control);
}

QString ControlStyle::textFont(const QWidget *control)
{
    const QString name = ControlData::value(control, ControlData::TextFont).toString();
    return name.isEmpty() ? QStringLiteral("System") : name;
}

void ControlStyle::setBold(QWidget *control, bool bold)
{
    const QVariant was = ControlData::value(control, ControlData::Bold);
    // The font change is skipped only when the same value is already stored; with nothing stored
    // yet it stores and applies even false.
    if (was.isValid() && was.toBool() == bold)
        return;
    ControlData::setValue(control, ControlData::Bold, bold);
    applyFont(control);
}

bool ControlStyle::bold(const QWidget *control)
{
    return ControlData::value(control, ControlData::Bold).toBool();
}

QStringList ControlStyle::families(const QString &fontName)
{
    // Liberation Sans has the widths of Helvetica and Arial and an ascent
    // close to theirs, so large read-outs keep their digits inside the label;
    // Nimbus Sans (Helvetica's widths, a taller ascent) is the next choice.
    QStringList list{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                     QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")};
    // The design's own name goes first unless it is System or a Helvetica name, which the fixed
    // list already covers: "Courier" gives Courier, Liberation Sans, Arial and so on, while
    // "Helvetica Bold" gives the fixed list alone.
    if (fontName.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0
        && !fontName.startsWith(QLatin1String("Helvetica"), Qt::CaseInsensitive))
        list.prepend(fontName);
    return list;
}

void ControlStyle::applyFont(QWidget *control)
{
    QFont font = control->font();
    font.setFamilies(families(textFont(control)));
    double size = textSize(control);
    if (size <= 0)
        size = DefaultTextSize;
    // A design pixel is a point at 72 dpi; Qt sizes points at the screen's dpi.
    const int dpi = control->logicalDpiY() > 0 ? control->logicalDpiY() : 96;
    // For example 12 design pixels at 96 dpi give 12 * 72 / 96 = 9 points, which Qt draws 12
    // pixels tall; a screen that reports no dpi counts as 96.
    font.setPointSizeF(size * 72.0 / dpi);
    font.setBold(bold(control));
    control->setFont(font);
}
