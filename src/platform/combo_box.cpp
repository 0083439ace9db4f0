#include "platform/combo_box.h"

#include "core/system/text_cut.h"
#include "platform/handler.h"
#include "platform/spoken_text.h"
#include "platform/view_parts.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <utility>

// The box's items, each kept whole and shown cut. The texts are held as they
// were given (shared, not copied), and filling the box with any number of
// them is one insertion.
// Qt's calls that fill the box (addItem, insertItem, setItemText) come in
// through insertRows and setData.
class ComboBox::Items : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    const QStringList &whole() const { return m_whole; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_whole.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_whole.size())
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return TextCut::shown(m_whole.at(index.row()));
        case Qt::AccessibleTextRole:
            return SpokenText::of(TextCut::shown(m_whole.at(index.row())));
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    }

    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override
    {
        if (parent.isValid() || row < 0 || count < 0 || row > m_whole.size())
            return false;
        if (count == 0)
            return true;
        beginInsertRows(QModelIndex(), row, row + count - 1);
        m_whole.insert(row, count, QString());
        endInsertRows();
        return true;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
            || (role != Qt::EditRole && role != Qt::DisplayRole))
            return false;
        const QString text = value.toString();
        if (m_whole.at(index.row()) != text) {
            m_whole[index.row()] = text;
            emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        }
        return true;
    }

    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override
    {
        if (parent.isValid() || row < 0 || count < 0 || row + count > m_whole.size())
            return false;
        if (count == 0)
            return true;
        beginRemoveRows(QModelIndex(), row, row + count - 1);
        m_whole.remove(row, count);
        endRemoveRows();
        return true;
    }

    void append(const QStringList &items)
    {
        if (items.isEmpty())
            return;
        beginInsertRows(QModelIndex(), int(m_whole.size()), int(m_whole.size() + items.size()) - 1);
        // The first items share the caller's list.
        if (m_whole.isEmpty())
            m_whole = items;
        else
            m_whole.append(items);
        endInsertRows();
    }

private:
    QStringList m_whole;
};

// The toolkit's own drawing and measuring of the list's items, but while the
// list is closed it measures none: the box lays its list out again on every
// change of font, and measuring an item lays its text out, for every item of
// a list nobody sees. The list is laid out again, measured, as it opens.
class ComboBox::ClosedListDelegate : public QStyledItemDelegate
{
public:
    explicit ClosedListDelegate(QAbstractItemView *list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }

    bool opening = false;
    // A layout of the closed list took an item's size on trust.
    mutable bool guessed = false;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (opening || m_list->isVisible())
            return QStyledItemDelegate::sizeHint(option, index);
        guessed = true;
        return {1, 1};
    }

private:
    QAbstractItemView *m_list;
};

namespace {
// What assistive technology reads of a drop-down: named by its caption where
// the form gives one (Qt's own reading names a drop-down by its current text
// on Linux), its value the text it shows, as spoken (SpokenText); a list that
// opens.
// Its parts are Qt's own: the list with every item, open or closed, then the
// text field. The list lives in a window of its own, which a widget's parts
// (its child widgets) leave out, so they are named here. A box the operator
// only chooses in reads as Qt's own box without a text field: a choice, not
// an editable box, and its read-only field is no part of it.
// A screen reader reads a drop-down's value from its text field, else from a
// selected item (which Qt 6.4 offers no way to expose), else from the text of
// the box itself: a box without a field offers its value as a text of its
// own, read-only.
class ComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ComboBoxAccessible(ComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && !hasTextField())
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value || (t == QAccessible::Name && widget()->accessibleName().isEmpty()))
            return shown();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        state.editable = hasTextField();
        return state;
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }

    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction()) {
            if (box()->view()->isVisible())
                box()->hidePopup();
            else
                box()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    int childCount() const override { return hasTextField() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && hasTextField())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QObject *part = child ? child->object() : nullptr;
        if (part && part == box()->view())
            return 0;
        if (part && part == box()->lineEdit() && hasTextField())
            return 1;
        return -1;
    }

    // The value as a text: no caret, no selection, nothing to change.
    QString text(int startOffset, int endOffset) const override
    {
        const QString value = shown();
        startOffset = qBound(0, startOffset, int(value.size()));
        endOffset = endOffset < 0 ? int(value.size()) : qBound(startOffset, endOffset, int(value.size()));
        return value.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    ComboBox *box() const { return static_cast<ComboBox *>(widget()); }
    bool hasTextField() const { return box()->lineEdit() && !box()->lineEdit()->isReadOnly(); }
    QString shown() const { return SpokenText::of(box()->currentText()); }
};

QAccessibleInterface *comboBoxAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(ComboBox::staticMetaObject.className()))
        if (auto *box = qobject_cast<ComboBox *>(object))
            return new ComboBoxAccessible(box);
    return nullptr;
}

// A completer that completes nothing and never builds a list: lent to a new
// line edit so that the box does not build its default completer (and, as
// that is dropped, a popup list for it) for a box that has none.
QCompleter *placeholderCompleter()
{
    static QPointer<QCompleter> placeholder;
    if (!placeholder) {
        placeholder = new QCompleter(QCoreApplication::instance());
        placeholder->setCompletionMode(QCompleter::InlineCompletion);
    }
    return placeholder;
}
} // namespace

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    static const bool readable = [] {
        QAccessible::installFactory(comboBoxAccessible);
        return true;
    }();
    Q_UNUSED(readable);
    // The items first, so that the box's list is built on them.
    m_items = new Items(this);
    setModel(m_items);
    ViewParts::readBesideCells(view());
    // What making the box editable does, but with the line edit coming with
    // a completer of its own.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this))
        view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *edit = new QLineEdit(this);
    edit->setPalette(palette());
    edit->setCompleter(placeholderCompleter());
    setLineEdit(edit);
    // The box completes nothing as the operator types.
    lineEdit()->setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
    // Only in place of the toolkit's plain delegate for the list, which draws
    // and measures each item as a styled item delegate does; a style that
    // draws the list as a menu keeps its own.
    const QAbstractItemDelegate *plain = view()->itemDelegate();
    if (plain && qstrcmp(plain->metaObject()->className(), "QComboBoxDelegate") == 0) {
        m_listDelegate = new ClosedListDelegate(view());
        setItemDelegate(m_listDelegate);
    }
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (!m_settingFromCode)
            runTextChanged();
    });
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_settingFromCode)
            choiceMade();
    });
}

void ComboBox::setChoiceOnly(bool choiceOnly)
{
    lineEdit()->setReadOnly(choiceOnly);
}

QString ComboBox::list(int index) const
{
    return m_items->whole().value(index);
}

QString ComboBox::text() const
{
    const int index = currentIndex();
    const QString shown = currentText();
    return index >= 0 && shown == itemText(index) ? list(index) : shown;
}

int ComboBox::indexOf(const QString &item) const
{
    return int(m_items->whole().indexOf(item));
}

void ComboBox::runTextChanged()
{
    m_lastText = text();
    Handler::run(TextChanged, this);
}

void ComboBox::choiceMade()
{
    // The line edit has mostly reported the new text already (not when two
    // items differ only beyond what is shown); what it has not, goes here,
    // before the choice.
    if (text() != m_lastText)
        runTextChanged();
    runChange(true);
}

void ComboBox::runChange(bool byOperator)
{
    const bool outer = std::exchange(m_choiceByOperator, byOperator);
    Handler::run(Change, this);
    m_choiceByOperator = outer;
}

void ComboBox::setText(const QString &newText)
{
    const QString before = text();
    if (newText == before)
        return;
    m_settingFromCode = true;
    const int index = indexOf(newText);
    setCurrentIndex(index);
    setEditText(index >= 0 ? itemText(index) : newText);
    m_settingFromCode = false;
    if (text() != before)
        runTextChanged();
}

void ComboBox::setListIndex(int index)
{
    if (index < 0 || index >= count() || index == currentIndex())
        return;
    const QString before = text();
    m_settingFromCode = true;
    setCurrentIndex(index);
    m_settingFromCode = false;
    if (text() != before)
        runTextChanged();
    runChange(false);
}

void ComboBox::showPopup()
{
    if (m_listDelegate) {
        m_listDelegate->opening = true;
        if (std::exchange(m_listDelegate->guessed, false))
            view()->doItemsLayout();
    }
    QComboBox::showPopup();
    if (m_listDelegate)
        m_listDelegate->opening = false;
}

// Qt's text field selects its whole text as the focus comes by the keys, and
// drops the selection as the focus leaves. A screen reader (Orca) says
// "Text unselected." for every selection it has seen dropped, whichever
// control has the focus by then, even later; so the box takes the focus
// without selecting: the caret stays where it was, as when code gives the box
// the focus.
void ComboBox::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
        QFocusEvent withoutSelecting(event->type(), Qt::OtherFocusReason);
        QComboBox::focusInEvent(&withoutSelecting);
        return;
    }
    QComboBox::focusInEvent(event);
}

void ComboBox::addRow(const QString &item)
{
    addRows({item});
}

void ComboBox::addRows(const QStringList &items)
{
    fromCode([&] { m_items->append(items); });
}

void ComboBox::insertItems(int index, const QStringList &items)
{
    fromCode([&] { QComboBox::insertItems(index, items); });
}

void ComboBox::setItemText(int index, const QString &item)
{
    fromCode([&] { QComboBox::setItemText(index, item); });
}

void ComboBox::fromCode(const std::function<void()> &change)
{
    if (m_settingFromCode) {
        change();
        return;
    }
    m_settingFromCode = true;
    const QString keep = currentText();
    const bool wasEmpty = count() == 0;
    change();
    // Adding the first items chooses nothing and leaves the text as it was.
    if (wasEmpty && count() > 0) {
        setCurrentIndex(-1);
        setEditText(keep);
    }
    m_settingFromCode = false;
    m_lastText = text();
}

void ComboBox::deleteAllRows()
{
    m_settingFromCode = true;
    const QString keep = currentText();
    clear();
    setEditText(keep);
    m_settingFromCode = false;
    m_lastText = text();
}

void ComboBox::setInitialItems(const QStringList &items, int index)
{
    m_settingFromCode = true;
    clear();
    m_items->append(items);
    if (index >= 0 && index < count())
        setCurrentIndex(index);
    else
        setEditText(QString());
    m_settingFromCode = false;
    m_lastText = text();
}
