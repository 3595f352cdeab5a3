// YMD: the date record shared by the whole program.
//
// Implements: YMD and its field-wise equality.
// Leaves out: validation, which is TotalDays::checkLogicDay.
//
// A plain record of three signed 16-bit fields; it enforces nothing itself, so typed input
// is stored as typed and checked with TotalDays::checkLogicDay. It carries lunar dates too,
// beside a separate leap-month flag.
#pragma once

#include <cstdint>

struct YMD {
    int16_t year;
    int16_t month;
    int16_t day;

    friend bool operator==(const YMD&, const YMD&) = default;
};
static_assert(sizeof(YMD) == 6);
