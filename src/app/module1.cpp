/*
 * reset() returns every Module1 variable to the zero value of its type and rebuilds NumberSet as
 * 75 zeros and CalledNoArray as 76 empty texts. setStartValues() then sets the seven values the
 * application gives on opening.
 */
#include "app/module1.h"

namespace Module1 {

void reset()
{
    WildNumber = 0;
    BonanzaFlag = false;
    WinningPattern = 0;
    FirstGame = false;
    FirstRun = false;
    WildNumberLatch = false;
    BonanzaCompleteFlag = false;
    BatchSize = 0;
    FontColor.clear();
    CardNumber = 0;
    Mode.clear();
    WinningPatternAsked = false;
    GamePaysAsked = false;
    ModeIsClick = false;
    BonanzaSelected = false;
    NormalRate = 0;
    C = 0;
    Balls = 0;
    SpeedyRate = 0;
    GamePaysLoadFlag = false;
    // 75 entries, one per board index. The call-back array that follows has 76, which leaves room
    // for its ending empty entry after 75 numbers.
    NumberSet = QList<int>(75, 0);
    Plays = 0;
    SoundFlag = false;
    NoSetupBalls = 0;
    SetUpNumber.clear();
    ZippyGame = false;
    CalledRate = 0;
    CallBackMode.clear();
    CalledNoArray = QStringList(76, QString());
    NextCalledNo = 0;
    BillboardSelected.clear();
    ClickFlag = false;
    ClickNo = 0;
    NoCall = false;
    // A chained assignment clears all five letter flags at once.
    NoB = NoI = NoN = NoG = NoO = false;
    SoundSelected = false;
    N = 0;
    StopZippy = false;
    MyNumber = 0;
    PatternChoice = 0;
}

void setStartValues()
{
    WildNumber = 0;
    BonanzaFlag = false;
    // Only WinningPattern = 1 and FirstGame = true differ from what reset() leaves; the other five
    // restate zero values.
    WinningPattern = 1;
    FirstGame = true;
    FirstRun = false;
    WildNumberLatch = false;
    BonanzaCompleteFlag = false;
}

} // namespace Module1
