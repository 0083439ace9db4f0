#include "maintenance/maintenance.h"

#include "core/game/pattern_grid.h"
#include "maintenance/form_parts.h"
#include "platform/canvas.h"
#include "platform/character_limit.h"
#include "platform/control_style.h"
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
using Place = FormParts::Place;
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

// Grid square i: 40 by 40 pixels, 41 pixels apart, from 357,116.
Rectangle *makeSpot(QWidget *parent, int i)
{
    auto *spot = new Rectangle(parent);
    ControlStyle::setup(spot, QStringLiteral("Spot"), i);
    spot->setGeometry(357 + PatternGrid::Pitch * (i % 5), 116 + PatternGrid::Pitch * (i / 5), 40, 40);
    spot->setFillColor(White);
    spot->setBorderWidth(1);
    spot->setTopLeftColor(Black);
    spot->setBottomRightColor(Black);
    return spot;
}

Canvas *makeCanvas(QWidget *parent, const QString &name, Place p)
{
    auto *canvas = new Canvas(parent);
    ControlStyle::setup(canvas, name);
    canvas->setGeometry(p.left, p.top, p.width, p.height);
    return canvas;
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
    _CreateControls0();
    _CreateControls1();
}

// The instruction, the list with its counts and heading, and the squares 0 to 22.
void Maintenance::_CreateControls0()
{
    QWidget *c = content();
    m_StaticText7 = FormParts::label(c, QStringLiteral("StaticText7"), {357, 43, 204, 50},
                                     QStringLiteral("Double-click on a pattern in the table at left to see and edit it below."),
                                     1, QStringLiteral("Helvetica Neue"));
    m_StaticText7->setWordWrap(true);
    m_Wordwell = FormParts::list(c, QStringLiteral("Wordwell"), {18, 43, 293, 386}, {10, 90, 0, 0});
    m_Wordwell->setRowDragging(true);
    m_StaticText1 = FormParts::label(c, QStringLiteral("StaticText1"), {40, 435, 198, 20},
                                     QStringLiteral("Number of Checked Patterns:"), 0);
    m_NumCkPat = FormParts::label(c, QStringLiteral("NumCkPat"), {250, 435, 35, 20}, QStringLiteral("88"), 1);
    m_StaticText3 = FormParts::label(c, QStringLiteral("StaticText3"), {40, 460, 198, 20},
                                     QStringLiteral("Number of Patterns:"), 0);
    m_TotalPatterns = FormParts::label(c, QStringLiteral("TotalPatterns"), {250, 460, 35, 20}, QStringLiteral("88"), 1);
    m_StaticText4 = FormParts::label(c, QStringLiteral("StaticText4"), {20, 20, 280, 20},
                                     QStringLiteral("Check Patterns to Use"), 1);
    for (int i = 0; i <= 22; ++i)
        m_Spot[size_t(i)] = makeSpot(c, i);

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
    QWidget *c = content();
    for (int i = 23; i <= 24; ++i)
        m_Spot[size_t(i)] = makeSpot(c, i);
    m_Cover = makeCanvas(c, QStringLiteral("Cover"), {357, 116, 204, 204});

    m_PatternName = new QLineEdit(c);
    ControlStyle::setup(m_PatternName, QStringLiteral("PatternName"));
    m_PatternName->setGeometry(343, 362, 231, 22);
    ControlStyle::setTextFont(m_PatternName, QStringLiteral("System"));
    m_PatternName->setValidator(new CharacterLimit(20, m_PatternName));

    m_MyPattern = FormParts::label(c, QStringLiteral("MyPattern"), {343, 535, 231, 20}, QString(), 0);
    m_ReplacePattern = FormParts::button(c, QStringLiteral("ReplacePattern"), {335, 412, 120, 20},
                                         QStringLiteral("Replace Pattern"));
    m_DeletePattern = FormParts::button(c, QStringLiteral("DeletePattern"), {462, 412, 120, 20},
                                        QStringLiteral("Delete Pattern"));
    m_StaticText14 = FormParts::label(c, QStringLiteral("StaticText14"), {335, 339, 247, 20},
                                      QStringLiteral("Pattern Name (up to 20 characters)"), 1);
    m_StaticText14->setBuddy(m_PatternName);
    m_UseDefaultPatterns = FormParts::button(c, QStringLiteral("UseDefaultPatterns"), {377, 524, 165, 20},
                                             QStringLiteral("Use Default Patterns"));
    m_InsertPattern = FormParts::button(c, QStringLiteral("InsertPattern"), {397, 460, 120, 20},
                                        QStringLiteral("Insert Pattern"));
    const int rowTops[] = {123, 165, 207, 247, 289};
    const int dataTops[] = {123, 164, 207, 247, 289};
    for (int r = 0; r < 5; ++r)
        m_RowCaption[size_t(r)] = FormParts::label(c, QStringLiteral("StaticText%1").arg(9 + r),
                                                   {632, rowTops[r], 47, 20}, QStringLiteral("Row %1").arg(r + 1), 1);
    for (int r = 0; r < 5; ++r)
        m_MyData[size_t(r)] = FormParts::label(c, QStringLiteral("MyData%1").arg(r + 1), {688, dataTops[r], 57, 20},
                                               QStringLiteral("10001"), 1);
    m_EasterEgg = makeCanvas(c, QStringLiteral("EasterEgg"), {376, 52, 1, 1});

    m_Cover->MouseDown = [this](Canvas *s, int x, int y) { return Cover_MouseDown(s, x, y); };
    m_ReplacePattern->Action = [this](PushButton *b) { ReplacePattern_Action(b); };
    m_DeletePattern->Action = [this](PushButton *b) { DeletePattern_Action(b); };
    m_UseDefaultPatterns->Action = [this](PushButton *b) { UseDefaultPatterns_Action(b); };
    m_InsertPattern->Action = [this](PushButton *b) { InsertPattern_Action(b); };
    m_EasterEgg->MouseDown = [this](Canvas *s, int x, int y) { return EasterEgg_MouseDown(s, x, y); };
    m_EasterEgg->MouseUp = [this](Canvas *s, int x, int y) { EasterEgg_MouseUp(s, x, y); };
}
