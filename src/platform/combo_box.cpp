#include "platform/combo_box.h"

#include "platform/handler.h"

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
        if (!m_settingFromCode)
            choiceMade();
    });
}

void ComboBox::runTextChanged()
{
    m_lastText = currentText();
    Handler::run(TextChanged, this);
}

void ComboBox::choiceMade()
{
    // An editable box has already reported its new text through its line
    // edit; one that is not editable reports it here, before the choice.
    if (!isEditable() && currentText() != m_lastText)
        runTextChanged();
    Handler::run(Change, this);
}

void ComboBox::setText(const QString &newText)
{
    const QString before = currentText();
    if (newText == before)
        return;
    m_settingFromCode = true;
    setCurrentIndex(findText(newText, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (isEditable())
        setEditText(newText);
    m_settingFromCode = false;
    if (currentText() != before)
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
    Handler::run(Change, this);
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
        if (isEditable())
            setEditText(keep);
    }
    m_settingFromCode = false;
}

void ComboBox::deleteAllRows()
{
    m_settingFromCode = true;
    const QString keep = currentText();
    clear();
    if (isEditable())
        setEditText(keep);
    m_settingFromCode = false;
    m_lastText = currentText();
}

void ComboBox::setInitialItems(const QStringList &items, int index)
{
    m_settingFromCode = true;
    clear();
    addItems(items);
    if (index >= 0 && index < count())
        setCurrentIndex(index);
    else if (isEditable())
        setEditText(QString());
    else
        setCurrentIndex(-1);
    m_settingFromCode = false;
    m_lastText = currentText();
}
