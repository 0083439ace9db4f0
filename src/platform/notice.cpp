/*
 * Gives each Notice the notification role for assistive technology and makes tell() announce its
 * text. The first Notice built installs a factory that answers only for objects of Notice's class,
 * and tell() sets the spoken name, then hides and shows the widget.
 */
#include "platform/notice.h"

#include "platform/spoken_text.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
QAccessibleInterface *noticeAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(Notice::staticMetaObject.className()))
        if (auto *notice = qobject_cast<Notice *>(object))
            return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}
} // namespace

Notice::Notice(QWidget *owner)
    : QWidget(owner)
{
    // Runs once, when the first Notice is built.
    static const bool readable = [] {
        QAccessible::installFactory(noticeAccessible);
        return true;
    }();
    Q_UNUSED(readable);
    setGeometry(0, 0, 1, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Notice::tell(const QString &text)
{
    setAccessibleName(SpokenText::of(text));
    // Shown anew, it is read anew.
    hide();
    show();
}
