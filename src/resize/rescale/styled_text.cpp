#include "resize/didevizuvav.h"

#include "core/rescale/rescale_math.h"
#include "platform/control_style.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using namespace RescaleMath;

namespace {
int dpiOf(const QWidget *w)
{
    return w->logicalDpiY() > 0 ? w->logicalDpiY() : 96;
}

// The size a style run gives itself, in pixels; 0 when it takes the area's.
double runPixels(const QTextCharFormat &format, int dpi)
{
    if (format.hasProperty(QTextFormat::FontPixelSize))
        return format.intProperty(QTextFormat::FontPixelSize);
    if (format.hasProperty(QTextFormat::FontPointSize))
        return format.doubleProperty(QTextFormat::FontPointSize) * dpi / 72.0;
    return 0;
}
} // namespace

// The style runs of a styled text area, each with its design size: its size
// now over the factor the area's runs stand at (1 at the capture).
void DideviZuvav::captureStyleRuns(Record &r, QTextDocument *document, double factor)
{
    r.runs.clear();
    r.runFactor = factor;
    const int dpi = dpiOf(r.widget.data());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const double pixels = runPixels(format, dpi);
            r.runs.append({fragment.position(), fragment.length(), pixels > 0 ? pixels / factor : 0.0, format});
        }
    }
}

// A text area's whole text follows the window's perimeter. A styled area's
// runs that give their own size are set, one by one, to their design size
// scaled by the window's size against the design (whole, at least 1), so
// that they keep their proportions and never drift from pass to pass. The
// user's selection and the area's visibility are not touched.
void DideviZuvav::treatTextArea(Record &r, const PassContext &p)
{
    QWidget *w = r.widget.data();
    const float size = appliedTextSize(textSize(r.textSize, p.dw, p.dh, p.w, p.h));
    if (ControlStyle::textSize(w) != double(size))
        ControlStyle::setTextSize(w, double(size));
    if (!r.styled)
        return;
    auto *area = qobject_cast<QTextEdit *>(w);
    if (!area)
        return;
    QTextDocument *document = area->document();
    if (document != r.document || m_editedDocuments.contains(document)) {
        // Edited since the runs were taken: take them again from the text as
        // it stands, at the factor the last pass left it.
        if (r.document)
            disconnect(r.document, nullptr, this, nullptr);
        r.document = document;
        m_editedDocuments.remove(document);
        captureStyleRuns(r, document, r.runFactor);
        connect(document, &QTextDocument::contentsChange, this, [this, document] {
            if (!m_applyingRuns)
                m_editedDocuments.insert(document);
        });
    }

    const int dpi = dpiOf(w);
    QTextCursor cursor(document);
    bool editing = false;
    m_applyingRuns = true;
    for (StyleRun &run : r.runs) {
        if (run.designSize <= 0)
            continue; // it takes the area's size
        const int pixels = styleRunSize(run.designSize, p.dw, p.dh, p.w, p.h);
        if (runPixels(run.format, dpi) == double(pixels))
            continue;
        if (!editing) {
            cursor.beginEditBlock();
            editing = true;
        }
        run.format.clearProperty(QTextFormat::FontPointSize);
        run.format.setProperty(QTextFormat::FontPixelSize, pixels);
        cursor.setPosition(run.start);
        cursor.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(run.format);
    }
    if (editing)
        cursor.endEditBlock();
    m_applyingRuns = false;
    const double designSum = double(qint64(p.dw) + qint64(p.dh));
    r.runFactor = designSum > 0 ? double(qint64(p.w) + qint64(p.h)) / designSum : 1.0;
}
