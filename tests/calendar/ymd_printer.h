// Lets test failures show a YMD as a date rather than as bytes.
#pragma once

#include <ostream>

#include "calendar/ymd.h"

inline void PrintTo(const YMD& date, std::ostream* out) {
    *out << date.year << "-" << date.month << "-" << date.day;
}
