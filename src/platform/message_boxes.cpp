#include "platform/message_boxes.h"

#include "core/system/seam.h"
#include "core/system/text_cut.h"

#include "platform/notice.h"
#include "platform/window.h"

#include <QApplication>
#include <QChildEvent>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>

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

// The notice that does not wait: a small box laid over its window's content
// area at the lower right, where the window shows no control, so that it hides
// no read-out, caption or button however large the window is drawn. It keeps
// that place as the window's controls move, grow, show and hide, with its text
// wrapped to the room there and, where even that is too little, in a smaller
// type. It takes neither the focus nor the window's default button, and a
// screen reader is told its text as it shows.
class CornerNotice : public QFrame
{
public:
    CornerNotice(QWidget *window, const QString &text)
        : QFrame(window)
        , m_area(areaOf(window))
        , m_label(new QLabel(text, this))
        , m_notice(new Notice(this))
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::NoFocus);
        m_label->setTextFormat(Qt::PlainText);
        m_label->setWordWrap(true);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        buttons->button(QDialogButtonBox::Ok)->setFocusPolicy(Qt::NoFocus);
        connect(buttons, &QDialogButtonBox::accepted, this, &QWidget::close);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(4, 1, 1, 1);
        row->setSpacing(6);
        row->addWidget(m_label, 1);
        row->addWidget(buttons, 0, Qt::AlignVCenter);
        m_fullPixels = QFontInfo(font()).pixelSize();

        m_placing.setSingleShot(true);
        m_placing.setInterval(0);
        connect(&m_placing, &QTimer::timeout, this, &CornerNotice::place);
        m_area->installEventFilter(this);
        for (QWidget *control : controls())
            control->installEventFilter(this);
    }

    void showText()
    {
        place();
        show();
        raise();
        m_notice->tell(m_label->text());
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (watched == m_area)
                if (auto *control = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
                    control->installEventFilter(this);
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            // A pass of the window's resizing moves every control: one new
            // place once it is done.
            m_placing.start();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int Margin = 12;
    // The smallest type the notice shrinks to for want of room.
    static constexpr int SmallestPixels = 8;

    // A window of the program lays its controls on its content area.
    static QWidget *areaOf(QWidget *window)
    {
        if (auto *programWindow = qobject_cast<Window *>(window))
            return programWindow->content();
        return window;
    }

    QList<QWidget *> controls() const
    {
        QList<QWidget *> list = m_area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        list.removeAll(const_cast<CornerNotice *>(this));
        return list;
    }

    // The places free of every control shown, in the window's coordinates,
    // lowest first: for each line under a control, the widest room that
    // reaches from it to the area's lower right corner.
    QList<QRect> freePlaces() const
    {
        const QRect area(m_area->mapTo(parentWidget(), QPoint(0, 0)), m_area->size());
        QList<QRect> taken;
        for (QWidget *control : controls()) {
            const QRect r = QRect(control->mapTo(parentWidget(), QPoint(0, 0)), control->size()) & area;
            if (control->isVisible() && !r.isEmpty())
                taken << r;
        }
        QList<int> tops{area.top()};
        for (const QRect &r : taken)
            if (r.bottom() < area.bottom())
                tops << r.bottom() + 1;
        std::sort(tops.begin(), tops.end(), std::greater<>());
        tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
        QList<QRect> places;
        for (int top : tops) {
            int left = area.left();
            for (const QRect &r : taken)
                if (r.bottom() >= top)
                    left = std::max(left, r.right() + 1);
            if (left <= area.right())
                places << QRect(QPoint(left, top), area.bottomRight());
        }
        return places;
    }

    // The box's size within a width, its text wrapped where one line is wider.
    QSize sizeWithin(int width) const
    {
        const int chrome = sizeHint().width() - m_label->sizeHint().width();
        const int line = m_label->fontMetrics().horizontalAdvance(m_label->text()) + 2 * m_label->margin() + 1;
        const int w = std::min(width, chrome + line);
        return {w, heightForWidth(w)};
    }

    void setTypePixels(int pixels)
    {
        QFont type = font();
        type.setPixelSize(pixels);
        setFont(type);
    }

    // At the lower right of a room, as far from its edges as the room allows,
    // up to the margin.
    void putAtLowerRight(const QRect &room, const QSize &size)
    {
        const int dx = std::clamp((room.width() - size.width()) / 2, 0, Margin);
        const int dy = std::clamp((room.height() - size.height()) / 2, 0, Margin);
        setGeometry(QRect(QPoint(room.right() - dx - size.width() + 1, room.bottom() - dy - size.height() + 1), size));
    }

    void place()
    {
        const QList<QRect> places = freePlaces();
        for (int pixels = m_fullPixels; pixels >= SmallestPixels; --pixels) {
            setTypePixels(pixels);
            // Never narrower than its longest word and the button.
            const int least = minimumSizeHint().width();
            for (const QRect &free : places) {
                const QSize size = sizeWithin(free.width());
                if (free.width() >= least && size.height() <= free.height()) {
                    putAtLowerRight(free, size);
                    return;
                }
            }
        }
        // No room anywhere: the lower right corner, over what lies there.
        setTypePixels(m_fullPixels);
        const QRect area(m_area->mapTo(parentWidget(), QPoint(0, 0)), m_area->size());
        putAtLowerRight(area, sizeWithin(area.width() / 2));
    }

    QWidget *m_area;
    QLabel *m_label;
    Notice *m_notice;
    int m_fullPixels = 0;
    QTimer m_placing;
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

    // A small box over the window in front (at the lower right, where the
    // operator's controls are, away from what the players watch), shown
    // without taking the focus, so that the keys and the default button stay
    // with that window. With no window to lie on, a box of its own.
    void inform(const QString &text) override
    {
        m_shown.removeIf([](const Shown &shown) { return !shown.box; });
        QWidget *parent = QApplication::activeWindow();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (!parent && window->isVisible() && window->windowType() == Qt::Window)
                parent = window;
        if (parent) {
            auto *notice = new CornerNotice(parent, text);
            m_shown.append({notice, text});
            notice->showText();
            return;
        }
        auto *box = new QMessageBox(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
        m_shown.append({box, text});
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setAttribute(Qt::WA_ShowWithoutActivating);
        box->setWindowModality(Qt::NonModal);
        box->button(QMessageBox::Ok)->setFocusPolicy(Qt::NoFocus);
        box->show();
    }

    void withdraw(const QString &text) override
    {
        for (const Shown &shown : std::as_const(m_shown))
            if (shown.box && shown.text == text)
                shown.box->close(); // each deletes itself on close
        m_shown.removeIf([](const Shown &shown) { return !shown.box || !shown.box->isVisible(); });
    }

private:
    // The notices of inform() still shown.
    struct Shown
    {
        QPointer<QWidget> box;
        QString text;
    };
    QList<Shown> m_shown;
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
