#include "about_update/about_box.h"

#include "about_update/small_form.h"
#include "core/update/version_facts.h"
#include "platform/label.h"
#include "platform/links.h"
#include "platform/push_button.h"
#include "platform/single_instance.h"

using SmallForm::LabelLook;

AboutBox::AboutBox()
{
    setObjectName(QStringLiteral("AboutBox"));
    Layout();
    CreateControls();
}

AboutBox *AboutBox::instance()
{
    return SingleInstance<AboutBox>::get();
}

AboutBox *AboutBox::existing()
{
    return SingleInstance<AboutBox>::existing();
}

void AboutBox::Layout()
{
    SmallForm::fixedWindow(this, QStringLiteral("About..."), 276, 261);
}

void AboutBox::CreateControls()
{
    _CreateControls0();
}

// Neither button is the default or the cancel button: Return and Escape press
// neither.
void AboutBox::_CreateControls0()
{
    QWidget *c = content();
    m_PushButton1 = SmallForm::button(c, "PushButton1", {78, 180, 120, 21}, QStringLiteral("Email Author"), true);
    m_StaticText2 = SmallForm::label(c, "StaticText2", {86, 85, 104, 87},
                                     QStringLiteral("Developed by\nAdela Kovarik\n\nSr. Beta Tester\nTomas Brennick"),
                                     LabelLook{.align = 1});
    m_StaticText1 = SmallForm::label(c, "StaticText1", {20, 20, 236, 45}, QStringLiteral("Tarvell"),
                                     LabelLook{.font = "Arial", .size = 30, .bold = true, .align = 1});
    m_StaticText3 = SmallForm::label(c, "StaticText3", {97, 60, 56, 20}, QStringLiteral("Version:"),
                                     LabelLook{.font = "Arial", .size = 12, .bold = true, .align = 0});
    m_StaticText4 = SmallForm::label(c, "StaticText4", {145, 60, 34, 20}, QStringLiteral("4.3.0"),
                                     LabelLook{.font = "Arial", .size = 12, .bold = true, .align = 2});
    m_PushButton2 = SmallForm::button(c, "PushButton2", {78, 220, 120, 21}, QStringLiteral("Visit Web Site"), true);

    m_PushButton1->Action = [this](PushButton *b) { PushButton1_Action(b); };
    m_PushButton2->Action = [this](PushButton *b) { PushButton2_Action(b); };
}

void AboutBox::Event_Open()
{
    StaticText4_Open(m_StaticText4);
}

void AboutBox::StaticText4_Open(Label *sender)
{
    sender->setText(VersionFacts::longVersion());
}

void AboutBox::PushButton1_Action(PushButton *)
{
    Links::open(Links::Address::AuthorMail);
}

void AboutBox::PushButton2_Action(PushButton *)
{
    Links::open(Links::Address::WebSite);
}
