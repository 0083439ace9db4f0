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
// changes several of them, or a fast run of calls is told once, as it ends.
// The telling is a Notice.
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
    // How long the read-outs stay still before they are told.
    static constexpr int StillMs = 250;

private:
    FocusSink(QWidget *sink, const QList<ReadOut> &readOuts);
    QString reading(bool toldOnly) const;
    void readOutChanged();
    void tell();

    QWidget *m_sink;
    Notice *m_notice;
    QList<ReadOut> m_readOuts;
    QTimer m_still;
    QString m_told;
};
