#include "about_update/self_test.h"

#include "about_update/small_form.h"
#include "about_update/update_window.h"
#include "core/update/version_facts.h"
#include "platform/label.h"
#include "platform/push_button.h"
#include "platform/single_instance.h"

using SmallForm::LabelLook;

selfTest::selfTest()
{
    setObjectName(QStringLiteral("selfTest"));
    Layout();
    CreateControls();
}

selfTest *selfTest::instance()
{
    return SingleInstance<selfTest>::get();
}

selfTest *selfTest::existing()
{
    return SingleInstance<selfTest>::existing();
}

void selfTest::Layout()
{
    SmallForm::fixedWindow(this, QStringLiteral("Self Test"), 212, 103);
}

void selfTest::CreateControls()
{
    _CreateControls0();
}

// "Check for Updates" is the default button (Return); there is no cancel
// button, so Escape presses nothing.
void selfTest::_CreateControls0()
{
    QWidget *c = content();
    m_StaticText1 = SmallForm::label(c, "StaticText1", {38, 19, 67, 20}, QStringLiteral("Version:"),
                                     LabelLook{.bold = true, .align = 0});
    m_StaticText2 = SmallForm::label(c, "StaticText2", {99, 19, 76, 20}, QStringLiteral("1.1.0 UB"),
                                     LabelLook{.bold = false, .align = 2});
    m_PushButton1 =
        SmallForm::button(c, "PushButton1", {28, 61, 157, 22}, QStringLiteral("Check for Updates"), true);
    m_PushButton1->setDefaultButton(true);

    m_PushButton1->Action = [this](PushButton *b) { PushButton1_Action(b); };
}

void selfTest::Event_Open()
{
    StaticText2_Open(m_StaticText2);
}

void selfTest::StaticText2_Open(Label *sender)
{
    sender->setText(VersionFacts::longVersion());
}

// The update window closes this window as it opens; being modal, it lets no
// other open while the check runs.
void selfTest::PushButton1_Action(PushButton *)
{
    updateWindow::instance()->showModal();
}
