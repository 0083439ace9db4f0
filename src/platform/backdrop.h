#pragma once

#include <QPixmap>

class QWidget;

// The backdrop picture of a window's content area or of a canvas: drawn at
// the top left corner, beneath the widget's own drawing and its children.
class Backdrop
{
public:
    // A null picture takes the backdrop away.
    static void setPicture(QWidget *widget, const QPixmap &picture);
    static QPixmap picture(const QWidget *widget);
};
