#include "platform/list_box.h"

#include "core/system/text_cut.h"
#include "core/system/text_file.h"
#include "platform/handler.h"
#include "platform/row_height_delegate.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {
// Cells get an editor only in the list's editable columns.
class CellDelegate : public RowHeightDelegate
{
public:
    explicit CellDelegate(ListBox *list)
        : RowHeightDelegate(list)
        , m_list(list)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (m_list->columnType(index.column()) != ListBox::CellType::Editable)
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

protected:
    // A cell shows a text cut as every text on screen is: laying out more
    // (a garbage file can hold a name of megabytes) would only stall drawing.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = TextCut::shown(option->text);
    }

private:
    ListBox *m_list;
};

// Marks the changes that code makes, which run no handler.
class FromCode
{
public:
    explicit FromCode(int &depth)
        : m_depth(depth)
    {
        ++m_depth;
    }
    ~FromCode() { --m_depth; }
    FromCode(const FromCode &) = delete;
    FromCode &operator=(const FromCode &) = delete;

private:
    int &m_depth;
};

const QColor GridLines(200, 200, 200);
} // namespace

ListBox::ListBox(QWidget *parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    setItemDelegate(new CellDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    connect(this, &QTreeWidget::itemChanged, this, &ListBox::cellChanged);
}

void ListBox::setColumnCount(int columns)
{
    QTreeWidget::setColumnCount(columns);
    m_types.resize(columns, CellType::Default);
}

void ListBox::setColumnWidths(const QList<int> &percent)
{
    m_widths = percent;
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < columnCount(); ++c)
        setColumnHidden(c, c < m_widths.size() && m_widths.at(c) == 0);
    applyColumnWidths();
}

void ListBox::applyColumnWidths()
{
    if (m_widths.isEmpty())
        return;
    const int total = viewport()->width();
    int lastShown = -1;
    int used = 0;
    for (int c = 0; c < columnCount() && c < m_widths.size(); ++c) {
        if (m_widths.at(c) == 0)
            continue;
        const int w = total * m_widths.at(c) / 100;
        setColumnWidth(c, w);
        used += w;
        lastShown = c;
    }
    // The last shown column takes what rounding left over.
    if (lastShown >= 0)
        setColumnWidth(lastShown, columnWidth(lastShown) + total - used);
}

void ListBox::setColumnType(int column, CellType type)
{
    if (column < 0 || column >= columnCount())
        return;
    m_types[column] = type;
    FromCode guard(m_fromCode);
    const Qt::ItemFlags flags = rowFlags();
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = topLevelItem(row);
        item->setFlags(flags);
        if (type == CellType::CheckBox && item->data(column, Qt::CheckStateRole).isNull())
            item->setCheckState(column, Qt::Unchecked);
    }
}

ListBox::CellType ListBox::columnType(int column) const
{
    return (column >= 0 && column < m_types.size()) ? m_types.at(column) : CellType::Default;
}

bool ListBox::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (!index.isValid() || (trigger != EditKeyPressed && trigger != AnyKeyPressed))
        return QTreeWidget::edit(index, trigger, event);
    // A check box keeps its own key, the space bar.
    const auto *key = event && event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent *>(event) : nullptr;
    const bool toggles = key && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Select);
    if (toggles && columnType(index.column()) == CellType::CheckBox)
        return QTreeWidget::edit(index, trigger, event);
    // F2, or a character typed, on the selected row edits the row's editable
    // cell, whichever of its cells is current. Without a selected row, or
    // where nothing can be edited, typing goes on searching the list.
    const bool typed = trigger == EditKeyPressed || (key && !key->text().isEmpty() && key->text().front().isPrint());
    const qsizetype editable = m_types.indexOf(CellType::Editable);
    if (!typed || editable < 0 || listIndex() != index.row())
        return false;
    return QTreeWidget::edit(index.siblingAtColumn(int(editable)), trigger, event);
}

void ListBox::finishEdit()
{
    if (state() != EditingState)
        return;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            QWidget *editor = nullptr;
            if (columnType(column) == CellType::Editable)
                editor = indexWidget(model()->index(row, column));
            if (editor) {
                commitData(editor);
                closeEditor(editor, QAbstractItemDelegate::NoHint);
                return;
            }
        }
    }
}

Qt::ItemFlags ListBox::rowFlags() const
{
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (m_types.contains(CellType::CheckBox))
        flags |= Qt::ItemIsUserCheckable;
    if (m_types.contains(CellType::Editable))
        flags |= Qt::ItemIsEditable;
    return flags;
}

// A row made whole before it joins the list, so that setting its cells
// signals nothing.
QTreeWidgetItem *ListBox::newRow(const Row &row) const
{
    auto *item = new QTreeWidgetItem;
    for (int c = 0; c < m_types.size(); ++c)
        if (m_types.at(c) == CellType::CheckBox)
            item->setCheckState(c, row.checked ? Qt::Checked : Qt::Unchecked);
    item->setFlags(rowFlags());
    for (int c = 0; c < row.cells.size(); ++c)
        item->setText(c, row.cells.at(c));
    return item;
}

void ListBox::setRows(const QList<Row> &rows)
{
    FromCode guard(m_fromCode);
    clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const Row &row : rows)
        items.append(newRow(row));
    addTopLevelItems(items);
    m_lastIndex = int(items.size()) - 1;
}

void ListBox::addRow(const QString &firstCell)
{
    insertRow(topLevelItemCount(), firstCell);
}

void ListBox::insertRow(int index, const QString &firstCell)
{
    FromCode guard(m_fromCode);
    index = qBound(0, index, topLevelItemCount());
    insertTopLevelItem(index, newRow({.cells = {firstCell}}));
    m_lastIndex = index;
}

void ListBox::removeRow(int index)
{
    FromCode guard(m_fromCode);
    delete takeTopLevelItem(index);
}

void ListBox::deleteAllRows()
{
    setRows({});
}

QString ListBox::cell(int row, int column) const
{
    const QTreeWidgetItem *item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

void ListBox::setCell(int row, int column, const QString &text)
{
    FromCode guard(m_fromCode);
    if (QTreeWidgetItem *item = topLevelItem(row))
        item->setText(column, text);
}

bool ListBox::cellCheck(int row, int column) const
{
    const QTreeWidgetItem *item = topLevelItem(row);
    return item && item->checkState(column) == Qt::Checked;
}

void ListBox::setCellCheck(int row, int column, bool checked)
{
    FromCode guard(m_fromCode);
    if (QTreeWidgetItem *item = topLevelItem(row))
        item->setCheckState(column, checked ? Qt::Checked : Qt::Unchecked);
}

int ListBox::listIndex() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void ListBox::setListIndex(int row)
{
    if (QTreeWidgetItem *item = topLevelItem(row)) {
        setCurrentItem(item);
    } else {
        clearSelection();
        setCurrentItem(nullptr);
    }
}

void ListBox::moveRow(int from, int to)
{
    if (from < 0 || from >= topLevelItemCount() || to < 0 || to >= topLevelItemCount() || from == to)
        return;
    FromCode guard(m_fromCode);
    const bool wasSelected = listIndex() == from;
    QTreeWidgetItem *item = takeTopLevelItem(from);
    insertTopLevelItem(to, item);
    if (wasSelected)
        setCurrentItem(item);
}

void ListBox::cellChanged(QTreeWidgetItem *item, int column)
{
    if (m_fromCode > 0 || columnType(column) == CellType::Default)
        return;
    if (columnType(column) == CellType::Editable) {
        // A cell holds one line: a tab or line break typed or pasted into it
        // becomes a blank before the handler sees the cell.
        const QString clean = TextFile::oneLine(item->text(column));
        if (clean != item->text(column)) {
            FromCode guard(m_fromCode);
            item->setText(column, clean);
        }
    }
    Handler::run(CellAction, this, indexOfTopLevelItem(item), column);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    // A selected row stays selected until another is chosen.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags flags = QTreeWidget::selectionCommand(index, event);
    if ((flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) && selectionModel()->isSelected(index))
        return QItemSelectionModel::NoUpdate;
    return flags;
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    const QModelIndex index = indexAt(point);
    if (index.isValid()) {
        const QRect cellRect = visualRect(index);
        if (Handler::ask(false, CellClick, this, index.row(), index.column(), point.x() - cellRect.x(),
                         point.y() - cellRect.y())) {
            event->accept();
            return;
        }
    }
    QTreeWidget::mousePressEvent(event);
    if (m_rowDragging && index.isValid() && event->button() == Qt::LeftButton) {
        m_dragRow = index.row();
        m_pressPoint = point;
    }
}

int ListBox::dropPosition(const QPoint &point) const
{
    QTreeWidgetItem *item = itemAt(QPoint(1, point.y()));
    if (!item)
        return point.y() < 0 || topLevelItemCount() == 0 ? 0 : topLevelItemCount();
    const int row = indexOfTopLevelItem(item);
    return point.y() < visualItemRect(item).center().y() ? row : row + 1;
}

void ListBox::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragRow < 0 || !(event->buttons() & Qt::LeftButton)) {
        QTreeWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    if (!m_dragging) {
        if ((point - m_pressPoint).manhattanLength() < QApplication::startDragDistance()) {
            QTreeWidget::mouseMoveEvent(event);
            return;
        }
        m_dragging = true;
        setState(QAbstractItemView::NoState);
        if (!m_dropLine) {
            m_dropLine = new QFrame(viewport());
            m_dropLine->setFrameShape(QFrame::HLine);
            m_dropLine->setLineWidth(2);
            m_dropLine->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
    // Near the top or bottom edge the list scrolls a row at a time.
    const int margin = 8;
    QScrollBar *bar = verticalScrollBar();
    if (point.y() < margin)
        bar->setValue(bar->value() - bar->singleStep());
    else if (point.y() > viewport()->height() - margin)
        bar->setValue(bar->value() + bar->singleStep());

    const int position = dropPosition(point);
    int y = 0;
    if (position < topLevelItemCount())
        y = visualItemRect(topLevelItem(position)).top();
    else if (topLevelItemCount() > 0)
        y = visualItemRect(topLevelItem(topLevelItemCount() - 1)).bottom() + 1;
    m_dropLine->setGeometry(0, y - 1, viewport()->width(), 3);
    m_dropLine->show();
    m_dropLine->raise();
    event->accept();
}

void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        m_dragRow = -1;
        QTreeWidget::mouseReleaseEvent(event);
        return;
    }
    const int from = m_dragRow;
    const int position = dropPosition(event->position().toPoint());
    endDrag();
    moveRow(from, position > from ? position - 1 : position);
    event->accept();
}

void ListBox::endDrag()
{
    m_dragRow = -1;
    m_dragging = false;
    if (m_dropLine)
        m_dropLine->hide();
    setState(QAbstractItemView::NoState);
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    if (m_dragging && event->key() == Qt::Key_Escape) {
        endDrag();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    Handler::run(DoubleClick, this);
}

bool ListBox::viewportEvent(QEvent *event)
{
    const bool handled = QTreeWidget::viewportEvent(event);
    // The viewport narrows when the scroll bar shows.
    if (event->type() == QEvent::Resize)
        applyColumnWidths();
    return handled;
}

// A list in a window that is never on the screen lays out none of its rows:
// its layout stays pending, as for any list not yet shown, until something
// asks where a row lies.
bool ListBox::neverOnScreen() const
{
    return window()->testAttribute(Qt::WA_DontShowOnScreen);
}

bool ListBox::event(QEvent *event)
{
    // The item view lays out its rows as it is shown; the rest of showing it
    // stays as it is.
    if (event->type() == QEvent::Show && neverOnScreen())
        return QAbstractScrollArea::event(event);
    return QTreeWidget::event(event);
}

void ListBox::updateGeometries()
{
    if (neverOnScreen())
        return;
    QTreeWidget::updateGeometries();
}

void ListBox::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QTreeWidget::drawRow(painter, option, index);
    if (!m_gridLines)
        return;
    painter->save();
    painter->setPen(GridLines);
    const QRect r = option.rect;
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    for (int c = 0; c < columnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        const int x = header()->sectionViewportPosition(c) + header()->sectionSize(c) - 1;
        painter->drawLine(x, r.top(), x, r.bottom());
    }
    painter->restore();
}
