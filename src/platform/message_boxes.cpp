#include "platform/message_boxes.h"

#include "core/system/seam.h"
#include "core/system/text_cut.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {
QMessageBox::Icon toIcon(MessageBoxes::Icon icon)
{
    switch (icon) {
    case MessageBoxes::Icon::Caution:
        return QMessageBox::Warning;
    case MessageBoxes::Icon::Stop:
        return QMessageBox::Critical;
    case MessageBoxes::Icon::Question:
        return QMessageBox::Question;
    case MessageBoxes::Icon::Note:
        break;
    }
    return QMessageBox::Information;
}

// Keeps a box over the lower right corner of its window as that window moves
// and grows.
class LowerRightCorner : public QObject
{
public:
    explicit LowerRightCorner(QWidget *box)
        : QObject(box)
        , m_box(box)
    {
        box->parentWidget()->installEventFilter(this);
        place();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            place();
        return false;
    }

private:
    void place()
    {
        constexpr int Margin = 12;
        const QRect area = m_box->parentWidget()->geometry();
        m_box->move(area.right() - m_box->width() - Margin, area.bottom() - m_box->height() - Margin);
    }

    QWidget *m_box;
};

class SystemMessageBoxes : public MessageBoxes
{
public:
    // A question or notice shows its text cut as every text on screen is: a
    // name from a file can be megabytes long.
    bool askYesNo(const QString &text, bool yesIsDefault) override
    {
        QMessageBox box(QMessageBox::Warning, QString(), TextCut::shown(text), QMessageBox::Yes | QMessageBox::No,
                        QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }

    void notice(const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, QString(), TextCut::shown(text), QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    Answer askQuestion(const Question &question) override
    {
        QMessageBox box(toIcon(question.icon), question.title, TextCut::shown(question.message), QMessageBox::NoButton,
                        QApplication::activeWindow());
        // Plain text throughout: what the question shows may come from outside
        // the program and must never turn into live links or markup. Its
        // message is cut as every text on screen is (the explanation, the
        // update feed's, is bounded by the feed's size).
        box.setTextFormat(Qt::PlainText);
        // The explanation is always rich text made of escaped characters, so
        // it shows exactly as written, whatever it holds.
        if (!question.explanation.isEmpty())
            box.setInformativeText(
                QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(question.explanation.toHtmlEscaped()));
        QPushButton *action = box.addButton(QMessageBox::Ok);
        if (!question.actionCaption.isEmpty())
            action->setText(question.actionCaption);
        QPushButton *cancel = nullptr;
        if (question.cancelVisible) {
            cancel = box.addButton(QMessageBox::Cancel);
            if (!question.cancelCaption.isEmpty())
                cancel->setText(question.cancelCaption);
        }
        QPushButton *alternate = nullptr;
        if (!question.alternateCaption.isEmpty())
            alternate = box.addButton(question.alternateCaption, QMessageBox::ActionRole);
        box.setDefaultButton(action);
        if (cancel)
            box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == action)
            return Answer::Action;
        if (alternate && box.clickedButton() == alternate)
            return Answer::Alternate;
        return Answer::Cancel;
    }

    void beep() override { QApplication::beep(); }

    // A small box over the lower right corner of the window in front (where
    // the operator's controls are, away from what the players watch), shown
    // without taking the focus, so that the keys and the default button stay
    // with that window.
    void inform(const QString &text) override
    {
        QWidget *parent = QApplication::activeWindow();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (!parent && window->isVisible() && window->windowType() == Qt::Window)
                parent = window;
        auto *box = new QMessageBox(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setAttribute(Qt::WA_ShowWithoutActivating);
        box->setWindowFlag(Qt::Tool);
        box->setWindowModality(Qt::NonModal);
        box->button(QMessageBox::Ok)->setFocusPolicy(Qt::NoFocus);
        box->adjustSize();
        if (parent)
            new LowerRightCorner(box);
        box->show();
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
