#include "platform/message_boxes.h"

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

MessageBoxes *installed = nullptr;
} // namespace

MessageBoxes &MessageBoxes::instance()
{
    static SystemMessageBoxes system;
    return installed ? *installed : system;
}

void MessageBoxes::setInstance(MessageBoxes *boxes)
{
    installed = boxes;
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
