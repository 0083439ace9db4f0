#pragma once

#include "platform/window.h"

class Label;
class Notice;
class PushButton;

// "About...": the product, the running version, the credits, and two links,
// a mail to the author and the maker's web site. One at a time; not modal.
// A screen reader is told what the box shows (the product, the version and
// the credits) when it comes to the front after it shows: the window itself
// reads only as its title and the button in focus.
class AboutBox : public Window
{
    Q_OBJECT
public:
    AboutBox();

    // The open About box, built (with its version text) when none is open.
    static AboutBox *instance();
    // The open About box, or nullptr; never builds one.
    static AboutBox *existing();

    // What the box shows, as a screen reader is told it.
    QString reading() const;

    PushButton *PushButton1() const { return m_PushButton1; }
    Label *StaticText2() const { return m_StaticText2; }
    Label *StaticText1() const { return m_StaticText1; }
    Label *StaticText3() const { return m_StaticText3; }
    Label *StaticText4() const { return m_StaticText4; }
    PushButton *PushButton2() const { return m_PushButton2; }

    void PushButton1_Action(PushButton *sender);
    void StaticText4_Open(Label *sender);
    void PushButton2_Action(PushButton *sender);

protected:
    void Event_Open() override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();

    PushButton *m_PushButton1 = nullptr;
    Label *m_StaticText2 = nullptr;
    Label *m_StaticText1 = nullptr;
    Label *m_StaticText3 = nullptr;
    Label *m_StaticText4 = nullptr;
    PushButton *m_PushButton2 = nullptr;
    Notice *m_notice = nullptr;
    bool m_toTell = false; // shown, and not yet told
};
