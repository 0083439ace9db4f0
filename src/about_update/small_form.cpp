/*
 * Helpers that set up a fixed-size window and build labels and push buttons directly on a content
 * widget. Each control gets its style and object name through ControlStyle, then its pixel box,
 * its text, its font and its weight.
 */
#include "about_update/small_form.h"

#include "platform/control_style.h"
#include "platform/label.h"
#include "platform/push_button.h"
#include "platform/window.h"

namespace SmallForm {

void fixedWindow(Window *window, const QString &title, int width, int height, bool minimiseButton)
{
    window->setWindowTitle(title);
    window->setFixedContentSize(width, height, minimiseButton);
}

Label *label(QWidget *content, const char *name, Box box, const QString &text, LabelLook look)
{
    auto *label = new Label(content);
    ControlStyle::setup(label, QString::fromLatin1(name));
    // A size of 0 or less leaves the text size that the style set up.
    if (look.size > 0)
        ControlStyle::setTextSize(label, look.size);
    label->setGeometry(box.left, box.top, box.width, box.height);
    label->setText(text);
    ControlStyle::setTextFont(label, QString::fromLatin1(look.font));
    ControlStyle::setBold(label, look.bold);
    label->setTextAlign(look.align);
    return label;
}

PushButton *button(QWidget *content, const char *name, Box box, const QString &caption, bool bold)
{
    auto *button = new PushButton(content);
    ControlStyle::setup(button, QString::fromLatin1(name));
    button->setGeometry(box.left, box.top, box.width, box.height);
    button->setText(caption);
    // Buttons always take the System font; only the weight varies.
    ControlStyle::setTextFont(button, QStringLiteral("System"));
    ControlStyle::setBold(button, bold);
    return button;
}

} // namespace SmallForm
