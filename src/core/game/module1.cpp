/*
 * Resets the shared variables: reset() uses the variable list's zero values, and setStartValues()
 * the values set when the application opens.
 */
#include "core/game/module1.h"

namespace Module1 {

void reset()
{
#define TARVELL_MODULE1_RESET(type, name, zero) name = zero;
    TARVELL_MODULE1_VARIABLES(TARVELL_MODULE1_RESET)
#undef TARVELL_MODULE1_RESET
}

void setStartValues()
{
    WildNumber = 0;
    BonanzaFlag = false;
    WinningPattern = 1;
    FirstGame = true;
    FirstRun = false;
    WildNumberLatch = false;
    BonanzaCompleteFlag = false;
}

} // namespace Module1
