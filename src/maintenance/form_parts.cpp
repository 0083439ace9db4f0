/*
 * Builds the maintenance windows' controls. Each helper creates the control under parent, names
 * and styles it through ControlStyle, and places it from a Place. It then sets the control's text,
 * font and boldness and returns it for the caller to wire up.
 */
#include "maintenance/form_parts.h"

#include "platform/control_style.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/push_button.h"

namespace {
void put(QWidget *control, FormParts::Place p)
{
    // Place's four fields are in setGeometry's order: left, top, width, height.
    control->setGeometry(p.left, p.top, p.width, p.height);
}
} // namespace

Label *FormParts::label(QWidget *parent, const QString &name, Place place, const QString &text, int align,
                        const QString &font)
{
    auto *label = new Label(parent);
    ControlStyle::setup(label, name);
    put(label, place);
    label->setText(text);
    ControlStyle::setTextFont(label, font);
    ControlStyle::setBold(label, true);
    label->setTextAlign(align);
    return label;
}

PushButton *FormParts::button(QWidget *parent, const QString &name, Place place, const QString &caption)
{
    auto *button = new PushButton(parent);
    ControlStyle::setup(button, name);
    put(button, place);
    button->setText(caption);
    ControlStyle::setTextFont(button, QStringLiteral("System"));
    ControlStyle::setBold(button, true);
    return button;
}

ListBox *FormParts::list(QWidget *parent, const QString &name, Place place, const QList<int> &widths)
{
    auto *list = new ListBox(parent);
    ControlStyle::setup(list, name);
    put(list, place);
    ControlStyle::setTextFont(list, QStringLiteral("System"));
    ControlStyle::setBold(list, false);
    // The column count comes from the widths, so {30, 70, 0} gives three columns, the last one
    // hidden.
    list->setColumnCount(int(widths.size()));
    list->setColumnWidths(widths);
    list->setGridLines(true);
    // Widths are percentages of the list, so the columns never need horizontal scrolling.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return list;
}
