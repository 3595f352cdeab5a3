/*
 * Defines the shell's dates, partner record and calendar object, and resets them together.
 */
#include "shell/globals.h"

YMD BirthDay{};
YMD PredictionDay{};
int16_t PartFlag = 0;
PARTNER part{};
TotalDays day;

void ResetShellState() {
    BirthDay = {};
    PredictionDay = {};
    PartFlag = 0;
    part = {};
    day = TotalDays();
}
