// The stored birthday list: up to ten dates, the most recently stored first, the rest by
// use count; persisted as the "Users" value of the settings file.
//
// Implements: BIRTH, BirthNum, READUSERBIRTHDAY, FormatUserBirthday (the text that
// WRITEUSERBIRTHDAY writes), STOREBIRTHBOX, SORTBIRTHDAY, ResetBirthdayList.
// Leaves out: the list boxes (SETBIRTHBOX, GETBIRTHDAY, CLEARBIRTHDAY) and the profile call.
#pragma once

#include <cstdint>

#include "calendar/ymd.h"
#include "wintypes.h"

struct BIRTHINFO {
    int16_t count; // how often the date was stored
    int16_t year;
    uint8_t month;
    uint8_t day;
};

constexpr int BIRTH_MAX = 10;
extern BIRTHINFO BIRTH[BIRTH_MAX];
extern int16_t BirthNum; // index of the last used entry; -1 when empty

// Ten entries of up to eight hex digits, nine commas and the terminating zero.
constexpr int USERS_TEXT_SIZE = BIRTH_MAX * 9;

// Fills the list from a "Users" value: comma-separated hexadecimal numbers
// year * 65536 + month * 256 + day, each read with count 1. Items that are not such a
// number, or not a valid date, are skipped; at most the first ten dates are kept.
void READUSERBIRTHDAY(LPCSTR text);
// Writes the list in its "Users" form ("%lX" per entry, joined by commas).
LPSTR FormatUserBirthday(char (&buffer)[USERS_TEXT_SIZE]);
// Counts a date into the list; it becomes entry 0.
void STOREBIRTHBOX(YMD date);
// Orders entries first .. BirthNum by count, highest first, keeping equal counts in order.
void SORTBIRTHDAY(int16_t first);

// Empty list, as before the settings are read.
void ResetBirthdayList();
