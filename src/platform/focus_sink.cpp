#include "platform/focus_sink.h"

#include "platform/control_data.h"
#include "platform/label.h"
#include "platform/notice.h"
#include "platform/spoken_text.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
// Read as a text, whatever kind of control takes the focus.
class SinkAccessible : public QAccessibleWidget
{
public:
    explicit SinkAccessible(QWidget *sink)
        : QAccessibleWidget(sink, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return SpokenText::of(ControlData::value(widget(), ControlData::Reading).toString());
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
};

} // namespace

FocusSink::FocusSink(QWidget *sink, const QList<ReadOut> &readOuts)
    : QObject(sink)
    , m_sink(sink)
    , m_notice(new Notice(sink))
    , m_readOuts(readOuts)
{
    m_still.setSingleShot(true);
    m_still.setInterval(StillMs);
    connect(&m_still, &QTimer::timeout, this, &FocusSink::tell);
    m_chosen.setSingleShot(true);
    m_chosen.setInterval(0);
    connect(&m_chosen, &QTimer::timeout, this, [this] { tellNow(m_choice); });
    for (const ReadOut &r : readOuts)
        connect(r.label, &Label::textShown, this, &FocusSink::readOutChanged);
    sink->installEventFilter(this);
}

bool FocusSink::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_sink && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, &FocusSink::readByFocus, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

// A screen reader reads the sink as it takes the focus, once the handler
// that sent the focus here has set the read-outs: what they show then is
// told. A change after it is told as any change is.
void FocusSink::readByFocus()
{
    if (!m_sink->hasFocus())
        return;
    m_still.stop();
    m_told = reading(true);
}

void FocusSink::readAs(QWidget *sink, const QList<ReadOut> &readOuts)
{
    auto *rule = new FocusSink(sink, readOuts);
    ControlData::setValue(sink, ControlData::Reading, rule->reading(false));
    rule->m_told = rule->reading(true);
    if (QAccessibleInterface *current = QAccessible::queryAccessibleInterface(sink))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    QAccessible::registerAccessibleInterface(new SinkAccessible(sink));
}

FocusSink *FocusSink::of(QWidget *sink)
{
    return sink->findChild<FocusSink *>(QString(), Qt::FindDirectChildrenOnly);
}

void FocusSink::hold(QWidget *sink, bool held)
{
    FocusSink *rule = of(sink);
    rule->m_held = held;
    rule->m_still.stop();
    if (!held)
        rule->m_told = rule->reading(true);
}

void FocusSink::tellReadOuts(QWidget *sink)
{
    FocusSink *rule = of(sink);
    rule->m_still.stop();
    rule->m_told = rule->reading(true);
    rule->tellNow(rule->m_told);
}

void FocusSink::tellChoice(QWidget *sink, const QString &choice)
{
    FocusSink *rule = of(sink);
    rule->m_choice = choice;
    rule->m_chosen.start();
}

QString FocusSink::choiceIn(const QWidget *box, const QString &shown)
{
    return box->accessibleName() + QLatin1Char(' ') + shown;
}

QString FocusSink::reading(bool toldOnly) const
{
    QStringList parts;
    for (const ReadOut &r : m_readOuts) {
        const QString shown = r.label->text().trimmed();
        if (!shown.isEmpty() && (r.told || !toldOnly))
            parts << r.caption + QLatin1Char(' ') + shown;
    }
    // With nothing shown, the window it stands for.
    if (parts.isEmpty() && !toldOnly)
        return m_sink->window()->accessibleName();
    return parts.join(QLatin1String(", "));
}

// The reading follows at once, without an event: what changed is told once,
// when the read-outs are still.
void FocusSink::readOutChanged()
{
    ControlData::setValue(m_sink, ControlData::Reading, reading(false));
    if (!m_held)
        m_still.start();
}

void FocusSink::tell()
{
    const QString now = reading(true);
    if (now == m_told)
        return;
    m_told = now;
    tellNow(now);
}

// Told only while the window is in front: another program's window has the
// reader's attention.
void FocusSink::tellNow(const QString &text)
{
    if (text.isEmpty() || !m_sink->window()->isActiveWindow())
        return;
    m_notice->tell(text);
}
