/*
 * Creates a form's controls as children of the window's content area, so each one stacks above
 * those made before it. Every control goes through start for its name, index, box, tab index and
 * state. Kinds that show text go through styled, which stores font, size and bold before one font
 * change, and each maker then adds what its kind needs. Parts that are not controls are owned by
 * the window instead. orderFocusChain sees only controls already on the content area, so calling
 * it before the last one is made leaves later ones out of the order.
 */
#include "platform/form_builder.h"

#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/control_data.h"
#include "platform/control_holder.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/rectangle.h"
#include "platform/slider.h"
#include "platform/text_area.h"
#include "platform/timer.h"
#include "platform/window.h"

#include <QHeaderView>
#include <QLineEdit>
#include <algorithm>
#include <utility>

FormBuilder::FormBuilder(Window *window)
    : FormBuilder(window, Looks{})
{
}

FormBuilder::FormBuilder(Window *window, Looks looks)
    : m_window(window)
    , m_looks(std::move(looks))
{
}

QWidget *FormBuilder::content() const
{
    return m_window->content();
}

void FormBuilder::start(QWidget *control, const Settings &s) const
{
    ControlStyle::setup(control, s.name, s.index);
    control->setGeometry(s.box.left, s.box.top, s.box.width, s.box.height);
    ControlData::setValue(control, ControlData::TabIndex, s.tabIndex);
    control->setEnabled(s.enabled);
    // Only a hidden control is touched here; a visible one is not shown explicitly, so it appears
    // along with the content area.
    if (!s.visible)
        control->setVisible(false);
}

Label *FormBuilder::label(const Settings &s)
{
    auto *label = styled<Label>(s, m_looks.labels);
    label->setText(s.text);
    label->setTextAlign(s.align.value_or(m_looks.labels.align));
    label->setTextColor(s.color.value_or(m_looks.labels.color));
    return label;
}

Rectangle *FormBuilder::rectangle(const Settings &s)
{
    auto *rectangle = control<Rectangle>(s);
    rectangle->setFillColor(QColor(255, 255, 255));
    rectangle->setBorderWidth(1);
    rectangle->setTopLeftColor(QColor(0, 0, 0));
    rectangle->setBottomRightColor(QColor(0, 0, 0));
    return rectangle;
}

PushButton *FormBuilder::button(const Settings &s)
{
    auto *button = styled<PushButton>(s, m_looks.buttons);
    button->setText(s.text);
    return button;
}

CheckBox *FormBuilder::checkBox(const Settings &s)
{
    auto *box = styled<CheckBox>(s, m_looks.boxes);
    box->setText(s.text);
    box->setInitialValue(s.value);
    return box;
}

RadioButton *FormBuilder::radioButton(GroupBox *group, const Settings &s)
{
    auto *button = styled<RadioButton>(s, m_looks.boxes);
    button->setText(s.text);
    button->joinGroup(group);
    button->setInitialValue(s.value);
    return button;
}

GroupBox *FormBuilder::groupBox(const Settings &s)
{
    auto *group = styled<GroupBox>(s, m_looks.fields);
    group->setTitle(s.text);
    return group;
}

ComboBox *FormBuilder::comboBox(const Settings &s, const QStringList &items)
{
    auto *combo = styled<ComboBox>(s, m_looks.fields);
    combo->setInitialItems(items, 0);
    return combo;
}

ListBox *FormBuilder::listBox(const Settings &s, const Columns &columns)
{
    auto *list = styled<ListBox>(s, m_looks.fields);
    // Without widths the columns share the list's width through Stretch; with widths {60, 40, 0}
    // the list gets three columns sized by setColumnWidths, and `count` is not used.
    if (columns.widths.isEmpty()) {
        list->setColumnCount(columns.count);
        list->header()->setSectionResizeMode(QHeaderView::Stretch);
    } else {
        list->setColumnCount(int(columns.widths.size()));
        list->setColumnWidths(columns.widths);
    }
    if (columns.gridLines)
        list->setGridLines(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return list;
}

Slider *FormBuilder::slider(const Settings &s, SliderRange range)
{
    auto *slider = control<Slider>(s);
    slider->setRange(range.minimum, range.maximum);
    slider->setSingleStep(range.lineStep);
    slider->setPageStep(range.pageStep);
    slider->setInitialValue(range.value);
    return slider;
}

TextArea *FormBuilder::textArea(const Settings &s)
{
    auto *area = styled<TextArea>(s, m_looks.fields);
    area->setText(s.text);
    return area;
}

QLineEdit *FormBuilder::lineEdit(const Settings &s)
{
    auto *field = styled<QLineEdit>(s, m_looks.fields);
    return field;
}

Timer *FormBuilder::timer(const QString &name, int period)
{
    auto *timer = part<Timer>(name);
    timer->setPeriod(period);
    return timer;
}

void FormBuilder::orderFocusChain() const
{
    QList<QWidget *> chain;
    // Controls put on the content area without start have no stored tab index and stay out of the
    // chain, as do those that take no Tab focus.
    for (QObject *child : content()->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && (widget->focusPolicy() & Qt::TabFocus)
            && ControlData::value(widget, ControlData::TabIndex).isValid())
            chain.append(widget);
    }
    // A held control ranks at its holder's index, with its own index plus one as the tie-breaker,
    // so with non-negative indexes it follows its holder, which ranks second 0. A group box at 3
    // holding radio buttons at 0 and 1 gives (3,0), (3,1), (3,2), all ahead of a label at 4 with
    // (4,0). The holder's index counts even when the holder is not in the chain itself.
    const auto rank = [](const QWidget *w) {
        const int own = ControlData::value(w, ControlData::TabIndex).toInt();
        if (const QWidget *holder = ControlHolder::holderOf(w))
            return std::pair{ControlData::value(holder, ControlData::TabIndex).toInt(), own + 1};
        return std::pair{own, 0};
    };
    // The stable sort keeps the order children() gave among equal ranks.
    std::stable_sort(chain.begin(), chain.end(),
                     [&rank](const QWidget *a, const QWidget *b) { return rank(a) < rank(b); });
    // Linking each neighbouring pair sets the whole chain; with fewer than two controls nothing is
    // linked.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}
