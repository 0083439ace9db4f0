#include "platform/combo_box.h"

#include "core/system/text_cut.h"
#include "platform/handler.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <utility>

namespace {
// Where a cut item keeps its whole text; the display role holds what is shown.
constexpr int WholeTextRole = Qt::UserRole;
} // namespace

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

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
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
    const QVariant whole = itemData(index, WholeTextRole);
    return whole.isValid() ? whole.toString() : itemText(index);
}

QString ComboBox::text() const
{
    const int index = currentIndex();
    const QString shown = currentText();
    return index >= 0 && shown == itemText(index) ? list(index) : shown;
}

void ComboBox::appendWhole(const QStringList &items)
{
    // The box's own model: one insertion, where adding item by item would
    // signal, and lay out the drop-down list, once per item.
    auto *rows = qobject_cast<QStandardItemModel *>(model());
    if (!rows || items.isEmpty())
        return;
    QList<QStandardItem *> added;
    added.reserve(items.size());
    for (const QString &item : items) {
        const QString shown = TextCut::shown(item);
        auto *row = new QStandardItem(shown);
        // Only a cut item keeps its whole text apart.
        if (shown.size() != item.size())
            row->setData(item, WholeTextRole);
        added.append(row);
    }
    rows->invisibleRootItem()->appendRows(added);
}

int ComboBox::indexOf(const QString &item) const
{
    for (int i = 0; i < count(); ++i)
        if (list(i) == item)
            return i;
    return -1;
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
    Handler::run(Change, this);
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
    Handler::run(Change, this);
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

void ComboBox::addRow(const QString &item)
{
    addRows({item});
}

void ComboBox::addRows(const QStringList &items)
{
    m_settingFromCode = true;
    const QString keep = currentText();
    const bool wasEmpty = count() == 0;
    appendWhole(items);
    // Adding the first items chooses nothing and leaves the text as it was.
    if (wasEmpty && count() > 0) {
        setCurrentIndex(-1);
        setEditText(keep);
    }
    m_settingFromCode = false;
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
    appendWhole(items);
    if (index >= 0 && index < count())
        setCurrentIndex(index);
    else
        setEditText(QString());
    m_settingFromCode = false;
    m_lastText = text();
}
