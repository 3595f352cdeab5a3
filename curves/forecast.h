// Changing the forecast day from the curve windows and the toolbox.
//
// Implements: SHOWNEWFORECAST, FORECASTTODAY, STEPFORECASTDAY.
// Leaves out: the date dialogs, which set the day themselves through SETBIODAYS.
#pragma once

#include <cstdint>

#include "calendar/ymd.h"

// Recomputes everything for BirthDay and forecastDay and repaints every window; the
// markers keep their x.
void SHOWNEWFORECAST(YMD forecastDay);
// The system date becomes the forecast day.
void FORECASTTODAY();
// Moves the forecast day by step days, kept in the years 1800..3000 and not before the
// birthday.
void STEPFORECASTDAY(int16_t step);
