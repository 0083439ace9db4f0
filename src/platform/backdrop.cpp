/*
 * Keeps a widget's backdrop pixmap as a ControlData note and draws it through one shared event
 * filter. On each paint event that filter draws the pixmap at the widget's top left, before the
 * widget's own paintEvent runs. setPicture() stores the note and installs or removes the filter
 * together.
 */
#include "platform/backdrop.h"

#include "platform/control_data.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

// Draws the backdrop of the widgets it watches before their own painting.
class BackdropPainter : public QObject
{
public:
    static BackdropPainter *instance()
    {
        // A function-local static, so one painter serves every widget and removing it by the same
        // pointer always matches.
        static BackdropPainter painter;
        return &painter;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            const QPixmap picture = Backdrop::picture(widget);
            if (!picture.isNull()) {
                QPainter p(widget);
                p.drawPixmap(0, 0, picture);
            }
        }
        // Returning false lets the widget's own paint handling draw on top of the backdrop.
        return false;
    }
};
} // namespace

void Backdrop::setPicture(QWidget *widget, const QPixmap &picture)
{
    if (!widget)
        return;
    ControlData::setValue(widget, ControlData::Backdrop, picture.isNull() ? QVariant() : QVariant::fromValue(picture));
    // Removing before installing keeps repeated calls from stacking the filter.
    widget->removeEventFilter(BackdropPainter::instance());
    if (!picture.isNull())
        widget->installEventFilter(BackdropPainter::instance());
    widget->update();
}

QPixmap Backdrop::picture(const QWidget *widget)
{
    return widget ? ControlData::value(widget, ControlData::Backdrop).value<QPixmap>() : QPixmap();
}
