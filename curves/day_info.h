// The day advice index of the status panel: the states of the three rhythms on a day.
//
// Implements: DayInfo, GETDAYINFO.
// Leaves out: the advice dialog that shows string 100 + index.
#pragma once

#include <cstdint>

#include "state/curve_data.h"

// A rhythm's state: 0 critical (on or crossing the baseline), 1 high, -1 low.
struct DayStates {
    int16_t body;
    int16_t feeling;
    int16_t intellect;
};

constexpr int DAY_INFO_COUNT = 27;
extern const DayStates DayInfo[DAY_INFO_COUNT];

// The DayInfo index of column k's states, judged from columns k and k + 1 (k in 0..30).
int16_t GETDAYINFO(int16_t k, const int16_t samples[CURVE_ROWS][CURVE_COLUMNS]);
