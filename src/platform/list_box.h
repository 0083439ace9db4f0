#pragma once

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTreeView>
#include <functional>

class Notice;
class QFrame;

// A multi-column list of text cells, one row selected at a time; once a row
// is selected a click on empty space keeps it selected.
//
// A column may show check boxes or be editable in place. An edit starts as in
// a desktop list: a double-click on the cell, a click on the selected row's
// cell, or on the selected row F2 or a typed character (which replaces the
// text); the space bar stays with a check box. Return or Enter ends the edit;
// a tab or line break in the edited text becomes a blank. CellAction runs
// when the user toggles a check box or changes a cell by editing it; filling
// the list or setting a cell or a check box from code runs no handler.
// CellClick runs on a mouse press on a cell, before the list's own handling;
// it returns true to take the press over. DoubleClick runs on a double-click
// in the list. With row dragging on, the user reorders the rows by dragging
// them within the list (Escape cancels a drag); a move runs no handler.
// Open runs once, when the window opens.
class ListBox : public QTreeView
{
    Q_OBJECT
public:
    enum class CellType { Default, CheckBox, Editable };

    explicit ListBox(QWidget *parent = nullptr);

    std::function<void(ListBox *)> Open;
    std::function<void(ListBox *, int row, int column)> CellAction;
    std::function<bool(ListBox *, int row, int column, int x, int y)> CellClick;
    std::function<void(ListBox *)> DoubleClick;

    void setColumnCount(int columns);
    int columnCount() const;
    // Widths in percent of the list's width; a column of 0 % is hidden.
    void setColumnWidths(const QList<int> &percent);
    void setColumnType(int column, CellType type);
    CellType columnType(int column) const;
    // What assistive technology reads for a check box column's cell, checked
    // or not ("in use", "not in use"): a cell's check state alone reaches no
    // screen reader. A toggle by the operator is told to it at once (Notice).
    // Any other cell reads as its text, as spoken (SpokenText).
    void setCheckReading(int column, const QString &checked, const QString &unchecked);
    void setRowDragging(bool on) { m_rowDragging = on; }
    bool rowDragging() const { return m_rowDragging; }
    // Lines between the rows and between the columns.
    void setGridLines(bool on) { m_gridLines = on; }

    // Every row replaced at once: column c's cells take the texts of
    // columns[c] from the first row on and the rows' check boxes the states
    // of `checked`; the list holds as many rows as the longest of them, and
    // what they leave out stays empty and unchecked. Shares the lists given
    // rather than copying them; one change of the list however many rows it
    // holds afterwards. Runs no handler.
    void setRows(const QList<QStringList> &columns, const QList<bool> &checked);

    void addRow(const QString &firstCell);
    // A new row at index (0 to the row count), its first cell set.
    void insertRow(int index, const QString &firstCell);
    void removeRow(int index);
    void deleteAllRows();
    int listCount() const;
    // Index of the row added last, -1 when none.
    int lastIndex() const { return m_lastIndex; }
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    bool cellCheck(int row, int column) const;
    void setCellCheck(int row, int column, bool checked);

    // The selected row, -1 when none; setting -1 clears the selection.
    int listIndex() const;
    void setListIndex(int row);

    // Moves a row so that it ends at index `to`, keeping its cells and
    // selection. What a drag does when it drops.
    void moveRow(int from, int to);

    // Ends a cell edit still open, keeping what was typed, as Return does.
    void finishEdit();
    using QTreeView::edit;

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

private:
    class Rows;

    // A cell's flags follow its column's type.
    Qt::ItemFlags cellFlags(int column) const;
    QString checkReading(int column, bool checked) const;
    // What the user changed in a cell, by a check box or an edit.
    void userChanged(int row, int column);
    void tellCheckChanged(int row, int column);
    void applyColumnWidths();
    // The row index before which a drop at this viewport point puts the row.
    int dropPosition(const QPoint &point) const;
    void endDrag();

    Rows *m_rows;
    QList<CellType> m_types{CellType::Default}; // one column until told
    QHash<int, QStringList> m_checkReadings;    // by column: checked, unchecked
    QList<int> m_widths;
    int m_lastIndex = -1;
    bool m_rowDragging = false;
    bool m_gridLines = false;
    int m_dragRow = -1;
    bool m_dragging = false;
    QPoint m_pressPoint;
    QFrame *m_dropLine = nullptr;
    QPointer<Notice> m_notice; // beside the list, in its parent
};
