#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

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
// The code's own settings are kept in the kit, never in Qt's widget state.
// The kit's radio buttons, labels and click cells report every setting of
// theirs; a setting made past them (through QWidget) reaches the kit only
// when it changes what shows.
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

    // The code's own settings of a held control, which the kit's controls
    // pass on from setVisible and setEnabled (Qt does not tell a setting that
    // changes nothing it shows, such as a hide while the holder is hidden).
    // Each returns whether Qt is to apply the setting now: not while the
    // holder hides or disables the control, which takes it when it comes back.
    static bool ownVisible(QWidget *control, bool visible);
    static bool ownEnabled(QWidget *control, bool enabled);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The code's settings, kept in the kit while the holder overrides them.
    struct Held
    {
        QPointer<QWidget> control;
        bool ownVisible = true;
        bool ownEnabled = true;
    };

    explicit ControlHolder(QWidget *holder);
    void add(QWidget *control);
    void followEnabled(QWidget *control);
    void followHolderVisibility();
    void apply(const std::function<void()> &change);
    Held *find(const QObject *control);
    static ControlHolder *ruleOf(const QWidget *control);

    QWidget *m_holder;
    QList<Held> m_held;
    bool m_holderHidden = false;
    bool m_applying = false;
};
