#include "maintenance/game_pays_maintenance.h"
#include "maintenance/list_receiver.h"

#include "core/game/module1.h"
#include "core/game/pay_amount.h"
#include "platform/combo_box.h"
#include "platform/form_builder.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/single_instance.h"

// The list's columns: the check box, the amount, and hidden, the in-use
// flag, which the hand-over and the file read. Every close sets each row's
// flag from its box.
namespace {
enum Column { CheckColumn = 0, AmountColumn = 1, FlagColumn = 2 };
const QString InUse = QStringLiteral("1");
const QString NotInUse = QStringLiteral("0");

void setFlagFromBox(ListBox *list, int row)
{
    list->setCell(row, FlagColumn, list->cellCheck(row, CheckColumn) ? InUse : NotInUse);
}
} // namespace

GamePaysMaintenance::GamePaysMaintenance()
    : m_file(GamePaysFile::FileName)
{
    setObjectName(QStringLiteral("GamePaysMaintenance"));
    Layout();
    CreateControls();
}

GamePaysMaintenance::~GamePaysMaintenance() = default;

GamePaysMaintenance *GamePaysMaintenance::instance()
{
    return SingleInstance<GamePaysMaintenance>::get();
}

GamePaysMaintenance *GamePaysMaintenance::existing()
{
    return SingleInstance<GamePaysMaintenance>::existing();
}

void GamePaysMaintenance::openAndCloseUnseen()
{
    DataFileState file(GamePaysFile::FileName);
    QList<GamePayEntry> entries = file.load<GamePaysFile>();
    // The list would check exactly the rows in use, and a close sets every
    // flag from its row's box.
    for (GamePayEntry &e : entries)
        e.flag = e.flag == InUse ? InUse : NotInUse;
    handOverAndSave(file, entries);
}

void GamePaysMaintenance::Layout()
{
    setWindowTitle(QString());
    // A close button only, a fixed size.
    setFixedContentSize(132, 298);
}

void GamePaysMaintenance::CreateControls()
{
    _CreateControls0();
}

void GamePaysMaintenance::_CreateControls0()
{
    FormBuilder form(this, {.labels = {.bold = true}});
    m_Wordwell =
        form.listBox({.name = "Wordwell", .box = {20, 36, 92, 242}}, {.widths = {30, 70, 0}, .gridLines = true});
    m_Wordwell->setAccessibleName(QStringLiteral("Game Pays"));
    m_StaticText1 = form.label(
        {.name = "StaticText1", .box = {20, 14, 92, 20}, .text = "Check to Use", .align = FormBuilder::Centred});

    m_Wordwell->Open = [this](ListBox *l) { Wordwell_Open(l); };
    m_Wordwell->CellAction = [this](ListBox *l, int row, int column) { Wordwell_CellAction(l, row, column); };
}

void GamePaysMaintenance::Wordwell_Open(ListBox *sender)
{
    sender->setColumnType(CheckColumn, ListBox::CellType::CheckBox);
    sender->setColumnType(AmountColumn, ListBox::CellType::Editable);
    sender->setCheckReading(CheckColumn, QStringLiteral("in use"), QStringLiteral("not in use"));
}

void GamePaysMaintenance::Wordwell_CellAction(ListBox *sender, int row, int)
{
    setFlagFromBox(sender, row);
    // The operator's next choice of a prize asks nothing.
    Module1::GamePaysLoadFlag = true;
}

void GamePaysMaintenance::Event_Open()
{
    getGamePays();
}

void GamePaysMaintenance::getGamePays()
{
    const QList<GamePayEntry> entries = m_file.load<GamePaysFile>();
    QStringList amounts, flags;
    QList<bool> checked;
    amounts.reserve(entries.size());
    flags.reserve(entries.size());
    checked.reserve(entries.size());
    for (const GamePayEntry &e : entries) {
        amounts.append(e.amount);
        flags.append(e.flag);
        checked.append(e.flag == InUse);
    }
    Wordwell()->setRows({{}, amounts, flags}, checked);
    update();
}

QList<GamePayEntry> GamePaysMaintenance::listedGamePays() const
{
    const ListBox *list = Wordwell();
    QList<GamePayEntry> entries;
    entries.reserve(list->listCount());
    for (int row = 0; row < list->listCount(); ++row)
        entries.append({list->cell(row, FlagColumn), list->cell(row, AmountColumn)});
    return entries;
}

void GamePaysMaintenance::TransferGamePays(const QList<GamePayEntry> &entries)
{
    QStringList inUse;
    for (const GamePayEntry &e : entries)
        if (e.flag == InUse)
            inUse.append(e.amount);
    if (ListReceiver *receiver = ListReceiver::get())
        receiver->ReceiveGamePays(inUse);
}

void GamePaysMaintenance::Event_Close()
{
    ListBox *list = Wordwell();
    for (int row = 0; row < list->listCount(); ++row)
        setFlagFromBox(list, row);
    handOverAndSave(m_file, listedGamePays());
}

void GamePaysMaintenance::handOverAndSave(DataFileState &file, const QList<GamePayEntry> &entries)
{
    TransferGamePays(entries);
    file.save<GamePaysFile>(entries);
    if (ListReceiver *receiver = ListReceiver::get())
        receiver->ClearPrizeChoice();
}
