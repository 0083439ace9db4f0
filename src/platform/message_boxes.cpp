#include "platform/message_boxes.h"

#include "platform/seam.h"

#include <QApplication>
#include <QMessageBox>

namespace {
class SystemMessageBoxes : public MessageBoxes
{
public:
    bool askYesNo(const QString &text, bool yesIsDefault) override
    {
        QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Yes | QMessageBox::No,
                        QApplication::activeWindow());
        box.setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }

    void notice(const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }
};

} // namespace

MessageBoxes &MessageBoxes::instance()
{
    static SystemMessageBoxes system;
    return Seam<MessageBoxes>::get(system);
}

void MessageBoxes::setInstance(MessageBoxes *boxes)
{
    Seam<MessageBoxes>::install(boxes);
}

bool ScriptedMessageBoxes::askYesNo(const QString &text, bool)
{
    shown.append(text);
    return m_answers.isEmpty() ? false : m_answers.takeFirst();
}

void ScriptedMessageBoxes::notice(const QString &text)
{
    shown.append(text);
}
