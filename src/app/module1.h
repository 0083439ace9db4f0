#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The game state shared by the whole program: plain variables that live for
// the whole run. Eleven are the operator's settings (see PreferencesFile);
// seven get their start values when the application opens (App::Event_Open).
namespace Module1 {
inline int WildNumber = 0;            // the wild number 1..75, 0 for none
inline bool BonanzaFlag = false;      // a Bonanza set-up is armed or running
inline int WinningPattern = 0;        // 1: the pattern of ComboBox1 is shown, 2: of ComboBox2
inline bool FirstGame = false;        // true until the first Clear Game of the run
inline bool FirstRun = false;         // the set-up has completed, no manual or click call since
inline bool WildNumberLatch = false;  // the wild number was switched off for the rest of the run
inline bool BonanzaCompleteFlag = false;
inline int BatchSize = 0;             // sheets per print batch: 1, 5, 10, 20, 50 or 100
inline QString FontColor;             // "Black", "Blue" or "Green"
inline int CardNumber = 0;            // number of the next printed card
inline QString Mode;                  // "Auto" or "Manual"
inline bool WinningPatternAsked = false;
inline bool GamePaysAsked = false;
inline bool ModeIsClick = false;
inline bool BonanzaSelected = false;
inline int NormalRate = 0;            // speed slider 0..100 in normal games
inline unsigned int C = 0;            // colour of called numbers, 0x00RRGGBB
inline int Balls = 0;                 // numbers called in this game
inline int SpeedyRate = 0;            // speed slider 0..100 in Speedy games
inline bool GamePaysLoadFlag = false;
inline QList<int> NumberSet = QList<int>(75, 0); // the deck of board indexes, drawn from the end
inline int Plays = 0;                 // deck entries left
inline bool SoundFlag = false;
inline int NoSetupBalls = 0;
inline QString SetUpNumber;           // the Bonanza set-up quantity, "38".."45"
inline bool ZippyGame = false;
inline int CalledRate = 0;            // seconds between call-back numbers, 2..15
inline QString CallBackMode;
inline QStringList CalledNoArray = QStringList(76, QString()); // the call-back list, ended by an empty entry
inline int NextCalledNo = 0;
inline QString BillboardSelected;     // "True" or "False"
inline bool ClickFlag = false;
inline int ClickNo = 0;
inline bool NoCall = false;
inline bool NoB = false;
inline bool NoI = false;
inline bool NoN = false;
inline bool NoG = false;
inline bool NoO = false;
inline bool SoundSelected = false;
inline int N = 0;
inline bool StopZippy = false;
inline int MyNumber = 0;
inline int PatternChoice = 0;

// Every variable back to the zero value of its type, with the two arrays
// created at their sizes (75 and 76 entries): the state before the
// application opens.
void reset();
// The seven start values the application gives when it opens.
void setStartValues();
} // namespace Module1
