// The printed chart as the program keeps it: the page values derived from the printer and
// the layout settings, the face list of the display, the critical-day texts, and the page
// drawn from them.
//
// Implements: Pspace, PboxHorz, PboxVert, PleftX, FontBioSize, FontSmallSize,
// FontNormalSize, FontList (FontIndex is its count), DangerDays (DangerBody, DangerFeeling,
// DangerIntellect), GETPRTVALUE, GETFONTNAME, ENUMFUNC, GETFONTNUMBER, GETTEXTHEIGHT,
// SETDANGERDAY, CurrentChartPage, PRINTBIOMAIN, ResetChartState.
// Leaves out: the arithmetic itself (layout.h, danger_days.h, chart_page.h).
#pragma once

#include <cstdint>

#include "print/chart_page.h"
#include "print/danger_days.h"
#include "print/layout.h"
#include "user.h"

extern double Pspace;
extern int16_t PboxHorz, PboxVert;
extern int16_t PleftX; // the detail dialog may set it until the next GETPRTVALUE
extern int16_t FontBioSize, FontSmallSize, FontNormalSize;
extern FaceList FontList;
extern DangerTexts DangerDays;

// The box from PtCX, PtCY and the box share.
void GETPRTVALUE();
// Up to 30 face names that the window's device offers.
void GETFONTNAME(HWND window);
int16_t ENUMFUNC(const LOGFONT* font, const TEXTMETRIC* metrics, int16_t type, LPSTR data);
int16_t GETFONTNUMBER(const char* face);
// The three font heights; a face missing from FontList becomes its fallback for good.
int16_t GETTEXTHEIGHT(HWND window);
// The critical-day texts from the main person's curve samples.
void SETDANGERDAY();
// What the page is drawn from: the layout settings, the page values, the dates and phases.
ChartPage CurrentChartPage();
// The whole page, with the progress sent to progressBox.
void PRINTBIOMAIN(HDC printer, HWND progressBox);

void ResetChartState();
