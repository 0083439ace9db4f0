/*
 * One update check run as a window. Opening it starts an HTTP fetch of the feed address and closes
 * the version window, and the socket's callbacks then decide the outcome. An empty page closes the
 * window silently. A feed without a version, and any socket error, go through hp_Error's beep and
 * notice. The running version gets a notice unless automaticCheck is set, and a newer one is
 * offered through a question box. Closing the window by any path aborts the request.
 */
#include "about_update/update_window.h"

#include "about_update/self_test.h"
#include "core/update/update_feed.h"
#include "core/update/version_facts.h"
#include "platform/form_builder.h"
#include "platform/http_socket.h"
#include "platform/label.h"
#include "platform/links.h"
#include "platform/message_boxes.h"
#include "platform/push_button.h"
#include "platform/single_instance.h"

#include <QPointer>
#include <QProgressBar>

updateWindow::updateWindow()
{
    setObjectName(QStringLiteral("updateWindow"));
    Layout();
    CreateControls();
}

updateWindow *updateWindow::instance()
{
    return SingleInstance<updateWindow>::get();
}

updateWindow *updateWindow::existing()
{
    return SingleInstance<updateWindow>::existing();
}

void updateWindow::Layout()
{
    setWindowTitle(QStringLiteral("Update"));
    setFixedContentSize(300, 120, true);
}

void updateWindow::CreateControls()
{
    _CreateControls0();
}

// "Cancel" is both the default and the cancel button: Return and Escape press it.
void updateWindow::_CreateControls0()
{
    FormBuilder form(this);
    m_StaticText1 = form.label({.name = "StaticText1",
                                .box = {20, 19, 266, 20},
                                .text = "Checking for updates...",
                                .font = "Arial",
                                .size = 12});

    m_ProgressBar1 = form.control<QProgressBar>({.name = "ProgressBar1", .box = {20, 46, 260, 12}});
    m_ProgressBar1->setRange(0, 100);
    m_ProgressBar1->setValue(0);
    m_ProgressBar1->setTextVisible(false);

    m_hp = form.part<HttpSocket>("hp");

    m_PushButton1 = form.button({.name = "PushButton1", .box = {208, 80, 72, 20}, .text = "Cancel", .bold = false});
    m_PushButton1->setDefaultButton(true);
    m_PushButton1->setCancelButton(true);

    m_hp->PageReceived = [this](HttpSocket *s, const QByteArray &content) { hp_PageReceived(s, content); };
    m_hp->Error = [this](HttpSocket *s, int code) { hp_Error(s, code); };
    m_PushButton1->Action = [this](PushButton *b) { PushButton1_Action(b); };
}

// Starts the check and closes the version window (without building one).
void updateWindow::Event_Open()
{
    // With both minimum and maximum at 0, QProgressBar shows an indeterminate busy animation
    // instead of a percentage.
    m_ProgressBar1->setMaximum(0); // a busy bar
    m_hp->get(UpdateFeed::address());
    // existing() is used so that no version window is built just to be closed.
    if (selfTest *versionWindow = selfTest::existing())
        versionWindow->close();
}

// However the window closes, its request ends with it.
void updateWindow::Event_Close()
{
    m_hp->abort();
}

void updateWindow::hp_PageReceived(HttpSocket *, const QByteArray &content)
{
    // An empty body ends the check with no message.
    if (content.isEmpty()) {
        close();
        return;
    }
    const UpdateFeed::Values feed = UpdateFeed::read(content);
    if (feed.version.isEmpty()) {
        // A feed with no version is handled as a communication error with the NoVersion code, so
        // the user gets the same beep and notice as for a socket failure.
        hp_Error(m_hp, UpdateFeed::NoVersion);
        return;
    }
    m_ProgressBar1->hide();
    if (UpdateFeed::isRunningVersion(feed.version, VersionFacts::majorVersion(), VersionFacts::minorVersion(),
                                     VersionFacts::bugVersion())) {
        m_StaticText1->setText(QStringLiteral("This version is current."));
        // repaint() paints at once, instead of waiting for an event-loop pass that the notice
        // would hold up.
        m_StaticText1->repaint(); // shown before the notice
        if (!automaticCheck) {
            // The notice may run events while it waits. The guard detects whether this window was
            // destroyed meanwhile, and if so nothing more is touched.
            QPointer<updateWindow> self(this);
            MessageBoxes::instance().notice(
                QStringLiteral("You are using the current version. No update is available."));
            if (!self)
                return;
        }
        close();
        return;
    }
    askUpgrade(feed.version, feed.description, feed.free);
}

// The version, the description and every other text from the feed are shown
// as written; the buttons open only the program's own addresses.
void updateWindow::askUpgrade(const QString &version, const QString &description, bool free)
{
    MessageBoxes::Question question;
    question.title = QStringLiteral("New version available!");
    question.message = UpdateFeed::upgradeMessage(version, VersionFacts::shortVersion(), free);
    question.explanation = description;
    question.icon = MessageBoxes::Icon::Question;
    question.cancelVisible = true;
    question.alternateCaption = QStringLiteral("Go to Website");

    QPointer<updateWindow> self(this);
    // Action opens the download address and then closes; Cancel only closes; Alternate opens the
    // web site and returns early. The QPointer guards the close in case the window was destroyed
    // while the question was up.
    const MessageBoxes::Answer answer = MessageBoxes::instance().askQuestion(question);
    switch (answer) {
    case MessageBoxes::Answer::Action:
        Links::open(Links::Address::Download);
        break;
    case MessageBoxes::Answer::Alternate:
        // The window stays open, its bar hidden, until Cancel or its close button.
        Links::open(Links::Address::WebSite);
        return;
    case MessageBoxes::Answer::Cancel:
        break;
    }
    if (self)
        close();
}

void updateWindow::hp_Error(HttpSocket *, int code)
{
    QPointer<updateWindow> self(this);
    // Every failure path ends here: a beep, then the message for the code, then a close if the
    // window outlived the notice.
    MessageBoxes::instance().beep();
    MessageBoxes::instance().notice(UpdateFeed::communicationError(code));
    if (self)
        close();
}

void updateWindow::PushButton1_Action(PushButton *)
{
    // Closing runs Event_Close, which aborts any request still under way.
    close();
}
