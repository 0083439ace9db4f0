#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The game state shared by the whole program: plain variables that live for
// the whole run. Eleven are the operator's settings (see PreferencesFile);
// seven get their start values when the application opens (App::Event_Open).
namespace Module1 {

// The deck and the call-back list at their sizes (75 and 76 entries).
inline QList<int> emptyDeck()
{
    return QList<int>(75, 0);
}
inline QStringList emptyCallBackList()
{
    return QStringList(76, QString());
}

// Every variable once: type, name and the value it has before the
// application opens. The declarations below and reset() are made from it, so
// a variable added here is reset with the others.
// clang-format off
#define TARVELL_MODULE1_VARIABLES(X) \
    X(int, WildNumber, 0)                            /* the wild number 1..75, 0 for none */                        \
    X(bool, BonanzaFlag, false)                      /* a Bonanza set-up is armed or running */                     \
    X(int, WinningPattern, 0)                        /* 1: the pattern of ComboBox1 is shown, 2: of ComboBox2 */    \
    X(bool, FirstGame, false)                        /* true until the first Clear Game of the run */               \
    X(bool, FirstRun, false)                         /* the set-up has completed, no manual or click call since */  \
    X(bool, WildNumberLatch, false)                  /* the wild number was switched off for the rest of the run */ \
    X(bool, BonanzaCompleteFlag, false)                                                                             \
    X(int, BatchSize, 0)                             /* sheets per print batch, as chosen or as read */             \
    X(QString, FontColor, {})                        /* "Black", "Blue" or "Green" */                               \
    X(int, CardNumber, 0)                            /* number of the next printed card */                          \
    X(QString, Mode, {})                             /* "Auto" or "Manual" */                                       \
    X(bool, WinningPatternAsked, false)                                                                             \
    X(bool, GamePaysAsked, false)                                                                                   \
    X(bool, ModeIsClick, false)                                                                                     \
    X(bool, BonanzaSelected, false)                                                                                 \
    X(int, NormalRate, 0)                            /* speed slider 0..100 in normal games */                      \
    X(unsigned int, C, 0)                            /* colour of called numbers, 0x00RRGGBB */                     \
    X(int, Balls, 0)                                 /* numbers called in this game */                              \
    X(int, SpeedyRate, 0)                            /* speed slider 0..100 in Speedy games */                      \
    X(bool, GamePaysLoadFlag, false)                                                                                \
    X(QList<int>, NumberSet, emptyDeck())            /* the deck of board indexes, drawn from the end */            \
    X(int, Plays, 0)                                 /* deck entries left */                                        \
    X(bool, SoundFlag, false)                                                                                       \
    X(int, NoSetupBalls, 0)                                                                                         \
    X(QString, SetUpNumber, {})                      /* the Bonanza set-up quantity as its box holds it */          \
    X(bool, ZippyGame, false)                                                                                       \
    X(int, CalledRate, 0)                            /* seconds between call-back numbers, 2..15 */                 \
    X(QString, CallBackMode, {})                                                                                    \
    X(QStringList, CalledNoArray, emptyCallBackList()) /* the call-back list, ended by an empty entry */            \
    X(int, NextCalledNo, 0)                                                                                         \
    X(QString, BillboardSelected, {})                /* "True" or "False" */                                        \
    X(bool, ClickFlag, false)                                                                                       \
    X(int, ClickNo, 0)                                                                                              \
    X(bool, NoCall, false)                                                                                          \
    X(bool, NoB, false)                                                                                             \
    X(bool, NoI, false)                                                                                             \
    X(bool, NoN, false)                                                                                             \
    X(bool, NoG, false)                                                                                             \
    X(bool, NoO, false)                                                                                             \
    X(bool, SoundSelected, false)                                                                                   \
    X(int, N, 0)                                                                                                    \
    X(bool, StopZippy, false)                                                                                       \
    X(int, MyNumber, 0)                                                                                             \
    X(int, PatternChoice, 0)
// clang-format on

#define TARVELL_MODULE1_DECLARE(type, name, zero) inline type name = zero;
TARVELL_MODULE1_VARIABLES(TARVELL_MODULE1_DECLARE)
#undef TARVELL_MODULE1_DECLARE

// Every variable back to the value it has before the application opens: the
// zero value of its type, with the two arrays created at their sizes.
void reset();
// The seven start values the application gives when it opens.
void setStartValues();
} // namespace Module1
