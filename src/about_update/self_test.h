#pragma once

#include "platform/window.h"

class Label;
class PushButton;

// "Self Test", the version window: the running version and the button that
// starts the update check. The check's window closes it, and it stays closed
// when the check is over. One at a time; not modal.
class selfTest : public Window
{
    Q_OBJECT
public:
    selfTest();

    // The open version window, built (with its version text) when none is open.
    static selfTest *instance();
    // The open version window, or nullptr; never builds one.
    static selfTest *existing();

    Label *StaticText1() const { return m_StaticText1; }
    Label *StaticText2() const { return m_StaticText2; }
    PushButton *PushButton1() const { return m_PushButton1; }

    void StaticText2_Open(Label *sender);
    void PushButton1_Action(PushButton *sender);

protected:
    void Event_Open() override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();

    Label *m_StaticText1 = nullptr;
    Label *m_StaticText2 = nullptr;
    PushButton *m_PushButton1 = nullptr;
};
