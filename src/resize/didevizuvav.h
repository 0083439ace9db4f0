#pragma once

#include "resize/control_kind.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QTextCharFormat>
#include <vector>

class QTextDocument;
class QWidget;
class Timer;
class Window;

// The resize engine of a window: it records the design geometry and text
// sizes of every control on the window's content area once (Init), and then
// sets every recorded control's position, size, text size and picture in
// proportion to the window's size (SizAll), always from that design, so that
// a pass at one size gives one result whatever came before. It also centres
// its window on the screen and has an opening and a closing width animation.
//
// It is a helper object owned by its window, not a control. Records are kept
// per widget; controls added after Init are left alone, and controls deleted
// since are skipped.
class DideviZuvav : public QObject
{
    Q_OBJECT
public:
    explicit DideviZuvav(Window *window);
    ~DideviZuvav() override;

    // Settings of the embedding form. The three name lists hold one control
    // name a line and match whole names, ignoring case; the members of a
    // control array share its name.
    QString Ignore;           // controls the pass leaves alone
    QString KeepRatios;       // controls whose size follows the smaller side only
    QString NoContentResizes; // controls whose text size and picture stay as they are
    bool StretchWindowBackdrop = false;

    // Records the design: the window's content size (0 by 0: its size now)
    // and every control's geometry, text size, picture and segment widths.
    void Init(int designWidth = 0, int designHeight = 0);
    // Moves the window to the centre of the main screen.
    void CenterWindow();
    // Rescales every recorded control to the window's size. At most one pass
    // runs per 2 ticks and none within 10 ticks of Init; a call turned away
    // leaves one trailing pass that runs as soon as the throttle allows, by
    // running the window's resize handling again. No pass runs inside another.
    void SizAll(bool allNoContent = false, bool allKeepRatios = false);
    // The curtain (no window of the program opens or closes with it):
    // widens the window from 100 pixels to its design width on a 17 ms
    // timer; no pass runs meanwhile. steps 0 means 30.
    void CurtainOpen(int steps = 0);
    // Narrows the window in equal steps on the same timer and then closes
    // it. steps 0 means 20.
    void CurtainOff(int steps = 0);

    // --- State, for the window and for tests -----------------------------
    bool isCaptured() const { return m_captured; }
    QSize designSize() const { return QSize(m_designWidth, m_designHeight); }
    QPoint designPosition() const { return m_designPosition; }
    bool hasRecord(const QWidget *control) const;
    ControlKind recordedKind(const QWidget *control) const;
    float recordedTextSize(const QWidget *control) const;
    int passCount() const { return m_passCount; }
    double lastTicks() const { return m_lastTicks; }
    double initedTicks() const { return m_inited; }
    int oldWidth() const { return m_oldWidth; }
    int oldHeight() const { return m_oldHeight; }
    bool isInactive() const { return m_inactive; }
    // The single-shot timer of the trailing pass; running while one waits.
    Timer *trailingTimer() const { return m_trailingTimer; }
    // The timer of the two width animations (17 ms, off until one starts).
    Timer *changeWindowSizeTimer() const { return m_changeWindowSizeTimer; }

private:
    struct StyleRun
    {
        int start;
        int length;
        double designSize; // pixels; 0: the run takes the area's own size
        QTextCharFormat format;
    };

    struct Record
    {
        QPointer<QWidget> widget;
        ControlKind kind = ControlKind::Other;
        int left = 0;
        int top = 0;
        int width = 0;  // a line: the x of its end point
        int height = 0; // a line: the y of its end point
        float textSize = 0;
        QString lowerName;
        bool placedByLayout = false;
        // Image wells and canvases: the picture at capture.
        QPixmap picture;
        qint64 pictureKeySet = 0;
        // Segmented controls: segment widths at capture.
        QList<int> segmentWidths;
        // Styled text areas: the style runs and the factor their sizes stand at.
        bool styled = false;
        QPointer<QTextDocument> document;
        QList<StyleRun> runs;
        double runFactor = 1.0;
    };

    // What one pass works with.
    struct PassContext
    {
        int dw, dh, w, h;
        float ratio;
    };

    void captureControl(QWidget *control);
    void captureStyleRuns(Record &record, QTextDocument *document, double factor);
    void runPass(bool allNoContent, bool allKeepRatios);
    void treat(Record &record, const PassContext &pass, bool keepRatios, bool noContent);
    void treatPushButton(Record &record, const PassContext &pass, bool keepRatios, bool noContent);
    void treatPicture(Record &record, const PassContext &pass, bool noContent);
    void treatSegmentedControl(Record &record, const PassContext &pass, bool keepRatios);
    void treatTextArea(Record &record, const PassContext &pass);
    void treatWindowBackdrop(const PassContext &pass, bool allNoContent);
    void scheduleTrailingPass(qint64 now, qint64 waitTicks, bool allNoContent, bool allKeepRatios);
    void runTrailingPass();
    void refreshNameLists();
    void settleContentArea();
    void curtainTick();
    void curtainOffTick();
    void setWindowWidth(int width);
    const Record *findRecord(const QWidget *control) const;

    Window *m_window;
    std::vector<Record> m_records;
    QHash<const QWidget *, int> m_index;
    QPixmap m_windowBackdrop;
    qint64 m_windowBackdropKeySet = 0;
    QSet<QTextDocument *> m_editedDocuments;
    bool m_applyingRuns = false;

    bool m_captured = false;
    int m_designWidth = 0;
    int m_designHeight = 0;
    QPoint m_designPosition;
    double m_inited = 0;
    double m_lastTicks = 0;
    int m_oldWidth = 0;
    int m_oldHeight = 0;
    int m_passCount = 0;
    bool m_inPass = false;
    bool m_pendingAfterPass = false;
    bool m_lastNoContent = false;
    bool m_lastKeepRatios = false;

    // The trailing pass.
    Timer *m_trailingTimer;
    bool m_trailingNoContent = false;
    bool m_trailingKeepRatios = false;
    int m_callsWhileDelivering = 0;

    // Parsed name lists, and the texts they were parsed from.
    QString m_ignoreText, m_keepText, m_noContentText;
    QSet<QString> m_ignore, m_keep, m_noContent;

    // The width animations.
    Timer *m_changeWindowSizeTimer;
    bool m_inactive = false;
    bool m_closing = false;
    int m_stepIt = 0;
    bool m_widthsStarted = false;
    int m_theWidth = 0;
    int m_oldAnimatedWidth = 0;
    int m_offDecrement = 0;
    int m_offCount = 0;
};
