#pragma once

class QWidget;

// Controls that lie wholly outside their window's content area: working data
// and helpers the operator never sees (a focus sink, hidden lists, a hidden
// button). Such a control is set aside: it leaves the Tab chain, though code
// can still give it the focus, and assistive technology reads it as off the
// screen, with nothing inside it. A control that comes back into the area
// gets its place in the Tab chain and the toolkit's own reading back.
class OutsideControls
{
public:
    // Sets aside, or takes back, each control of the content area as it lies now.
    static void update(QWidget *content);
    // The same for one control of the content area.
    static void updateControl(QWidget *control);
    static bool isAside(const QWidget *control);
};
