// Program-wide state: the dates, the partner record, the calendar object
// `day`, and the flags, colours and placements that the settings file fills.
//
// Implements: BirthDay, OldBirthday, PredictionDay, PartFlag, part, day, ChangeFlag,
// NewFlag, ChangeBirthday, UseHangulFlag, UseHangul, HangulFont, ShowPart, DisplayDate, BiobkColor,
// BioFrameColor, BioStateColor, BodyColor, FeelingColor, IntellectColor, Monochrome, State,
// OrgXY, sWin, IncArrow, DecArrow, WinDir, ResetGlobals.
// Leaves out: the window handles (registry.h), the pens and brushes (objects.h).
#pragma once

#include <cstdint>

#include "calendar/totaldays.h"
#include "calendar/ymd.h"
#include "wintypes.h"

struct PARTNER {
    YMD birthday;
    int16_t curve; // compared rhythm: 0 body, 1 feeling, 2 intellect
    int32_t color; // palette index 0..15 of the partner's curve
};
static_assert(sizeof(PARTNER) == 12);

extern YMD BirthDay;
extern YMD OldBirthday; // BirthDay as read at start
extern YMD PredictionDay;
extern int16_t PartFlag; // 1 while a partner window is open
extern PARTNER part;
extern TotalDays day; // birthday = BirthDay, today = PredictionDay

extern int16_t ChangeFlag;     // 1 = save the settings at exit
extern int16_t NewFlag;        // 1 = no main birthday stored yet
extern int16_t ChangeBirthday; // 1 = the user agreed to store the changed main birthday
extern int16_t UseHangulFlag;  // font parts registered; 0 = no Korean windows
extern int16_t UseHangul;      // load the Hangul font at start
extern int16_t HangulFont;     // which Hangul face
extern int16_t ShowPart;       // also open the partner's own curves
extern int16_t DisplayDate;    // captions carry the date under the marker
extern int16_t BiobkColor;     // curve screen background: nonzero white, 0 black
extern int16_t BioFrameColor;  // palette index around the panes
extern int16_t BioStateColor;  // palette index of the status panel
extern COLORREF BodyColor;
extern COLORREF FeelingColor;
extern COLORREF IntellectColor;
extern int16_t Monochrome;
extern int16_t State;    // show command during the run, stored state code from the exit on
extern int16_t OrgXY[4]; // frame x, y, width, height at start
extern int16_t sWin[4];  // frame x, y, width, height to store at exit
extern int16_t IncArrow; // toolbox step forward, in days
extern int16_t DecArrow; // toolbox step back, in days

// The settings file's full path. Sized for the longest host path, not Windows' 128.
constexpr int WIN_DIR_SIZE = 4096 + 13;
extern char WinDir[WIN_DIR_SIZE];

// Back to the state before start-up; `day` reads the clock again.
void ResetGlobals();
