#pragma once

#include "core/files/game_pays_file.h"
#include "maintenance/data_file_state.h"
#include "platform/window.h"

class Label;
class ListBox;

// The game-pays window: the prize amounts, each with a check box that marks
// those offered in the main window's Game Pays box, and editable in place.
// Opening it reads the game-pays file; closing it hands the amounts in use
// to the main window and writes the file. Reached through instance().
class GamePaysMaintenance : public Window
{
    Q_OBJECT
public:
    GamePaysMaintenance();
    ~GamePaysMaintenance() override;

    // The one game-pays window, created and opened on first use.
    static GamePaysMaintenance *instance();
    // The open game-pays window, or nullptr; never creates one.
    static GamePaysMaintenance *existing();
    // What opening the window and closing it at once does, with no window
    // built: the game-pays file read (the defaults written when there is
    // none), each flag set from the box the list would show, the amounts in
    // use handed to the main window, the file written back. Start-up does
    // this, where nobody would see the window.
    static void openAndCloseUnseen();

    ListBox *Wordwell() const { return m_Wordwell; }
    Label *StaticText1() const { return m_StaticText1; }

    void Wordwell_Open(ListBox *sender);
    void Wordwell_CellAction(ListBox *sender, int row, int column);

    // Fills the list from the game-pays file, writing the default file first
    // when there is none.
    void getGamePays();
    // Hands the amounts in use among these rows, in their order, to the main
    // window.
    static void TransferGamePays(const QList<GamePayEntry> &entries);

protected:
    void Event_Open() override;
    void Event_Close() override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();

    ListBox *m_Wordwell = nullptr;
    Label *m_StaticText1 = nullptr;
    DataFileState m_file;
};
