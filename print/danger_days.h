// The critical days of the next weeks, as the page lists them under the box.
//
// Implements: DangerTexts (DangerBody, DangerFeeling, DangerIntellect), SETDANGERDAY on
// given curve samples.
// Leaves out: where the samples come from (the curve data of the main person).
#pragma once

#include <cstdint>

#include "calendar/ymd.h"

constexpr int SAMPLE_COLUMNS = 32; // column k is the forecast day + (k - 5)

// ": " and entries of 12 characters, "%2d. %02d(%c)   " of month, day and sign; the sizes
// hold more entries than a rhythm can cross zero in the days examined.
struct DangerTexts {
    char DangerBody[84];
    char DangerFeeling[70];
    char DangerIntellect[56];
};

// From the forecast day (column 5) to column 31, each change of sign lists both days, a day
// on the zero line alone. "-" marks a fall from positive (a sample below 100) to negative.
DangerTexts SETDANGERDAY(const int16_t (&data)[3][SAMPLE_COLUMNS], YMD predictionDay);
