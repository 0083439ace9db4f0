#pragma once

#include "platform/window.h"

class HttpSocket;
class Label;
class PushButton;
class QProgressBar;

// "Update": one update check. It fetches the update feed as it opens, then
// says the running version is current, offers the version the feed names, or
// reports a failure with its code. Shown modally by the version window.
class updateWindow : public Window
{
    Q_OBJECT
public:
    updateWindow();

    // The open update window, built (and its request started) when none is open.
    static updateWindow *instance();
    // The open update window, or nullptr; never builds one.
    static updateWindow *existing();

    // When set, a current version closes the window without the notice.
    bool automaticCheck = false;

    Label *StaticText1() const { return m_StaticText1; }
    QProgressBar *ProgressBar1() const { return m_ProgressBar1; }
    HttpSocket *hp() const { return m_hp; }
    PushButton *PushButton1() const { return m_PushButton1; }

    void hp_PageReceived(HttpSocket *sender, const QByteArray &content);
    void hp_Error(HttpSocket *sender, int code);
    void PushButton1_Action(PushButton *sender);
    void askUpgrade(const QString &version, const QString &description, bool free);

protected:
    void Event_Open() override;
    void Event_Close() override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();

    Label *m_StaticText1 = nullptr;
    QProgressBar *m_ProgressBar1 = nullptr;
    HttpSocket *m_hp = nullptr;
    PushButton *m_PushButton1 = nullptr;
};
