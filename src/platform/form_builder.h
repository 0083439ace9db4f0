#pragma once

#include "platform/control_style.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class CheckBox;
class ComboBox;
class GroupBox;
class Label;
class ListBox;
class PushButton;
class QLineEdit;
class QWidget;
class RadioButton;
class Rectangle;
class Slider;
class TextArea;
class Timer;
class Window;

// Builds a window's form on its content area. Each control is created, named
// (with its index in a control array), given its text size where the form gives
// one, placed at its box in pixels of the window's design with its tab index,
// enabled and visible state, and then given its text, text look and the
// settings of its kind. The builder binds no handler and sets every start
// value without running one; the form binds its handlers once its controls
// are built. A control made later lies above those made before it.
class FormBuilder
{
public:
    static constexpr int NoIndex = ControlStyle::NoIndex;
    enum Align { Left = 0, Centred = 1, Right = 2 };

    struct Box
    {
        int left, top, width, height;
    };

    // The text look of a kind of control on a form. Alignment and colour
    // apply to labels only.
    struct Look
    {
        QString font = QStringLiteral("System");
        bool bold = false;
        int align = Left;
        QColor color{0, 0, 0};
    };

    // The looks a form gives each kind, until a control's settings say
    // otherwise. "Fields" are drop-downs, lists, group boxes, text areas and
    // text fields.
    struct Looks
    {
        Look labels{};
        Look buttons{.bold = true};
        Look boxes{.bold = true}; // check boxes and radio buttons
        Look fields{};
    };

    // What the form gives one control. Name, index, box, tab index, enabled
    // and visible every control has; the text, the start value and the text
    // look where its kind has them. A look setting left out is the form's look
    // for the kind; a text size of 0 is the font's standard size.
    struct Settings
    {
        QString name;
        int index = NoIndex;
        Box box{};
        QString text{};     // a label's text, a caption, a group box's title
        bool value = false; // a check box's or radio button's start value
        QString font{};
        double size = 0;
        std::optional<bool> bold{};
        std::optional<int> align{};
        std::optional<QColor> color{};
        int tabIndex = 0;
        bool enabled = true;
        bool visible = true;
    };

    // A list's columns: `count` equally wide ones without widths, else one for
    // each width, in percent of the list (0: hidden).
    struct Columns
    {
        int count = 1;
        QList<int> widths{};
        bool gridLines = false;
    };

    struct SliderRange
    {
        int minimum, maximum, value, lineStep, pageStep;
    };

    // A form in the kit's looks, or in its own.
    explicit FormBuilder(Window *window);
    FormBuilder(Window *window, Looks looks);

    Label *label(const Settings &s);
    // A white frame with a black border of width 1.
    Rectangle *rectangle(const Settings &s);
    PushButton *button(const Settings &s);
    CheckBox *checkBox(const Settings &s);
    RadioButton *radioButton(GroupBox *group, const Settings &s);
    GroupBox *groupBox(const Settings &s);
    // An editable drop-down, its first item chosen (none while it has none).
    ComboBox *comboBox(const Settings &s, const QStringList &items = {});
    // A list without a horizontal scroll bar, its vertical one shown only
    // while the rows do not fit.
    ListBox *listBox(const Settings &s, const Columns &columns);
    Slider *slider(const Settings &s, SliderRange range);
    TextArea *textArea(const Settings &s);
    // A text field; it starts empty.
    QLineEdit *lineEdit(const Settings &s);
    // A control of a kind that shows no text of the form's (a click cell, a
    // progress bar): named and placed only.
    template <class Control>
    Control *control(const Settings &s)
    {
        auto *c = new Control(content());
        start(c, s);
        if (s.size > 0)
            ControlStyle::setTextSize(c, s.size);
        return c;
    }

    Timer *timer(const QString &name, int period);
    // A part of the form that is no control (a socket, the resize engine),
    // owned by the window.
    template <class Part>
    Part *part(const QString &name)
    {
        auto *p = new Part(m_window);
        ControlStyle::setup(p, name);
        return p;
    }

    // Tab goes through the controls that take the focus in the order of their
    // tab indexes; controls with equal indexes keep their creation order. A
    // held control's index counts within its holder, which stands at its own
    // index.
    void orderFocusChain() const;

private:
    QWidget *content() const;
    // Names and places the control.
    void start(QWidget *control, const Settings &s) const;
    // A control of a kind that shows text: named, placed and given its text
    // look (the kind's look where its settings leave one out) at once.
    template <class Control>
    Control *styled(const Settings &s, const Look &look)
    {
        auto *c = new Control(content());
        start(c, s);
        ControlStyle::setLook(c, s.font.isEmpty() ? look.font : s.font, s.size, s.bold.value_or(look.bold));
        return c;
    }

    Window *m_window;
    Looks m_looks;
};
