/*
 * The About window, built once through SingleInstance: it lays out fixed labels and two link
 * buttons, and replaces the placeholder version text with the running version when it opens. After
 * a show the program asks for, it waits until the window becomes active and then tells a screen
 * reader, through its Notice, the text that reading() composes. Each button's Action opens one of
 * the program's fixed addresses.
 */
#include "about_update/about_box.h"

#include "core/update/version_facts.h"
#include "platform/form_builder.h"
#include "platform/label.h"
#include "platform/links.h"
#include "platform/notice.h"
#include "platform/push_button.h"
#include "platform/single_instance.h"

#include <QShowEvent>

AboutBox::AboutBox()
{
    setObjectName(QStringLiteral("AboutBox"));
    Layout();
    CreateControls();
    // The Notice is made in the constructor, so m_notice is already set before any show or
    // activation reaches changeEvent.
    m_notice = new Notice(content());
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
    setWindowTitle(QStringLiteral("About..."));
    setFixedContentSize(276, 261);
}

void AboutBox::CreateControls()
{
    _CreateControls0();
}

// Neither button is the default or the cancel button: Return and Escape press
// neither.
void AboutBox::_CreateControls0()
{
    FormBuilder form(this);
    m_PushButton1 = form.button({.name = "PushButton1", .box = {78, 180, 120, 21}, .text = "Email Author"});
    m_StaticText2 = form.label({.name = "StaticText2",
                                .box = {86, 85, 104, 87},
                                .text = "Developed by\nAdela Kovarik\n\nSr. Beta Tester\nTomas Brennick",
                                .align = FormBuilder::Centred});
    m_StaticText1 = form.label({.name = "StaticText1",
                                .box = {20, 20, 236, 45},
                                .text = "Tarvell",
                                .font = "Arial",
                                .size = 30,
                                .bold = true,
                                .align = FormBuilder::Centred});
    m_StaticText3 = form.label({.name = "StaticText3",
                                .box = {97, 60, 56, 20},
                                .text = "Version:",
                                .font = "Arial",
                                .size = 12,
                                .bold = true,
                                .align = FormBuilder::Left});
    // Placeholder text only: Event_Open replaces it with VersionFacts::longVersion() before the
    // box is seen.
    m_StaticText4 = form.label({.name = "StaticText4",
                                .box = {145, 60, 34, 20},
                                .text = "4.3.0",
                                .font = "Arial",
                                .size = 12,
                                .bold = true,
                                .align = FormBuilder::Right});
    m_PushButton2 = form.button({.name = "PushButton2", .box = {78, 220, 120, 21}, .text = "Visit Web Site"});

    m_PushButton1->Action = [this](PushButton *b) { PushButton1_Action(b); };
    m_PushButton2->Action = [this](PushButton *b) { PushButton2_Action(b); };
}

void AboutBox::Event_Open()
{
    StaticText4_Open(m_StaticText4);
}

QString AboutBox::reading() const
{
    // The title first, then the version line joined with a space, e.g. "Version:" and "4.3.0"
    // become "Version: 4.3.0". The labels are read as they are now, so after Event_Open this is
    // the long version.
    QStringList parts{m_StaticText1->text(), m_StaticText3->text() + QLatin1Char(' ') + m_StaticText4->text()};
    QString credits = m_StaticText2->text();
    // Carriage returns become newlines, so text broken with either splits into lines. Blank lines,
    // such as the gap between the two credit blocks, are then dropped, giving e.g. "Developed by,
    // <name>, Sr. Beta Tester, <name>".
    credits.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &line : credits.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            parts << line;
    return parts.join(QLatin1String(", "));
}

void AboutBox::showEvent(QShowEvent *event)
{
    Window::showEvent(event);
    // Only a show the program asks for sets the flag; a spontaneous show from the window system,
    // such as restoring from minimised, does not.
    if (!event->spontaneous())
        m_toTell = true;
}

// Told once the box is in front: a screen reader reads the window and the
// button in focus as it comes to the front, and then what it shows.
void AboutBox::changeEvent(QEvent *event)
{
    Window::changeEvent(event);
    // The flag is cleared before telling, so later activations (switching back to the box) stay
    // silent until the next requested show.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_toTell) {
        m_toTell = false;
        m_notice->tell(reading());
    }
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
