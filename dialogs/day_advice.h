// The day advice: the Korean advice for the states of the three rhythms on a day, opened by
// a right press on the marker of an all-curves window.
//
// Implements: ForDayInform, DayInfoNum, DAYINFORMDLG, ResetDayAdvice.
// Leaves out: finding the states and their index (curves/day_info.h).
#pragma once

#include <cstdint>

#include "calendar/ymd.h"
#include "user.h"

extern YMD ForDayInform;    // the day the advice is for
extern int16_t DayInfoNum;  // its advice, 0..26: string 100 + DayInfoNum

BOOL CALLBACK DAYINFORMDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

void ResetDayAdvice();
