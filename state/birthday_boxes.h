// The stored birthday list in a dialog's drop-down list box (id 2002), where item i is
// entry i of the list.
//
// Implements: SETBIRTHBOX, GETBIRTHDAY, CLEARBIRTHDAY, BirthdayText.
// Leaves out: the list itself (birthday_list.h).
#pragma once

#include "calendar/ymd.h"
#include "wintypes.h"

// "%04d. %02d. %02d", the form of the list items and of the date boxes' read-only copies.
constexpr int BIRTHDAY_TEXT_SIZE = 24; // room for any 16-bit fields
void BirthdayText(YMD date, char (&text)[BIRTHDAY_TEXT_SIZE]);

// Fills box id with the list and selects BirthDay.
void SETBIRTHBOX(HWND dialog, int16_t id);
// BirthDay := the selected entry of box 2002; unchanged without a selection.
void GETBIRTHDAY(HWND dialog);
// The list shrinks to BirthDay alone, and box 2002 shows just that.
void CLEARBIRTHDAY(HWND dialog);
