#pragma once

#include <QComboBox>
#include <functional>

// An editable drop-down; setChoiceOnly() keeps the operator to a choice from
// its list, while code can still give it any text. Change runs when the
// chosen item changes, TextChanged when the text changes; a new choice changes
// the text first. Setting the text from code runs TextChanged only, never
// Change, and only when the text changes; the chosen item becomes the first
// item with that text, or none (-1) when no item has it. Setting the
// chosen item from code runs the handlers as a user's choice would. Filling
// the list from code runs no handler, also through addItem, insertItem and
// setItemText. Open runs once, when the window opens.
// Taken with the keys (Tab), the box selects none of its text: what is typed
// goes in at the caret.
// The box shows each item cut as every text on screen is; its text and its
// items read back whole. While its list is closed, a change of font or of the
// items measures none of them: the list is measured when it opens.
class ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr);

    // The operator chooses from the list and cannot type a text.
    void setChoiceOnly(bool choiceOnly);

    std::function<void(ComboBox *)> Change;
    std::function<void(ComboBox *)> TextChanged;
    std::function<void(ComboBox *)> Open;

    // While Change runs: whether the operator made the choice (in the list,
    // with the keys or the mouse) rather than code (setListIndex).
    bool choiceByOperator() const { return m_choiceByOperator; }

    // The chosen item's whole text while the box shows it, else what the box
    // shows (an editable box: what was typed or set).
    QString text() const;
    void setText(const QString &text);
    int listIndex() const { return currentIndex(); }
    void setListIndex(int index);

    void addRow(const QString &item);
    // The items added at the end in one insertion, however many they are.
    void addRows(const QStringList &items);
    void deleteAllRows();
    int listCount() const { return count(); }
    QString list(int index) const;

    // Qt's calls, under the same rules as addRows: no handler runs, and the
    // first items choose nothing.
    void addItem(const QString &item) { insertItems(count(), {item}); }
    void addItems(const QStringList &items) { insertItems(count(), items); }
    void insertItem(int index, const QString &item) { insertItems(index, {item}); }
    void insertItems(int index, const QStringList &items);
    void setItemText(int index, const QString &item);

    // The form's settings: items and chosen item without running handlers.
    void setInitialItems(const QStringList &items, int index);

    // Lays the list out, its items measured, before it opens.
    void showPopup() override;

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    class Items;
    class ClosedListDelegate;
    int indexOf(const QString &item) const;
    // A change of the items from code: no handler runs, and the first items
    // added choose nothing.
    void fromCode(const std::function<void()> &change);
    void runTextChanged();
    void choiceMade();
    void runChange(bool byOperator);
    Items *m_items = nullptr;
    ClosedListDelegate *m_listDelegate = nullptr;
    bool m_settingFromCode = false;
    bool m_choiceByOperator = false;
    QString m_lastText; // the text TextChanged last reported
};
