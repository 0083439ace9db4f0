#pragma once

#include <QString>

class Label;
class PushButton;
class QWidget;
class Window;

// The few kinds of control the About, version and update windows are made
// of, placed at their pixel boxes on a window's content area.
namespace SmallForm {

struct Box
{
    int left, top, width, height;
};

struct LabelLook
{
    const char *font = "System";
    double size = 0; // 0: the font's standard size
    bool bold = false;
    int align = 0; // 0 left, 1 centred, 2 right
};

// A window of fixed content size whose window buttons are the close button
// and, when asked, the minimise button.
void fixedWindow(Window *window, const QString &title, int width, int height, bool minimiseButton = false);

Label *label(QWidget *content, const char *name, Box box, const QString &text, LabelLook look);
PushButton *button(QWidget *content, const char *name, Box box, const QString &caption, bool bold);

} // namespace SmallForm
