#pragma once

#include "app/app.h"
#include "core/game/call_texts.h"
#include "core/game/module1.h"
#include "core/game/pay_amount.h"
#include "main_window/window1.h"
#include "platform/canvas.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/control_style.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/rectangle.h"
#include "platform/slider.h"
#include "platform/timer.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <algorithm>

// The program opened as at start-up, over the test doubles (seeded shuffle,
// recorded speech, scripted message boxes, timers fired by hand): the main
// window with the built-in patterns and the empty prize, ready for the first
// game. Optional preferences are written first.
class Caller
{
public:
    explicit Caller(const QByteArray &preferences = {})
    {
        if (!preferences.isEmpty()) {
            QFile f(env.preferencesPath(QStringLiteral("tarvell4.txt")));
            QDir().mkpath(QFileInfo(f).path());
            if (f.open(QIODevice::WriteOnly))
                f.write(preferences);
        }
        Module1::reset();
        App::instance()->Event_Open();
        w = Window1::existing();
        env.speech.spoken.clear();
    }
    ~Caller() { delete Window1::existing(); }
    Caller(const Caller &) = delete;
    Caller &operator=(const Caller &) = delete;

    TestEnvironment env;
    Window1 *w = nullptr;

    void answer(std::initializer_list<bool> answers)
    {
        for (bool yes : answers)
            env.messages.queueAnswer(yes);
    }

    // The patterns in use, after the built-in ones, as the pattern window
    // hands them over.
    void usePatterns(const QList<std::pair<QString, QString>> &patterns) { w->ReceivePatterns(patterns); }
    // A pattern chosen in a box by its name, as the operator picks it.
    static void choose(ComboBox *box, const QString &name) { box->setListIndex(box->findText(name)); }

    // Start Game with No to both reminders (Auto by default).
    void startGame()
    {
        answer({false, false});
        w->StartGame()->push();
    }

    // Clear Game, confirmed.
    void clearGame()
    {
        answer({true});
        w->ClearGame()->push();
    }

    // Get Number and the end of its cool-down.
    void getNumber()
    {
        w->GetNewNumber()->push();
        w->Timer3()->fire();
    }

    // A click on the flash board's cell of a number, as the mouse makes it.
    void click(int number) { QTest::mouseClick(w->Canvas1(number - 1), Qt::LeftButton); }

    // The numbers the flash board shows as called, ascending.
    QList<int> calledOnBoard() const
    {
        QList<int> called;
        for (int i = 0; i < 75; ++i)
            if (ControlStyle::bold(w->Digit(i)) && w->Digit(i)->text() == QString::number(i + 1))
                called << i + 1;
        return called;
    }

    // The board shows nothing called: every cell the grey bullet.
    bool boardIsClear() const
    {
        for (int i = 0; i < 75; ++i) {
            const Label *cell = w->Digit(i);
            if (cell->text() != QStringLiteral("\u2022") || cell->textColor() != QColor(100, 100, 100)
                || ControlStyle::bold(cell))
                return false;
        }
        return true;
    }

    QStringList spoken() const { return env.speech.texts(); }

    // The deck's entries still to draw, as numbers, ascending.
    static QList<int> deckNumbers()
    {
        QList<int> numbers;
        for (int i = 0; i < Module1::Plays; ++i)
            numbers << Module1::NumberSet.at(i) + 1;
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    // The texts of the questions and notices shown, in order (env.messages.records
    // tells their kind and default button).
    QStringList questions() const { return env.messages.shown; }
};

// The numbers from, from + step, .. to.
inline QList<int> numbers(int from, int to, int step = 1)
{
    QList<int> list;
    for (int n = from; n <= to; n += step)
        list << n;
    return list;
}

inline const QString PatternReminder = QStringLiteral("Do you want to select a Winning Pattern?");
inline const QString GamePaysReminder = QStringLiteral("Do you want to set Game Pays?");
inline const QString ClearConfirmation = QStringLiteral("Are you sure that you want to clear the game?");
