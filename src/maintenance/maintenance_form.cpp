/*
 * Builds the pattern window's controls in two steps, each with its own FormBuilder whose labels
 * are bold. The order of creation decides the stacking, so the cover, made after all 25 squares,
 * lies above the grid and receives its clicks, and the 1 by 1 hot spot, made last, lies above the
 * instruction label. Some controls are placed beyond the 602 by 500 content size: the Use Default
 * Patterns button and MyPattern below the bottom edge, and the row captions and row texts to the
 * right. Each step binds its handlers only after all of its controls exist.
 */
#include "maintenance/maintenance.h"

#include "core/game/pattern_grid.h"
#include "platform/canvas.h"
#include "platform/character_limit.h"
#include "platform/form_builder.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/push_button.h"
#include "platform/rectangle.h"

#include <QLineEdit>

// The pattern window's form: 51 controls in two steps, in the order in which
// they stack. The grid's cover lies above the squares and takes every click
// on the grid; the hot spot lies on the instruction above it. Each step binds
// its handlers last, so building the form runs none.

namespace {
// Labels in bold system type; the grid square i, 40 by 40 pixels, 41 pixels
// apart from 357,116.
FormBuilder patternForm(Maintenance *window)
{
    // Each step builds its own form with bold labels; the builder's own rules decide the rest.
    return FormBuilder(window, {.labels = {.bold = true}});
}

Rectangle *makeSpot(FormBuilder &form, int i)
{
    // The square's column is i % 5 and its row is i / 5, so square 7 sits two pitches right of and
    // one pitch below square 0 at 357,116.
    return form.rectangle({.name = "Spot",
                           .index = i,
                           .box = {357 + PatternGrid::Pitch * (i % 5), 116 + PatternGrid::Pitch * (i / 5), 40, 40}});
}
} // namespace

void Maintenance::Layout()
{
    setWindowTitle(QStringLiteral("Pattern Maintenance"));
    // A close button only, a fixed size.
    setFixedContentSize(602, 500);
}

void Maintenance::CreateControls()
{
    // Step 0 makes squares 0 to 22 and step 1 makes the last two and then the cover, so the cover
    // ends up above every square.
    _CreateControls0();
    _CreateControls1();
}

// The instruction, the list with its counts and heading, and the squares 0 to 22.
void Maintenance::_CreateControls0()
{
    FormBuilder form = patternForm(this);
    m_StaticText7 = form.label({.name = "StaticText7",
                                .box = {357, 43, 204, 50},
                                .text = "Double-click on a pattern in the table at left to see and edit it below.",
                                .font = "Helvetica Neue",
                                .align = FormBuilder::Centred});
    m_StaticText7->setWordWrap(true);
    // Columns 2 and 3 have zero width, which keeps the code and the flag hidden.
    m_Wordwell =
        form.listBox({.name = "Wordwell", .box = {18, 43, 293, 386}}, {.widths = {10, 90, 0, 0}, .gridLines = true});
    // Dragging reorders rows, and that order is the one TransferPatterns hands on.
    m_Wordwell->setRowDragging(true);
    m_Wordwell->setAccessibleName(QStringLiteral("Patterns"));
    m_StaticText1 =
        form.label({.name = "StaticText1", .box = {40, 435, 198, 20}, .text = "Number of Checked Patterns:"});
    // The 88 shows only until getPatterns calls MakeACount when the window opens.
    m_NumCkPat =
        form.label({.name = "NumCkPat", .box = {250, 435, 35, 20}, .text = "88", .align = FormBuilder::Centred});
    m_StaticText3 = form.label({.name = "StaticText3", .box = {40, 460, 198, 20}, .text = "Number of Patterns:"});
    m_TotalPatterns =
        form.label({.name = "TotalPatterns", .box = {250, 460, 35, 20}, .text = "88", .align = FormBuilder::Centred});
    m_StaticText4 = form.label({.name = "StaticText4",
                                .box = {20, 20, 280, 20},
                                .text = "Check Patterns to Use",
                                .align = FormBuilder::Centred});
    for (int i = 0; i <= 22; ++i)
        m_Spot[size_t(i)] = makeSpot(form, i);

    // The list's handlers are set only after every control in this step exists.
    m_Wordwell->Open = [this](ListBox *l) { Wordwell_Open(l); };
    m_Wordwell->CellAction = [this](ListBox *l, int row, int column) { Wordwell_CellAction(l, row, column); };
    m_Wordwell->DoubleClick = [this](ListBox *l) { Wordwell_DoubleClick(l); };
    m_Wordwell->CellClick = [this](ListBox *l, int row, int column, int x, int y) {
        return Wordwell_CellClick(l, row, column, x, y);
    };
}

// The last two squares, the grid's cover, the name field and the buttons,
// the working data beyond the edges, and the hot spot.
void Maintenance::_CreateControls1()
{
    FormBuilder form = patternForm(this);
    for (int i = 23; i <= 24; ++i)
        m_Spot[size_t(i)] = makeSpot(form, i);
    // The cover's box starts at the first square's corner and spans the whole grid, so clicks go
    // to Cover_MouseDown and not to any one square.
    m_Cover = form.control<Canvas>({.name = "Cover", .box = {357, 116, 204, 204}});

    m_PatternName = form.lineEdit({.name = "PatternName", .box = {343, 362, 231, 22}});
    // Typing is limited to 20 characters, the same as NameLength, which Insert applies as well.
    m_PatternName->setValidator(new CharacterLimit(20, m_PatternName));

    // At y 535 it lies below the 500-pixel content height and cannot be seen.
    m_MyPattern = form.label({.name = "MyPattern", .box = {343, 535, 231, 20}});
    m_ReplacePattern = form.button({.name = "ReplacePattern", .box = {335, 412, 120, 20}, .text = "Replace Pattern"});
    m_DeletePattern = form.button({.name = "DeletePattern", .box = {462, 412, 120, 20}, .text = "Delete Pattern"});
    m_StaticText14 = form.label({.name = "StaticText14",
                                 .box = {335, 339, 247, 20},
                                 .text = "Pattern Name (up to 20 characters)",
                                 .align = FormBuilder::Centred});
    // The caption is tied to the name field it describes.
    m_StaticText14->setBuddy(m_PatternName);
    // At y 524 the button is out of sight, so only the hot spot can push it.
    m_UseDefaultPatterns =
        form.button({.name = "UseDefaultPatterns", .box = {377, 524, 165, 20}, .text = "Use Default Patterns"});
    m_InsertPattern = form.button({.name = "InsertPattern", .box = {397, 460, 120, 20}, .text = "Insert Pattern"});
    // These tops line the captions and row texts up beside the grid rows, at x 632 and 688, past
    // the 602-pixel width.
    const int rowTops[] = {123, 165, 207, 247, 289};
    const int dataTops[] = {123, 164, 207, 247, 289};
    for (int r = 0; r < 5; ++r)
        m_RowCaption[size_t(r)] = form.label({.name = QStringLiteral("StaticText%1").arg(9 + r),
                                              .box = {632, rowTops[r], 47, 20},
                                              .text = QStringLiteral("Row %1").arg(r + 1),
                                              .align = FormBuilder::Centred});
    // Each text shows 10001 until SetPattern, ClearData or a grid click writes a new one.
    for (int r = 0; r < 5; ++r)
        m_MyData[size_t(r)] = form.label({.name = QStringLiteral("MyData%1").arg(r + 1),
                                          .box = {688, dataTops[r], 57, 20},
                                          .text = "10001",
                                          .align = FormBuilder::Centred});
    // Its 1 by 1 box at 376,52 falls inside the instruction label's box, and since it is made
    // later it lies on top.
    m_EasterEgg = form.control<Canvas>({.name = "EasterEgg", .box = {376, 52, 1, 1}});
    // All of step 1's handlers are bound here, after every control, so building runs none of them.
    m_Cover->MouseDown = [this](Canvas *s, int x, int y) { return Cover_MouseDown(s, x, y); };
    m_ReplacePattern->Action = [this](PushButton *b) { ReplacePattern_Action(b); };
    m_DeletePattern->Action = [this](PushButton *b) { DeletePattern_Action(b); };
    m_UseDefaultPatterns->Action = [this](PushButton *b) { UseDefaultPatterns_Action(b); };
    m_InsertPattern->Action = [this](PushButton *b) { InsertPattern_Action(b); };
    m_EasterEgg->MouseDown = [this](Canvas *s, int x, int y) { return EasterEgg_MouseDown(s, x, y); };
    m_EasterEgg->MouseUp = [this](Canvas *s, int x, int y) { EasterEgg_MouseUp(s, x, y); };
}
