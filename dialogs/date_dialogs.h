// The three date dialogs: "NewPrediction" (the forecast day), "BirthdayDlg" (the main
// birthday, with the stored list and the way into the lunar dialog) and "Lunar" (a lunar
// birthday converted to the solar calendar), with the date-box helpers they share.
//
// Implements: GETYEAR, SETYEAR, SETBOXFOCUS, NEWDLG, BIRTHDAYDLG, LUNARDLG, LBirthDay,
// LtoSBirthDay, ResetDateDialogs.
// Leaves out: the spin's step rules and the wrong-field rule (date_boxes.h).
#pragma once

#include "calendar/ymd.h"
#include "user.h"

extern YMD LBirthDay;    // the lunar birthday as last typed, for this run only
extern YMD LtoSBirthDay; // its solar date

// The three boxes as signed numbers; text that is not a number reads as 0.
void GETYEAR(HWND dialog, YMD* date);
void SETYEAR(HWND dialog, const YMD* date);
// Selects the whole text of box id and gives it the focus.
void SETBOXFOCUS(HWND dialog, int16_t id);

BOOL CALLBACK NEWDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CALLBACK BIRTHDAYDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CALLBACK LUNARDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The dialogs' memories (current fields, the lunar birthday) as before the first opening.
void ResetDateDialogs();
