#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class Label;
class Notice;
class QWidget;

// A focus sink takes the keyboard focus away from the other controls and
// shows nothing itself. For assistive technology it is no empty control: it
// reads as what the window's read-outs show, each after its caption ("Last
// call G 52, Numbers Called 17"), and as its window while they show nothing.
//
// What the read-outs marked as told show is also told to a screen reader as
// it changes, whichever control has the focus, while the window is active:
// once the read-outs have been still for a moment, so that a draw, which
// changes several of them, is told once. A run of calls (a Zippy run) is told
// once, as it ends: the window holds the telling while it runs. A choice that
// sends the focus here from where it was made is told too, as the reading of
// the sink does not say it. The telling is a Notice.
//
// What the sink reads as it takes the focus is not told again: a screen
// reader says it for the focus. What the read-outs show once the event that
// brought the focus is handled counts as told.
class FocusSink : public QObject
{
    Q_OBJECT
public:
    struct ReadOut
    {
        QString caption;
        Label *label;
        bool told = true;
    };

    static void readAs(QWidget *sink, const QList<ReadOut> &readOuts);
    // While held, what the read-outs show is not told (the reading still
    // follows them); released, what they show then counts as told.
    static void hold(QWidget *sink, bool held);
    // Tells at once what the read-outs marked as told show, held or not.
    static void tellReadOuts(QWidget *sink);
    // Tells a choice (a pattern or a prize chosen in a drop-down) once the
    // handlers of that choice are done, the last text given: a choice that
    // sets other boxes is told once.
    static void tellChoice(QWidget *sink, const QString &choice);
    // A drop-down's choice as it is told: the box's name (its caption) and
    // what it shows.
    static QString choiceIn(const QWidget *box, const QString &shown);
    // How long the read-outs stay still before they are told.
    static constexpr int StillMs = 250;

private:
    FocusSink(QWidget *sink, const QList<ReadOut> &readOuts);
    static FocusSink *of(QWidget *sink);
    QString reading(bool toldOnly) const;
    void readOutChanged();
    void tell();
    void tellNow(const QString &text);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void readByFocus();

    QWidget *m_sink;
    Notice *m_notice;
    QList<ReadOut> m_readOuts;
    QTimer m_still;
    QString m_told;
    bool m_held = false;
    QTimer m_chosen;
    QString m_choice;
};
