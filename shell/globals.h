// Program-wide state owned by the shell: the main birthday, the forecast day, the partner
// record and the calendar object `day` that holds both dates and their phases.
//
// Implements: BirthDay, PredictionDay, PartFlag, part, day, ResetShellState.
// Leaves out: the rest of the program-wide state, which joins as its users are built.
#pragma once

#include <cstdint>

#include "calendar/totaldays.h"
#include "calendar/ymd.h"

struct PARTNER {
    YMD birthday;
    int16_t curve; // compared rhythm: 0 body, 1 feeling, 2 intellect
    int32_t color; // palette index 0..15 of the partner's curve
};
static_assert(sizeof(PARTNER) == 12);

extern YMD BirthDay;
extern YMD PredictionDay;
extern int16_t PartFlag; // 1 while a partner window is open
extern PARTNER part;
extern TotalDays day; // birthday = BirthDay, today = PredictionDay

// Back to the state before start-up; `day` reads the clock again.
void ResetShellState();
