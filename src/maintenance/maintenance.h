#pragma once

#include "core/files/pattern_file.h"
#include "maintenance/data_file_state.h"
#include "platform/window.h"

#include <array>

class Canvas;
class Label;
class ListBox;
class PushButton;
class QLineEdit;
class Rectangle;

// The pattern maintenance window: the list of the operator's winning
// patterns (a check box marks those offered in the main window), a 5 by 5
// editor grid, and the commands that replace, delete and insert patterns.
// Opening it reads the pattern file; closing it hands the patterns in use to
// the main window and writes the file. Reached through instance().
//
// Beyond the right and bottom edges lie controls the operator never sees:
// the grid's five row texts (MyData1 to MyData5) and the button "Use Default
// Patterns", which a click on a hidden hot spot pushes.
class Maintenance : public Window
{
    Q_OBJECT
public:
    Maintenance();
    ~Maintenance() override;

    // The one pattern window, created and opened on first use.
    static Maintenance *instance();
    // The open pattern window, or nullptr; never creates one.
    static Maintenance *existing();
    // What opening the window and closing it at once does, with no window
    // built: the pattern file read (the defaults written when there is
    // none), the patterns in use handed to the main window, the file written
    // back. Start-up does this, where nobody would see the window.
    static void openAndCloseUnseen();

    // The row whose pattern the last double-click loaded into the grid.
    int ThisPattern = 0;

    // --- Control accessors, in form order ------------------------------
    Label *StaticText7() const { return m_StaticText7; }
    ListBox *Wordwell() const { return m_Wordwell; }
    Label *StaticText1() const { return m_StaticText1; }
    Label *NumCkPat() const { return m_NumCkPat; }
    Label *StaticText3() const { return m_StaticText3; }
    Label *TotalPatterns() const { return m_TotalPatterns; }
    Label *StaticText4() const { return m_StaticText4; }
    // nullptr outside 0..24.
    Rectangle *Spot(int index) const;
    Canvas *Cover() const { return m_Cover; }
    QLineEdit *PatternName() const { return m_PatternName; }
    Label *MyPattern() const { return m_MyPattern; }
    PushButton *ReplacePattern() const { return m_ReplacePattern; }
    PushButton *DeletePattern() const { return m_DeletePattern; }
    Label *StaticText14() const { return m_StaticText14; }
    PushButton *UseDefaultPatterns() const { return m_UseDefaultPatterns; }
    PushButton *InsertPattern() const { return m_InsertPattern; }
    Label *StaticText9() const { return m_RowCaption[0]; }
    Label *StaticText10() const { return m_RowCaption[1]; }
    Label *StaticText11() const { return m_RowCaption[2]; }
    Label *StaticText12() const { return m_RowCaption[3]; }
    Label *StaticText13() const { return m_RowCaption[4]; }
    Label *MyData1() const { return m_MyData[0]; }
    Label *MyData2() const { return m_MyData[1]; }
    Label *MyData3() const { return m_MyData[2]; }
    Label *MyData4() const { return m_MyData[3]; }
    Label *MyData5() const { return m_MyData[4]; }
    Canvas *EasterEgg() const { return m_EasterEgg; }

    // --- Control-event handlers ------------------------------------------
    void Wordwell_Open(ListBox *sender);
    void Wordwell_CellAction(ListBox *sender, int row, int column);
    void Wordwell_DoubleClick(ListBox *sender);
    bool Wordwell_CellClick(ListBox *sender, int row, int column, int x, int y);
    bool Cover_MouseDown(Canvas *sender, int x, int y);
    void ReplacePattern_Action(PushButton *sender);
    void DeletePattern_Action(PushButton *sender);
    void UseDefaultPatterns_Action(PushButton *sender);
    void InsertPattern_Action(PushButton *sender);
    bool EasterEgg_MouseDown(Canvas *sender, int x, int y);
    void EasterEgg_MouseUp(Canvas *sender, int x, int y);

    // --- Methods ---------------------------------------------------------
    // Fills the list from the pattern file, writing the default file first
    // when there is none; then shows the counts.
    void getPatterns();
    // The number of patterns in use and of all patterns, with thousands commas.
    void MakeACount();
    // Hands the patterns in use among these rows, in their order, to the
    // main window.
    static void TransferPatterns(const QList<PatternEntry> &entries);
    // The grid's squares into the five row texts.
    void UpdateData();
    // The pattern of row ThisPattern into the row texts and the grid.
    void SetPattern();
    // Every square white; the row texts stay.
    void ClearAll();
    // The five row texts empty; the squares stay.
    void ClearData();

protected:
    void Event_Open() override;
    void Event_Close() override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();

    // The code of the pattern the grid shows.
    QString gridCode();
    // The grid's pattern into the row, in use; then a clear editor.
    void storeGrid(int row);
    // The selected row, or -1 after telling the operator to choose one.
    int chosenRow(const QString &whenNone);

    Label *m_StaticText7 = nullptr;
    ListBox *m_Wordwell = nullptr;
    Label *m_StaticText1 = nullptr;
    Label *m_NumCkPat = nullptr;
    Label *m_StaticText3 = nullptr;
    Label *m_TotalPatterns = nullptr;
    Label *m_StaticText4 = nullptr;
    std::array<Rectangle *, 25> m_Spot{};
    Canvas *m_Cover = nullptr;
    QLineEdit *m_PatternName = nullptr;
    Label *m_MyPattern = nullptr;
    PushButton *m_ReplacePattern = nullptr;
    PushButton *m_DeletePattern = nullptr;
    Label *m_StaticText14 = nullptr;
    PushButton *m_UseDefaultPatterns = nullptr;
    PushButton *m_InsertPattern = nullptr;
    std::array<Label *, 5> m_RowCaption{};
    std::array<Label *, 5> m_MyData{};
    Canvas *m_EasterEgg = nullptr;

    DataFileState m_file;
};
