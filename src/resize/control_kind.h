#pragma once

class QWidget;

// The kinds of control the resize engine knows, each with its own rescale
// treatment, and the Qt widgets that stand for them. A control is classified
// once, when the design is captured; the first kind in this order that fits
// it decides. The main window has only rectangles, push buttons, sliders, a
// group box, canvases, labels, check boxes, radio buttons, drop-downs and
// lists; the other kinds are kept for any window that has them.
enum class ControlKind {
    Rectangle,        // the kit's Rectangle
    TabPanel,         // QTabWidget
    PushButton,       // QPushButton (the kit's PushButton among them)
    ProgressBar,      // QProgressBar
    ImageWell,        // a QLabel that shows a picture
    Line,             // the kit's Line
    Slider,           // QAbstractSlider other than a scroll bar
    ScrollBar,        // QScrollBar
    Separator,        // a QFrame drawn as a horizontal or vertical line
    ProgressWheel,    // the kit's ProgressWheel
    HtmlViewer,       // QTextBrowser
    GroupBox,         // QGroupBox
    PagePanel,        // QStackedWidget
    Canvas,           // the kit's Canvas
    SegmentedControl, // the kit's SegmentedControl
    Label,            // QLabel
    CheckBox,         // QCheckBox
    RadioButton,      // QRadioButton
    TextField,        // QLineEdit
    PopupMenu,        // QComboBox, editable or not
    ListBox,          // QAbstractItemView
    TextArea,         // QTextEdit, QPlainTextEdit
    Shape,            // a plain QFrame drawn as a box or panel
    Other,            // any other widget: position and size only
};

ControlKind classifyControl(const QWidget *control);

// Whether the kind carries a design text size of its own.
bool kindHasTextSize(ControlKind kind);
