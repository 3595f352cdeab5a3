// Changing the forecast day from the curve windows and the toolbox.
//
// Implements: ShowNewForecast, ForecastToday, StepForecastDay.
// Leaves out: the date dialogs, which set the day themselves through SETBIODAYS.
#pragma once

#include <cstdint>

#include "calendar/ymd.h"

// Recomputes everything for BirthDay and forecastDay and repaints every window; the
// markers keep their x.
void ShowNewForecast(YMD forecastDay);
// The system date becomes the forecast day.
void ForecastToday();
// Moves the forecast day by step days, kept in the years 1800..3000 and not before the
// birthday.
void StepForecastDay(int16_t step);
