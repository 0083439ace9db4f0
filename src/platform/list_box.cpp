/*
 * Shows a single-selection table of text and check box cells. Its data lives in Rows, a
 * column-wise model owned by the list. Changes from code go through ListBox members into Rows and
 * run no handler. The view's own edits and toggles come back through Rows::setData to userChanged,
 * which announces check changes and runs CellAction. CellDelegate cuts the shown text and refuses
 * editors outside editable columns. The list also sizes columns as percents of the viewport and
 * draws optional grid lines. When m_rowDragging is set, a row can be dragged to a new place.
 */
#include "platform/list_box.h"

#include "core/system/text_cut.h"
#include "core/system/text_file.h"
#include "platform/handler.h"
#include "platform/notice.h"
#include "platform/row_height_delegate.h"
#include "platform/spoken_text.h"
#include "platform/view_parts.h"

#include <QAbstractTableModel>
#include <QAccessible>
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
        // Returning no editor keeps a double click or a typed key from opening one in a Default or
        // check box column.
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

// The light grey of the grid lines that drawRow adds when m_gridLines is set.
const QColor GridLines(200, 200, 200);
} // namespace

// The list's rows, held by column: each column one list of texts and one of
// check box states, so that a list of a hundred thousand rows is filled,
// handed on and emptied without an object per row, and a column filled from
// a list of texts shares that list rather than copying it. A column may be
// shorter than the list: the rest of its cells are empty and unchecked.
//
// The view's own changes (a check box toggled, an edit committed) come in
// through setData and reach the list's handler; the list's changes from code
// come in through the other members and run no handler.
class ListBox::Rows : public QAbstractTableModel
{
public:
    explicit Rows(ListBox *list)
        : QAbstractTableModel(list)
        , m_list(list)
    {
    }

    // A valid parent is a cell, and cells have no children, which keeps the tree view's model
    // flat.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(count); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : columns(); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // checkIndex with IndexIsValid turns away invalid indexes, indexes from other models and
        // indexes out of range.
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // Display and edit both read the stored text; a cell past the end of a short column
            // reads as empty.
            return text(index.row(), index.column());
        case Qt::CheckStateRole:
            if (m_list->columnType(index.column()) != CellType::CheckBox)
                return {};
            // Only check box columns answer this role, so no other column draws a check box.
            return int(checked(index.row(), index.column()) ? Qt::Checked : Qt::Unchecked);
        case Qt::AccessibleTextRole:
            if (m_list->columnType(index.column()) != CellType::CheckBox)
                return SpokenText::of(text(index.row(), index.column()));
            return m_list->checkReading(index.column(), checked(index.row(), index.column()));
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return Qt::NoItemFlags;
        // Flags depend on the column alone, so every row of a column behaves alike.
        return m_list->cellFlags(index.column());
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return false;
        const int row = index.row();
        const int column = index.column();
        // Each column type accepts only its own role. An unchanged cell answers true without
        // running the handler.
        switch (m_list->columnType(column)) {
        case CellType::Editable:
            if (role != Qt::EditRole)
                return false;
            // A cell holds one line: a tab or line break typed or pasted
            // into it becomes a blank before the handler sees the cell.
            if (!setText(row, column, TextFile::oneLine(value.toString())))
                return true;
            break;
        case CellType::CheckBox:
            if (role != Qt::CheckStateRole)
                return false;
            // Only Qt::Checked counts as on; a partially checked value stores unchecked.
            if (!setCheck(row, column, value.toInt() == Qt::Checked))
                return true;
            break;
        case CellType::Default:
            // Default cells take no changes from the view.
            return false;
        }
        // Reached only when the cell really changed, after the model has already emitted
        // dataChanged for it.
        m_list->userChanged(row, column);
        return true;
    }

    int columns() const { return int(texts.size()); }
    // value(row) gives an empty string past the end of a short column, and checked below gives
    // false there.
    QString text(int row, int column) const { return texts.at(column).value(row); }
    bool checked(int row, int column) const { return checks.at(column).value(row); }

    // Each returns whether the cell changed.
    bool setText(int row, int column, const QString &text)
    {
        // Writing the value a cell already shows neither resizes the column nor emits.
        if (this->text(row, column) == text)
            return false;
        QStringList &cells = texts[column];
        // A short column is padded to the list's length before the write; a column of 2 texts in a
        // list of 5 grows to 5, with the new cells empty.
        if (cells.size() <= row)
            cells.resize(count);
        cells[row] = text;
        changed(row, column);
        return true;
    }

    bool setCheck(int row, int column, bool on)
    {
        if (checked(row, column) == on)
            return false;
        QList<bool> &states = checks[column];
        // Padded as in setText, with the new states unchecked.
        if (states.size() <= row)
            states.resize(count);
        states[row] = on;
        changed(row, column);
        return true;
    }

    void setColumns(int columns)
    {
        // A full reset, because columns come or go. Kept columns keep their cells and removed ones
        // are dropped.
        beginResetModel();
        texts.resize(columns);
        checks.resize(columns);
        endResetModel();
    }

    void fill(const QList<QStringList> &columnTexts, const QList<bool> &states)
    {
        beginResetModel();
        // The list is as long as the longest of the states and the columns. For example, 3 states
        // and columns of 2 and 5 texts make 5 rows. Texts for columns past columns() are ignored,
        // and a column with no texts given becomes empty.
        count = states.size();
        for (int c = 0; c < columns(); ++c) {
            texts[c] = columnTexts.value(c);
            // Every column starts from the same list of check states.
            checks[c] = states;
            count = qMax(count, texts.at(c).size());
        }
        endResetModel();
    }

    void insertLine(int row, const QString &firstCell)
    {
        // The begin and end calls bracket the change, so the view and the selection model shift
        // their rows.
        beginInsertRows({}, row, row);
        // Padding first puts the row passed to insert, remove or move inside each column's bounds.
        whole();
        for (int c = 0; c < columns(); ++c) {
            // The new row's first cell takes the text; its other cells start empty and unchecked.
            texts[c].insert(row, c == 0 ? firstCell : QString());
            checks[c].insert(row, false);
        }
        ++count;
        endInsertRows();
    }

    void removeLine(int row)
    {
        // Removal is bracketed the same way, so the view drops the row and shifts the rows after
        // it.
        beginRemoveRows({}, row, row);
        whole();
        for (int c = 0; c < columns(); ++c) {
            texts[c].remove(row);
            checks[c].remove(row);
        }
        --count;
        endRemoveRows();
    }

    void moveLine(int from, int to)
    {
        // Qt's destination is the row before which the moved row lands, so moving down adds one.
        // Moving row 1 to 3 gives destination 4, which matches QList::move(1, 3).
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        whole();
        for (int c = 0; c < columns(); ++c) {
            texts[c].move(from, to);
            checks[c].move(from, to);
        }
        endMoveRows();
    }

    QList<QStringList> texts{QStringList()}; // one column until told
    QList<QList<bool>> checks{QList<bool>()};
    // The number of rows in the list, which may be more than any single column holds.
    qsizetype count = 0;

private:
    // Every column as long as the list, before a row is inserted, removed or
    // moved.
    void whole()
    {
        for (int c = 0; c < columns(); ++c) {
            if (texts.at(c).size() < count)
                texts[c].resize(count);
            if (checks.at(c).size() < count)
                checks[c].resize(count);
        }
    }

    void changed(int row, int column)
    {
        const QModelIndex cell = index(row, column);
        emit dataChanged(cell, cell);
    }

    ListBox *m_list;
};

ListBox::ListBox(QWidget *parent)
    : QTreeView(parent)
    , m_rows(new Rows(this))
{
    setModel(m_rows);
    // No root decoration or expanding: the tree view shows a flat list.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Uniform row heights let the view skip measuring each row of a very long list.
    setUniformRowHeights(true);
    setItemDelegate(new CellDelegate(this));
    // Key triggers reach edit() below, which decides whether a key starts an edit or goes on to
    // search.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    ViewParts::readBesideCells(this);
}

void ListBox::setColumnCount(int columns)
{
    // A negative count becomes zero. New columns get the Default type and existing ones keep
    // theirs.
    columns = qMax(0, columns);
    m_rows->setColumns(columns);
    m_types.resize(columns, CellType::Default);
}

int ListBox::columnCount() const
{
    return m_rows->columns();
}

int ListBox::listCount() const
{
    return int(m_rows->count);
}

void ListBox::setColumnWidths(const QList<int> &percent)
{
    // Widths are percents of the viewport's width. A width of 0 hides its column, and a column
    // past the end of the list stays shown.
    m_widths = percent;
    header()->setStretchLastSection(false);
    // Fixed sections, so the user cannot drag the widths away from the percents.
    header()->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < columnCount(); ++c)
        setColumnHidden(c, c < m_widths.size() && m_widths.at(c) == 0);
    applyColumnWidths();
}

void ListBox::applyColumnWidths()
{
    // Until widths are given, the header keeps Qt's own sizing.
    if (m_widths.isEmpty())
        return;
    const int total = viewport()->width();
    int lastShown = -1;
    int used = 0;
    for (int c = 0; c < columnCount() && c < m_widths.size(); ++c) {
        if (m_widths.at(c) == 0)
            continue;
        // Integer division rounds down: a 301 pixel viewport at 50 and 50 gives 150 and 150, and
        // the last column then gets the 1 pixel left over, making 151.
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
    // The rows' flags and check boxes follow.
    if (listCount() > 0)
        emit m_rows->dataChanged(m_rows->index(0, 0), m_rows->index(listCount() - 1, columnCount() - 1));
}

ListBox::CellType ListBox::columnType(int column) const
{
    // A column outside the known types reads as Default.
    return (column >= 0 && column < m_types.size()) ? m_types.at(column) : CellType::Default;
}

bool ListBox::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Mouse triggers and invalid indexes take Qt's ordinary path.
    if (!index.isValid() || (trigger != EditKeyPressed && trigger != AnyKeyPressed))
        return QTreeView::edit(index, trigger, event);
    // A check box keeps its own key, the space bar.
    const auto *key = event && event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent *>(event) : nullptr;
    const bool toggles = key && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Select);
    if (toggles && columnType(index.column()) == CellType::CheckBox)
        return QTreeView::edit(index, trigger, event);
    // F2, or a character typed, on the selected row edits the row's editable
    // cell, whichever of its cells is current. Without a selected row, or
    // where nothing can be edited, typing goes on searching the list.
    const bool typed = trigger == EditKeyPressed || (key && !key->text().isEmpty() && key->text().front().isPrint());
    // The first editable column is the one F2 or typing edits; with none, keys never start an
    // edit.
    const qsizetype editable = m_types.indexOf(CellType::Editable);
    // Answering false lets the view go on to search the list by the typed text.
    if (!typed || editable < 0 || listIndex() != index.row())
        return false;
    // The edit opens on the same row's editable cell; typing while column 0 is current, in a list
    // whose column 2 is editable, edits column 2.
    return QTreeView::edit(index.siblingAtColumn(int(editable)), trigger, event);
}

void ListBox::finishEdit()
{
    // With no editor open there is nothing to commit.
    if (state() != EditingState)
        return;
    // Finds the open editor among a row's editable cells, or null when that row has none.
    const auto editorOn = [this](int row) -> QWidget * {
        for (int column = 0; column < columnCount(); ++column) {
            if (columnType(column) != CellType::Editable)
                continue;
            if (QWidget *editor = indexWidget(m_rows->index(row, column)))
                return editor;
        }
        return nullptr;
    };
    // Every way of starting an edit makes its row the current one; the other
    // rows are looked through only if it is not there.
    QWidget *editor = editorOn(currentIndex().row());
    for (int row = 0; !editor && row < listCount(); ++row)
        editor = editorOn(row);
    if (editor) {
        // Committing before closing sends the typed text through setData, and so to the handler.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

Qt::ItemFlags ListBox::cellFlags(int column) const
{
    // Every cell is selectable, enabled and childless; the column type adds checking or editing.
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    switch (columnType(column)) {
    case CellType::CheckBox:
        return flags | Qt::ItemIsUserCheckable;
    case CellType::Editable:
        return flags | Qt::ItemIsEditable;
    case CellType::Default:
        break;
    }
    return flags;
}

void ListBox::setCheckReading(int column, const QString &checked, const QString &unchecked)
{
    // Readings are kept per column, and a later call replaces the earlier pair.
    m_checkReadings.insert(column, {checked, unchecked});
}

QString ListBox::checkReading(int column, bool checked) const
{
    // Index 0 holds the checked reading and 1 the unchecked one; a column without readings gives
    // an empty text.
    return m_checkReadings.value(column).value(checked ? 0 : 1);
}

void ListBox::setRows(const QList<QStringList> &columns, const QList<bool> &checked)
{
    m_rows->fill(columns, checked);
    // The last row is recorded, or -1 for an empty list.
    m_lastIndex = listCount() - 1;
}

void ListBox::addRow(const QString &firstCell)
{
    insertRow(listCount(), firstCell);
}

void ListBox::insertRow(int index, const QString &firstCell)
{
    // Out of range positions are clamped: -3 inserts at the top, and anything past the end
    // appends.
    index = qBound(0, index, listCount());
    m_rows->insertLine(index, firstCell);
    m_lastIndex = index;
}

void ListBox::removeRow(int index)
{
    // Rows outside the list are ignored.
    if (index >= 0 && index < listCount())
        m_rows->removeLine(index);
}

void ListBox::deleteAllRows()
{
    // Empty columns and states leave zero rows, while the columns and their types stay.
    setRows({}, {});
}

QString ListBox::cell(int row, int column) const
{
    if (row < 0 || row >= listCount() || column < 0 || column >= columnCount())
        return {};
    return m_rows->text(row, column);
}

void ListBox::setCell(int row, int column, const QString &text)
{
    // A write from code emits dataChanged but runs no handler.
    if (row >= 0 && row < listCount() && column >= 0 && column < columnCount())
        m_rows->setText(row, column, text);
}

bool ListBox::cellCheck(int row, int column) const
{
    // False outside the list, and in any column that is not a check box column, whatever is stored
    // there.
    return row >= 0 && row < listCount() && columnType(column) == CellType::CheckBox && m_rows->checked(row, column);
}

void ListBox::setCellCheck(int row, int column, bool checked)
{
    if (row >= 0 && row < listCount() && column >= 0 && column < columnCount())
        m_rows->setCheck(row, column, checked);
}

int ListBox::listIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // The row of the first selected cell, or -1 when nothing is selected.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::setListIndex(int row)
{
    if (row >= 0 && row < listCount()) {
        // Making the row current also selects it, through the view's selection command.
        setCurrentIndex(m_rows->index(row, 0));
    } else {
        // An out of range row, -1 included, clears both the selection and the current cell.
        clearSelection();
        setCurrentIndex({});
    }
}

void ListBox::moveRow(int from, int to)
{
    // Positions out of range, or equal to each other, do nothing.
    if (from < 0 || from >= listCount() || to < 0 || to >= listCount() || from == to)
        return;
    // A selected row that is moved is selected again at its new place.
    const bool wasSelected = listIndex() == from;
    m_rows->moveLine(from, to);
    if (wasSelected)
        setListIndex(to);
}

void ListBox::userChanged(int row, int column)
{
    // Check changes are announced before the handler runs.
    if (columnType(column) == CellType::CheckBox)
        tellCheckChanged(row, column);
    Handler::run(CellAction, this, row, column);
}

// Qt tells a screen reader nothing it reads of a cell's new check state:
// the cell's new state goes out, and its new reading is told.
void ListBox::tellCheckChanged(int row, int column)
{
    // Nothing is built or sent while no assistive technology is listening.
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface *list = QAccessible::queryAccessibleInterface(this)) {
        QAccessibleTableInterface *table = list->tableInterface();
        if (QAccessibleInterface *cell = table ? table->cellAt(row, column) : nullptr) {
            QAccessible::State changed;
            // Only the checked flag is marked as changed in the event.
            changed.checked = true;
            QAccessibleStateChangeEvent state(cell, changed);
            QAccessible::updateAccessibility(&state);
        }
    }
    // The new state is read back from the model, which already holds it.
    const QString reading = checkReading(column, m_rows->checked(row, column));
    if (reading.isEmpty())
        return;
    // Beside the list, not in it: the list reads as its cells alone.
    if (!m_notice)
        m_notice = new Notice(parentWidget() ? parentWidget() : this);
    // The notice is made on first need and reused for later changes.
    m_notice->tell(reading);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    // A selected row stays selected until another is chosen.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags flags = QTreeView::selectionCommand(index, event);
    // A click would deselect or toggle a row that is already selected, Ctrl-clicks included; such
    // a click is refused.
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
        // CellClick gets the point relative to the cell's top left. A true answer takes the press,
        // so no selection, edit or drag follows. With no handler bound, ask answers false.
        if (Handler::ask(false, CellClick, this, index.row(), index.column(), point.x() - cellRect.x(),
                         point.y() - cellRect.y())) {
            event->accept();
            return;
        }
    }
    QTreeView::mousePressEvent(event);
    // A row drag is armed only with row dragging on, for a left press on a row, after Qt has
    // handled the press.
    if (m_rowDragging && index.isValid() && event->button() == Qt::LeftButton) {
        m_dragRow = index.row();
        m_pressPoint = point;
    }
}

int ListBox::dropPosition(const QPoint &point) const
{
    // The row is looked up at x 1, so it is found even when the pointer is past the last column.
    const QModelIndex index = indexAt(QPoint(1, point.y()));
    if (!index.isValid())
        return point.y() < 0 || listCount() == 0 ? 0 : listCount();
    const int row = index.row();
    // The upper half drops before the row and the lower half after it. On a 20 pixel row with its
    // top at 40, the centre is 49, so y 45 gives row and y 55 gives row + 1.
    return point.y() < visualRect(index).center().y() ? row : row + 1;
}

void ListBox::mouseMoveEvent(QMouseEvent *event)
{
    // With no armed drag, or the left button up, the move is handled by Qt as usual.
    if (m_dragRow < 0 || !(event->buttons() & Qt::LeftButton)) {
        QTreeView::mouseMoveEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    if (!m_dragging) {
        // Moves shorter than the start drag distance stay ordinary, so a shaky click does not
        // drag.
        if ((point - m_pressPoint).manhattanLength() < QApplication::startDragDistance()) {
            QTreeView::mouseMoveEvent(event);
            return;
        }
        m_dragging = true;
        // The view's own mouse state is dropped once the drag is taken over here.
        setState(QAbstractItemView::NoState);
        // The drop line is made on the first drag, and later only hidden, not deleted.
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
    // Scrolling happens once per mouse move, so holding still near an edge scrolls no further.
    if (point.y() < margin)
        bar->setValue(bar->value() - bar->singleStep());
    else if (point.y() > viewport()->height() - margin)
        bar->setValue(bar->value() + bar->singleStep());

    const int position = dropPosition(point);
    int y = 0;
    // The line goes at the top of the target row, or under the last row when dropping at the end;
    // it stays at 0 for an empty list.
    if (position < listCount())
        y = visualRect(m_rows->index(position, 0)).top();
    else if (listCount() > 0)
        y = visualRect(m_rows->index(listCount() - 1, 0)).bottom() + 1;
    // Three pixels high, centred on the boundary between rows.
    m_dropLine->setGeometry(0, y - 1, viewport()->width(), 3);
    m_dropLine->show();
    m_dropLine->raise();
    event->accept();
}

void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that never became a drag is an ordinary click, and the armed row is forgotten.
    if (!m_dragging) {
        m_dragRow = -1;
        QTreeView::mouseReleaseEvent(event);
        return;
    }
    const int from = m_dragRow;
    const int position = dropPosition(event->position().toPoint());
    // The drag ends before the move, so the line is hidden and the state reset whether or not the
    // move happens.
    endDrag();
    // The drop position counts gaps with the dragged row still in place, so a later position loses
    // one once the row is taken out. Dragging row 1 to position 4 moves it to 3, while positions 1
    // and 2 leave it where it is.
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
    // Escape during a drag moves nothing and leaves the rows as they were.
    if (m_dragging && event->key() == Qt::Key_Escape) {
        endDrag();
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeView::mouseDoubleClickEvent(event);
    // Runs after Qt's handling, so an edit opened by the double click is already open when the
    // handler runs.
    Handler::run(DoubleClick, this);
}

bool ListBox::viewportEvent(QEvent *event)
{
    const bool handled = QTreeView::viewportEvent(event);
    // The viewport narrows when the scroll bar shows.
    if (event->type() == QEvent::Resize)
        applyColumnWidths();
    return handled;
}

void ListBox::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QTreeView::drawRow(painter, option, index);
    // Without grid lines the row is drawn as Qt draws it.
    if (!m_gridLines)
        return;
    // Saving and restoring keeps the grid pen out of later painting.
    painter->save();
    painter->setPen(GridLines);
    const QRect r = option.rect;
    // Each row draws its own bottom edge; together the rows form the horizontal lines.
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    for (int c = 0; c < columnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        // The right edge of each shown column in viewport coordinates, which follow horizontal
        // scrolling.
        const int x = header()->sectionViewportPosition(c) + header()->sectionSize(c) - 1;
        painter->drawLine(x, r.top(), x, r.bottom());
    }
    painter->restore();
}
