#include "maintenance/game_pays_maintenance.h"
#include "maintenance/maintained_list.h"

#include "core/game/module1.h"
#include "core/game/pay_amount.h"
#include "platform/combo_box.h"
#include "platform/form_builder.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/single_instance.h"

// The list's columns: the check box, the amount, and hidden, the in-use
// flag, which the hand-over and the file read.
namespace {
// What is the game-pays window's own in its list's life.
struct GamePayRules
{
    // Every close sets each row's flag from its box.
    static QString closedFlag(bool checked, const QString &)
    {
        return checked ? InUseFlag::InUse : InUseFlag::NotInUse;
    }
    static void transfer(const QList<GamePayEntry> &entries) { GamePaysMaintenance::TransferGamePays(entries); }
    static void clearChoice(ListReceiver &receiver) { receiver.ClearPrizeChoice(); }
};
using GamePayList = MaintainedList<GamePaysFile, GamePayRules>;

enum Column { CheckColumn = GamePayList::CheckColumn, AmountColumn = 1 };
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
    GamePayList::openAndCloseUnseen();
}

void GamePaysMaintenance::Layout()
{
    setWindowTitle(QString());
    // The title bar shows no name; assistive technology reads the window by
    // the name of its menu command.
    setAccessibleName(QStringLiteral("Game Pays Maintenance"));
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
    GamePayList::setFlagFromBox(sender, row);
    // The operator's next choice of a prize asks nothing.
    Module1::GamePaysLoadFlag = true;
}

void GamePaysMaintenance::Event_Open()
{
    getGamePays();
}

void GamePaysMaintenance::getGamePays()
{
    GamePayList::fill(Wordwell(), m_file.load<GamePaysFile>());
    update();
}

void GamePaysMaintenance::TransferGamePays(const QList<GamePayEntry> &entries)
{
    const QStringList inUse = GamePayList::inUse(entries, [](const GamePayEntry &e) { return e.amount; });
    if (ListReceiver *receiver = ListReceiver::get())
        receiver->ReceiveGamePays(inUse);
}

void GamePaysMaintenance::Event_Close()
{
    GamePayList::close(Wordwell(), m_file);
}
