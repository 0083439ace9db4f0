#include "about_update/self_test.h"

#include "about_update/update_window.h"
#include "core/update/version_facts.h"
#include "platform/form_builder.h"
#include "platform/label.h"
#include "platform/push_button.h"
#include "platform/single_instance.h"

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
    setWindowTitle(QStringLiteral("Self Test"));
    setFixedContentSize(212, 103);
}

void selfTest::CreateControls()
{
    _CreateControls0();
}

// "Check for Updates" is the default button (Return); there is no cancel
// button, so Escape presses nothing.
void selfTest::_CreateControls0()
{
    FormBuilder form(this);
    m_StaticText1 = form.label({.name = "StaticText1", .box = {38, 19, 67, 20}, .text = "Version:", .bold = true});
    m_StaticText2 =
        form.label({.name = "StaticText2", .box = {99, 19, 76, 20}, .text = "1.1.0 UB", .align = FormBuilder::Right});
    m_PushButton1 = form.button({.name = "PushButton1", .box = {28, 61, 157, 22}, .text = "Check for Updates"});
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
