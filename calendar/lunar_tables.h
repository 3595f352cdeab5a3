// The lunar calendar's irregular parts for the years 1900 .. 2000.
//
// Implements: lDs, dM and the decoding of a dM entry (LeapEntryYear, LeapEntryMonth,
// LeapEntryLength).
// Leaves out: years outside 1900 .. 2000.
//
// lDs: one word per year (index year - 1900); bit 11 is month 1 down to bit 0 for month 12,
// a set bit meaning 30 days, a clear one 29. The leap month is not in it.
// dM: one word per year with a leap month, ascending: bits 0..6 year - 1900, bits 7..10 the
// regular month it follows, bits 11..15 its length.
#pragma once

#include "wintypes.h"

constexpr int LUNAR_FIRST_YEAR = 1900;
constexpr int LUNAR_LAST_YEAR = 2000;
constexpr int LUNAR_YEARS = LUNAR_LAST_YEAR - LUNAR_FIRST_YEAR + 1;
constexpr int LEAP_YEARS = 37;

extern const WORD lDs[LUNAR_YEARS];
extern const WORD dM[LEAP_YEARS];

constexpr int LeapEntryYear(WORD entry) {
    return LUNAR_FIRST_YEAR + (entry & 0x7F);
}
constexpr int LeapEntryMonth(WORD entry) {
    return (entry >> 7) & 0x0F;
}
constexpr int LeapEntryLength(WORD entry) {
    return entry >> 11;
}
