#include "platform/combo_box.h"

#include <QLineEdit>

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setDuplicatesEnabled(true);
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (!m_settingFromCode)
            runTextChanged();
    });
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_settingFromCode && Change)
            Change(this);
    });
}

void ComboBox::runTextChanged()
{
    if (TextChanged)
        TextChanged(this);
}

void ComboBox::setText(const QString &newText)
{
    if (newText == currentText())
        return;
    m_settingFromCode = true;
    setEditText(newText);
    m_settingFromCode = false;
    runTextChanged();
}

void ComboBox::setListIndex(int index)
{
    if (index < 0 || index >= count() || index == currentIndex())
        return;
    const QString before = currentText();
    m_settingFromCode = true;
    setCurrentIndex(index);
    m_settingFromCode = false;
    if (currentText() != before)
        runTextChanged();
    if (Change)
        Change(this);
}

void ComboBox::addRow(const QString &item)
{
    m_settingFromCode = true;
    const QString keep = currentText();
    const bool wasEmpty = count() == 0;
    addItem(item);
    // Adding the first item chooses nothing and leaves the text as it was.
    if (wasEmpty) {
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
}

void ComboBox::setInitialItems(const QStringList &items, int index)
{
    m_settingFromCode = true;
    clear();
    addItems(items);
    if (index >= 0 && index < count())
        setCurrentIndex(index);
    else
        setEditText(QString());
    m_settingFromCode = false;
}
