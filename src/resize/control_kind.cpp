/*
 * Maps a widget to the resize engine's kind by trying Qt and kit types one after another and
 * returning the first that matches, and tells which kinds carry a text size of their own.
 */
#include "resize/control_kind.h"

#include "platform/canvas.h"
#include "platform/line.h"
#include "platform/progress_wheel.h"
#include "platform/rectangle.h"
#include "platform/segmented_control.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>

namespace {
template <typename T>
bool is(const QWidget *w)
{
    return qobject_cast<const T *>(w) != nullptr;
}

bool isSeparator(const QWidget *w)
{
    const auto *frame = qobject_cast<const QFrame *>(w);
    return frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
}

bool showsPicture(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    return label && !label->pixmap().isNull();
}
} // namespace

ControlKind classifyControl(const QWidget *w)
{
    // The kit's Rectangle is tested first, so it is classed as a rectangle whatever Qt class it
    // derives from.
    if (is<Rectangle>(w))
        return ControlKind::Rectangle;
    if (is<QTabWidget>(w))
        return ControlKind::TabPanel;
    if (is<QPushButton>(w))
        return ControlKind::PushButton;
    if (is<QProgressBar>(w))
        return ControlKind::ProgressBar;
    // Tested before Label: a QLabel with a pixmap is an image well, and any other QLabel is a
    // label.
    if (showsPicture(w))
        return ControlKind::ImageWell;
    if (is<Line>(w))
        return ControlKind::Line;
    // Tested before the slider case, since QScrollBar is itself a QAbstractSlider.
    if (is<QScrollBar>(w))
        return ControlKind::ScrollBar;
    if (is<QAbstractSlider>(w))
        return ControlKind::Slider;
    if (isSeparator(w))
        return ControlKind::Separator;
    if (is<ProgressWheel>(w))
        return ControlKind::ProgressWheel;
    // QTextBrowser derives from QTextEdit, so it must be tested before the text area case.
    if (is<QTextBrowser>(w))
        return ControlKind::HtmlViewer;
    if (is<QGroupBox>(w))
        return ControlKind::GroupBox;
    if (is<QStackedWidget>(w))
        return ControlKind::PagePanel;
    if (is<Canvas>(w))
        return ControlKind::Canvas;
    if (is<SegmentedControl>(w))
        return ControlKind::SegmentedControl;
    if (is<QLabel>(w))
        return ControlKind::Label;
    if (is<QCheckBox>(w))
        return ControlKind::CheckBox;
    if (is<QRadioButton>(w))
        return ControlKind::RadioButton;
    if (is<QLineEdit>(w))
        return ControlKind::TextField;
    if (is<QComboBox>(w))
        return ControlKind::PopupMenu;
    if (is<QAbstractItemView>(w))
        return ControlKind::ListBox;
    if (is<QTextEdit>(w) || is<QPlainTextEdit>(w))
        return ControlKind::TextArea;
    // Only a widget whose class is exactly QFrame is a shape. A QFrame subclass not matched above
    // becomes Other, and a QFrame drawn as a line has already been classed as a separator.
    if (w->metaObject() == &QFrame::staticMetaObject)
        return ControlKind::Shape;
    return ControlKind::Other;
}

// Only the text-bearing kinds listed return true. HtmlViewer returns false here, and
// captureControl takes its size through a separate test.
bool kindHasTextSize(ControlKind kind)
{
    switch (kind) {
    case ControlKind::TabPanel:
    case ControlKind::PushButton:
    case ControlKind::GroupBox:
    case ControlKind::Label:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::TextField:
    case ControlKind::PopupMenu:
    case ControlKind::ListBox:
    case ControlKind::TextArea:
        return true;
    default:
        return false;
    }
}
