/*
 * Swaps the accessibility interface of each embedded child widget of an item view for one that
 * keeps the widget's role but answers with the view's own accessible parent as its parent. The
 * parts then read beside the view rather than inside it.
 */
#include "platform/view_parts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace {
class ViewPartAccessible : public QAccessibleWidget
{
public:
    ViewPartAccessible(QWidget *part, QAccessible::Role role, QAbstractItemView *view)
        : QAccessibleWidget(part, role)
        , m_view(view)
    {
    }

    QAccessibleInterface *parent() const override
    {
        // Once the view is destroyed the QPointer is null, and the part falls back to its widget's
        // own parent.
        QAccessibleInterface *view = m_view ? QAccessible::queryAccessibleInterface(m_view) : nullptr;
        return view ? view->parent() : QAccessibleWidget::parent();
    }

private:
    QPointer<QAbstractItemView> m_view;
};
} // namespace

void ViewParts::readBesideCells(QAbstractItemView *view)
{
    for (QObject *child : view->children()) {
        auto *part = qobject_cast<QWidget *>(child);
        // Only embedded widgets change; separate windows among the children keep their reading.
        if (!part || part->isWindow())
            continue;
        QAccessible::Role role = QAccessible::Client;
        if (QAccessibleInterface *current = QAccessible::queryAccessibleInterface(part)) {
            role = current->role();
            // The old interface goes before the new one is registered for the same widget; Client
            // is used when it had none.
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
        }
        QAccessible::registerAccessibleInterface(new ViewPartAccessible(part, role, view));
    }
}
