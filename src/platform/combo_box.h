#pragma once

#include <QComboBox>
#include <functional>

// An editable drop-down. Change runs when the chosen item changes, TextChanged
// when the text changes; a new choice changes the text first. Setting the text
// from code runs TextChanged only, never Change, and only when it changes;
// setting the chosen item from code runs them as a user's choice would.
// Filling the list from code runs no handler. Open runs once, when the
// window opens.
class ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr);

    std::function<void(ComboBox *)> Change;
    std::function<void(ComboBox *)> TextChanged;
    std::function<void(ComboBox *)> Open;

    QString text() const { return currentText(); }
    void setText(const QString &text);
    int listIndex() const { return currentIndex(); }
    void setListIndex(int index);

    void addRow(const QString &item);
    void deleteAllRows();
    int listCount() const { return count(); }
    QString list(int index) const { return itemText(index); }

    // The form's settings: items and chosen item without running handlers.
    void setInitialItems(const QStringList &items, int index);

private:
    void runTextChanged();
    bool m_settingFromCode = false;
};
