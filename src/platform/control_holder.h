#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// A control of a form may hold others: a group box its radio buttons, a label
// its click cell, a frame its read-out. The held controls stand on the
// window's content area beside their holder, in window coordinates, so the
// relation is the kit's and not Qt's parent; but they follow their holder's
// state as children follow their parent:
// - a held control is enabled only while its holder is; the enabled setting
//   the code gave it (also while the holder was disabled) comes back when the
//   holder is enabled again;
// - hiding the holder hides it; showing the holder shows it again unless the
//   code hid it meanwhile.
// A disabled or hidden control takes no click, key or accessibility action,
// so while its holder is disabled the operator cannot reach its handlers;
// code still can.
class ControlHolder : public QObject
{
    Q_OBJECT
public:
    // From now on `holder` holds `control` (both on the same content area).
    static void hold(QWidget *holder, QWidget *control);
    // The control that holds `control`, or nullptr.
    static QWidget *holderOf(const QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Held
    {
        QPointer<QWidget> control;
        bool ownVisible = true; // the code's setting, kept while the holder is hidden
    };

    explicit ControlHolder(QWidget *holder);
    void add(QWidget *control);
    void followEnabled(QWidget *control);
    void followHolderVisibility();
    void hideForHolder(QWidget *control);
    Held *find(const QObject *control);

    QWidget *m_holder;
    QList<Held> m_held;
    bool m_holderHidden = false;
    bool m_applying = false;
};
