/*
 * Runs the pattern maintenance window. The list shows each pattern's check box and name, and keeps
 * its code and in-use flag in hidden columns; the grid of 25 squares edits one pattern at a time.
 * A double-click loads a row's code into the five row texts and the squares. A click on the grid
 * toggles a square and rewrites the row texts, and gridCode builds from them the code that Replace
 * and Insert store. Opening fills the list from the pattern file and closing hands the list and
 * the file state to PatternList::close, the shared MaintainedList template, which takes its
 * window-specific choices from PatternRules. Each change to the rows ends in MakeACount, so both
 * counts follow the list.
 */
#include "maintenance/maintenance.h"
#include "maintenance/maintained_list.h"

#include "core/game/count_text.h"
#include "core/game/pattern_grid.h"
#include "core/game/winning_patterns.h"
#include "core/system/text_cut.h"
#include "platform/combo_box.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/message_boxes.h"
#include "platform/push_button.h"
#include "platform/rectangle.h"
#include "platform/single_instance.h"

#include <QLineEdit>

// The list's columns: the check box, the name, and hidden, the pattern code
// and the in-use flag. The flag, not the box, is what the counts, the
// hand-over and the file read; a toggle, Replace, Insert and the close bring
// it into step with the box.
namespace {
// What is the pattern window's own in its list's life.
struct PatternRules
{
    // A close makes a checked row in use; an unchecked one keeps its flag (a
    // toggle has written "0"; another flag read from the file stays as it
    // was).
    static QString closedFlag(bool checked, const QString &flag) { return checked ? InUseFlag::InUse : flag; }
    // Lets the template hand the entries to the static TransferPatterns, which needs no open
    // window, so the unseen start-up pass can use it too.
    static void transfer(const QList<PatternEntry> &entries) { Maintenance::TransferPatterns(entries); }
    // The receiver's pattern choice is cleared through this hook; when the template calls it is
    // decided there.
    static void clearChoice(ListReceiver &receiver) { receiver.ClearPatternChoice(); }
};
using PatternList = MaintainedList<PatternFile, PatternRules>;

// The check and flag column numbers come from PatternList, so this window and the template agree
// on them; the name and code columns belong to this window alone.
enum Column {
    CheckColumn = PatternList::CheckColumn,
    NameColumn = 1,
    CodeColumn = 2,
    FlagColumn = PatternList::FlagColumn
};
// Squares are compared with these by value: Cover_MouseDown flips between them and UpdateData
// reads White as 0 and any other fill as 1.
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
// Typed names are cut to this length.
constexpr int NameLength = 20;

// Counts rows whose hidden flag equals InUseFlag::InUse; the check box itself is not read, so a
// box that is out of step with its flag does not change the count.
qsizetype countInUse(const ListBox *list)
{
    qsizetype n = 0;
    for (int row = 0; row < list->listCount(); ++row)
        if (list->cell(row, FlagColumn) == InUseFlag::InUse)
            ++n;
    return n;
}
} // namespace

// Layout runs before CreateControls; m_file is set from PatternFile::FileName and is used later by
// load, replace and close.
Maintenance::Maintenance()
    : m_file(PatternFile::FileName)
{
    setObjectName(QStringLiteral("Maintenance"));
    Layout();
    CreateControls();
}

Maintenance::~Maintenance() = default;

// Builds the window on first call; existing() below only looks.
Maintenance *Maintenance::instance()
{
    return SingleInstance<Maintenance>::get();
}

Maintenance *Maintenance::existing()
{
    return SingleInstance<Maintenance>::existing();
}

void Maintenance::openAndCloseUnseen()
{
    PatternList::openAndCloseUnseen();
}

// Range-checked, so a grid index from a click outside the squares gives nullptr instead of reading
// past the array.
Rectangle *Maintenance::Spot(int index) const
{
    return (index >= 0 && index < int(m_Spot.size())) ? m_Spot[size_t(index)] : nullptr;
}

// --- Opening and closing ---------------------------------------------------

void Maintenance::Wordwell_Open(ListBox *sender)
{
    // The name cell can be edited in place, while the code and flag columns keep their default
    // type.
    sender->setColumnType(CheckColumn, ListBox::CellType::CheckBox);
    sender->setColumnType(NameColumn, ListBox::CellType::Editable);
    sender->setCheckReading(CheckColumn, QStringLiteral("in use"), QStringLiteral("not in use"));
}

void Maintenance::Event_Open()
{
    // The list is filled each time the window opens, so edits left unsaved in an earlier opening
    // are replaced by the file's contents.
    getPatterns();
}

void Maintenance::getPatterns()
{
    // The template fills the list from what the file load returns; the counts are set only once
    // the rows are in place.
    PatternList::fill(Wordwell(), m_file.load<PatternFile>());
    MakeACount();
}

void Maintenance::MakeACount()
{
    // The in-use count is taken from the flags, and the total is every row whatever its flag.
    NumCkPat()->setText(CountText::grouped(countInUse(Wordwell())));
    TotalPatterns()->setText(CountText::grouped(Wordwell()->listCount()));
    update();
}

void Maintenance::TransferPatterns(const QList<PatternEntry> &entries)
{
    // Only entries passing the template's in-use test are kept, each as a name and code pair in
    // list order.
    const QList<std::pair<QString, QString>> inUse =
        PatternList::inUse(entries, [](const PatternEntry &e) { return std::pair(e.name, e.code); });
    // With no receiver present, the pairs are dropped and nothing is handed over.
    if (ListReceiver *receiver = ListReceiver::get())
        receiver->ReceivePatterns(inUse);
}

void Maintenance::Event_Close()
{
    PatternList::close(Wordwell(), m_file);
}

// --- The list ---------------------------------------------------------------

void Maintenance::Wordwell_CellAction(ListBox *sender, int row, int)
{
    // The toggled box is written into the hidden flag first, so the count below sees the new
    // state.
    PatternList::setFlagFromBox(sender, row);
    // This refresh updates only the in-use count; the total is unchanged because a toggle adds or
    // removes no row.
    NumCkPat()->setText(QString::number(countInUse(sender)));
    NumCkPat()->update();
}

bool Maintenance::Wordwell_CellClick(ListBox *, int, int column, int, int)
{
    // A click on a name starts a blank editor: white squares, an empty name, and 00000 in every
    // row text, which keeps the texts in step with the squares.
    if (column == NameColumn) {
        ClearAll();
        PatternName()->clear();
        for (Label *rowText : m_MyData)
            rowText->setText(QStringLiteral("00000"));
    }
    return false;
}

void Maintenance::Wordwell_DoubleClick(ListBox *sender)
{
    // ThisPattern becomes -1 when no row is selected, and SetPattern then shows an empty code.
    ThisPattern = sender->listIndex();
    SetPattern();
    // The name is shown only so the operator can see it; Replace does not read this field.
    PatternName()->setText(sender->cell(ThisPattern, NameColumn));
}

// --- The commands -----------------------------------------------------------

QString Maintenance::gridCode()
{
    // Always the squares the operator sees, whatever the row texts held.
    UpdateData();
    QStringList rows;
    for (const Label *rowText : m_MyData)
        rows.append(rowText->text());
    // The five row texts are passed in order from row 1 to row 5.
    return PatternGrid::code(rows);
}

void Maintenance::storeGrid(int row)
{
    ListBox *list = Wordwell();
    // The code, the flag and the box are all written so that they agree; the row's name is left as
    // it is.
    list->setCell(row, CodeColumn, gridCode());
    list->setCell(row, FlagColumn, InUseFlag::InUse);
    list->setCellCheck(row, CheckColumn, true);
    // Both the squares and the row texts are cleared, so the next edit starts blank.
    ClearAll();
    ClearData();
    PatternName()->clear();
    MakeACount();
}

int Maintenance::chosenRow(const QString &whenNone)
{
    const int row = Wordwell()->listIndex();
    // The notice is shown only when nothing is selected; callers must still check for -1
    // themselves.
    if (row < 0)
        MessageBoxes::instance().notice(whenNone);
    return row;
}

void Maintenance::ReplacePattern_Action(PushButton *)
{
    const int row = chosenRow(QStringLiteral("Double-click a pattern to change!"));
    if (row < 0)
        return;
    // The selected row takes the grid's code and is marked in use even if it was unchecked.
    storeGrid(row);
}

void Maintenance::DeletePattern_Action(PushButton *)
{
    const int row = chosenRow(QStringLiteral("Select a pattern to delete!"));
    if (row < 0)
        return;
    ListBox *list = Wordwell();
    const QString question =
        QStringLiteral("Are you sure that you want to delete %1?").arg(list->cell(row, NameColumn));
    // A No answer leaves the list untouched.
    if (!MessageBoxes::instance().askYesNo(question, false))
        return;
    list->removeRow(row);
    // No row chosen for the operator: the next Delete asks for a choice.
    list->setListIndex(-1);
    PatternName()->clear();
    ClearAll();
    ClearData();
    MakeACount();
}

void Maintenance::InsertPattern_Action(PushButton *)
{
    const QString typed = PatternName()->text();
    // Only a name with no characters at all is refused here; it is cleaned and cut after this
    // check.
    if (typed.isEmpty()) {
        MessageBoxes::instance().notice(QStringLiteral("Give the pattern a unique name!"));
        PatternName()->setFocus();
        return;
    }
    // The text is reduced to one line and then cut to NameLength, so a 25-character entry is
    // stored as its first 20.
    const QString name = TextCut::left(TextFile::oneLine(typed), NameLength);
    ListBox *list = Wordwell();
    for (int row = 0; row < list->listCount(); ++row) {
        // The names are compared after cutting and without regard to case, so Bingo and BINGO
        // count as the same name.
        if (list->cell(row, NameColumn).compare(name, Qt::CaseInsensitive) == 0) {
            MessageBoxes::instance().notice(QStringLiteral("Sorry, that name has been used!  Try another name."));
            PatternName()->setFocus();
            return;
        }
    }
    const int selected = list->listIndex();
    // The new row goes after the selection; for example, with 10 rows and row 3 selected it lands
    // at 4, and with none selected it lands at 10, the end.
    const int row = selected < 0 ? list->listCount() : selected + 1;
    list->insertRow(row, QString());
    list->setCell(row, NameColumn, name);
    storeGrid(row);
}

void Maintenance::UseDefaultPatterns_Action(PushButton *)
{
    if (!MessageBoxes::instance().askYesNo(QStringLiteral("Are you sure that you want to use default patterns?"),
                                           false))
        return;
    MessageBoxes::instance().notice(QStringLiteral("Default Patterns will be used!"));
    // The operator's choice replaces the file at once, also one that could
    // not be read; when it cannot be written the old file is read again.
    m_file.replace<PatternFile>(PatternFile::defaults());
    // The list and counts are reloaded from the rewritten file; ClearAll whitens the squares but
    // the row texts stay.
    getPatterns();
    ClearAll();
    PatternName()->clear();
}

bool Maintenance::EasterEgg_MouseDown(Canvas *, int, int)
{
    return true;
}

void Maintenance::EasterEgg_MouseUp(Canvas *, int, int)
{
    // Pushing the unseen button runs UseDefaultPatterns_Action with its confirmation.
    UseDefaultPatterns()->push();
}

// --- The grid ---------------------------------------------------------------

bool Maintenance::Cover_MouseDown(Canvas *, int x, int y)
{
    // squareAt turns the click into an index, and an index outside 0..24 yields no square, so the
    // click changes nothing.
    if (Rectangle *square = Spot(PatternGrid::squareAt(x, y))) {
        square->setFillColor(square->fillColor() == Black ? White : Black);
        UpdateData();
    }
    return true;
}

void Maintenance::UpdateData()
{
    for (int r = 0; r < PatternGrid::Rows; ++r) {
        QString text;
        // The squares are read row by row: with five per row, row 1 column 2 is square 7.
        for (int c = 0; c < PatternGrid::Rows; ++c)
            text += Spot(r * PatternGrid::Rows + c)->fillColor() == White ? QLatin1Char('0') : QLatin1Char('1');
        m_MyData[size_t(r)]->setText(text);
    }
}

void Maintenance::SetPattern()
{
    ClearAll();
    // No row (ThisPattern -1) reads as an empty code.
    const QStringList rows = PatternGrid::rowTexts(Wordwell()->cell(ThisPattern, CodeColumn));
    // This requires rowTexts to return at least Rows texts, because at() is used on each one.
    for (int r = 0; r < PatternGrid::Rows; ++r)
        m_MyData[size_t(r)]->setText(rows.at(r));
    for (int r = 0; r < PatternGrid::Rows; ++r)
        for (int c = 0; c < PatternGrid::Rows; ++c)
            if (PatternGrid::marks(rows.at(r), c))
                Spot(r * PatternGrid::Rows + c)->setFillColor(Black);
}

void Maintenance::ClearAll()
{
    for (Rectangle *square : m_Spot)
        square->setFillColor(White);
}

void Maintenance::ClearData()
{
    for (Label *rowText : m_MyData)
        rowText->setText(QString());
}
