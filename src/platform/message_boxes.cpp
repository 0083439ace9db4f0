#include "platform/message_boxes.h"

#include "core/system/seam.h"
#include "core/system/text_cut.h"

#include "platform/notice.h"
#include "platform/window.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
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

// The notice that does not wait: a small box in its window that covers none
// of the window's controls, however large the window is drawn and whichever
// of them show. Its type is that of the window's smallest caption, so it
// grows with the window as they do. It lies in room the controls leave free on
// the content area, at the lower right where the operator's controls are, or,
// where no such room holds it, at the right of the menu bar, beside its items,
// the bar made as tall as the box while it shows. It keeps its place as the
// window's controls move, grow, show and hide. It takes neither the focus nor
// the window's default button, and a screen reader is told its text as it
// shows.
class CornerNotice : public QFrame
{
public:
    CornerNotice(QWidget *window, const QString &text)
        : QFrame(window)
        , m_area(areaOf(window))
        , m_bar(barOf(window))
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
        m_ownPoints = QFontInfo(font()).pointSizeF();
        if (m_bar && !m_bar->property(BarLeast).isValid())
            m_bar->setProperty(BarLeast, m_bar->minimumHeight());

        m_placing.setSingleShot(true);
        m_placing.setInterval(0);
        connect(&m_placing, &QTimer::timeout, this, &CornerNotice::place);
        m_area->installEventFilter(this);
        for (QWidget *control : controls())
            control->installEventFilter(this);
    }

    ~CornerNotice() override { giveBackBar(); }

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

protected:
    // Closed, the box gives the menu bar back its height at once.
    void closeEvent(QCloseEvent *event) override
    {
        giveBackBar();
        QFrame::closeEvent(event);
    }

private:
    static constexpr int Margin = 12;
    // Between the box and the edges of the menu bar.
    static constexpr int BarInset = 2;
    // The property of the menu bar that keeps its least height from before
    // the first box.
    static constexpr char BarLeast[] = "noticeFreeLeastHeight";

    // A window of the program lays its controls on its content area.
    static QWidget *areaOf(QWidget *window)
    {
        if (auto *programWindow = qobject_cast<Window *>(window))
            return programWindow->content();
        return window;
    }

    static QMenuBar *barOf(QWidget *window)
    {
        if (auto *mainWindow = qobject_cast<QMainWindow *>(window))
            return qobject_cast<QMenuBar *>(mainWindow->menuWidget());
        return nullptr;
    }

    QList<QWidget *> controls() const
    {
        QList<QWidget *> list = m_area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        list.removeAll(const_cast<CornerNotice *>(this));
        return list;
    }

    QRect areaRect() const { return {m_area->mapTo(parentWidget(), QPoint(0, 0)), m_area->size()}; }

    // The places free of every control shown, in the window's coordinates,
    // lowest first: for each line under a control, the widest room that
    // reaches from it to the area's lower right corner.
    QList<QRect> freePlaces() const
    {
        const QRect area = areaRect();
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

    // How much taller than it would be the menu bar stands for the box.
    int barGrowth() const
    {
        if (!m_bar || m_bar->minimumHeight() == barLeast())
            return 0;
        return std::max(0, m_bar->height() - barOwnHeight());
    }

    // The type of the smallest caption the window shows, in points: the
    // box's own where it shows none. The captions follow the sum of the
    // area's sides; a menu bar made taller for the box takes from the area,
    // so they are reckoned as they stand without it, and the box does not
    // shrink and grow again with the room it takes itself.
    double typePoints() const
    {
        double least = 0;
        for (QWidget *control : controls())
            if (auto *caption = qobject_cast<QLabel *>(control);
                caption && caption->isVisible() && !caption->text().isEmpty()) {
                // As the control kit sized it, fraction kept (the font's match
                // is whole pixels).
                const double points = caption->font().pointSizeF();
                if (points > 0 && (least == 0 || points < least))
                    least = points;
            }
        if (least == 0)
            return m_ownPoints;
        const int sides = m_area->width() + m_area->height();
        return sides > 0 ? least * double(sides + barGrowth()) / double(sides) : least;
    }

    // The box's size within a width, its text wrapped where one line is wider.
    QSize sizeWithin(int width) const
    {
        const int chrome = sizeHint().width() - m_label->sizeHint().width();
        const int line = m_label->fontMetrics().horizontalAdvance(m_label->text()) + 2 * m_label->margin() + 1;
        const int w = std::min(width, chrome + line);
        return {w, heightForWidth(w)};
    }

    // The type in steps of an eighth of a point, rounded up. A step smaller
    // is not taken: the captions' sizes come out a hair apart as the window
    // settles, and the box does not change with them.
    void setTypePoints(double points)
    {
        constexpr double Step = 0.125;
        const double stepped = std::ceil(points / Step) * Step;
        QFont type = font();
        const double now = type.pointSizeF();
        if (stepped == now || (stepped < now && stepped >= now - Step))
            return;
        type.setPointSizeF(stepped);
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

    // The menu bar's room right of its items (and left of the button that
    // holds the items it has no room for), in the window's coordinates; its
    // height is what the bar has without the box.
    QRect barRoom() const
    {
        if (!m_bar || !m_bar->isVisible() || m_bar->parentWidget() != parentWidget())
            return {};
        const QRect bar = m_bar->geometry();
        int left = 0;
        for (QAction *item : m_bar->actions())
            if (item->isVisible())
                left = std::max(left, m_bar->actionGeometry(item).right() + 1);
        int right = bar.width();
        if (auto *more = m_bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
            more && more->isVisible())
            right = more->x();
        return {bar.left() + left + Margin, bar.top(), right - left - 2 * Margin, barOwnHeight()};
    }

    // The menu bar's least height before any box asked for more.
    int barLeast() const { return m_bar ? m_bar->property(BarLeast).toInt() : 0; }
    // The menu bar's height without any box.
    int barOwnHeight() const { return std::max(m_bar->sizeHint().height(), barLeast()); }

    // The menu bar as tall as the tallest box of the window that lies on it
    // asks (0: this box asks nothing), and as it was where none does.
    void setBarNeed(int height)
    {
        m_barNeed = height;
        if (!m_bar)
            return;
        int tallest = barLeast();
        for (QObject *sibling : parentWidget()->children())
            if (auto *notice = dynamic_cast<CornerNotice *>(sibling))
                tallest = std::max(tallest, notice->m_barNeed);
        if (m_bar->minimumHeight() != tallest)
            m_bar->setMinimumHeight(tallest);
    }

    void giveBackBar() { setBarNeed(0); }

    void place()
    {
        setTypePoints(typePoints());
        // Never narrower than its longest word and the button.
        const int least = minimumSizeHint().width();
        // Once at the menu bar, the box stays there: the room it takes from
        // the content area is not room the controls leave free, and while they
        // move to the area's new size, free room seems to open behind them.
        const QList<QRect> places = m_atBar ? QList<QRect>() : freePlaces();
        for (const QRect &free : places) {
            const QSize size = sizeWithin(free.width());
            if (free.width() >= least && size.height() <= free.height()) {
                putAtLowerRight(free, size);
                return;
            }
        }
        if (const QRect room = barRoom(); room.width() >= least) {
            m_atBar = true;
            const QSize size = sizeWithin(room.width());
            const int height = std::max(room.height(), size.height() + 2 * BarInset);
            setBarNeed(height == room.height() ? 0 : height);
            setGeometry(
                QRect(QPoint(room.right() - size.width() + 1, room.top() + (height - size.height()) / 2), size));
            return;
        }
        // No room anywhere: the lower right corner, over what lies there.
        giveBackBar();
        const QRect area = areaRect();
        putAtLowerRight(area, sizeWithin(area.width() / 2));
    }

    QWidget *m_area;
    QPointer<QMenuBar> m_bar;
    QLabel *m_label;
    Notice *m_notice;
    double m_ownPoints = 0;
    // The menu bar's height that this box asks for; 0 for none.
    int m_barNeed = 0;
    bool m_atBar = false;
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
