// Curve samples of the main person and the partner, and the one path by which a change of
// birthday or forecast day reaches them.
//
// Implements: Data, PData, iBody, iFeeling, iIntellect, SETBIOCURVEDATA, SETPARTNERCURVEDATA,
// SETPARTNERCURVE, SETBIODAYS, ResetCurveState.
// Leaves out: the repaint of the curve windows (REDRAWBIOCURVE, state/repaint.h) and the
// drawing itself.
//
// A sample is the pixel row in the 200-pixel curve screen: 100 on the baseline, 0 at +100 %,
// 200 at -100 %. Column k is the forecast day + (k - 5).
#pragma once

#include <cstdint>

#include "calendar/totaldays.h"
#include "calendar/ymd.h"

constexpr int CURVE_ROWS = 3; // body, feeling, intellect
constexpr int CURVE_COLUMNS = 32;

extern int16_t Data[CURVE_ROWS][CURVE_COLUMNS];
extern int16_t PData[CURVE_ROWS][CURVE_COLUMNS];
// The main person's phases of column 0.
extern int16_t iBody;
extern int16_t iFeeling;
extern int16_t iIntellect;

// Fills Data from iBody, iFeeling and iIntellect.
void SETBIOCURVEDATA();
// Fills PData from the phases of a calendar object on which calcTotalDays has run.
void SETPARTNERCURVEDATA(const TotalDays& partner);
// While a partner window is open (PartFlag 1) or the partner's own curves are shown,
// recomputes PData for the partner's birthday and PredictionDay.
void SETPARTNERCURVE();
// Sets `day`, PredictionDay, the phases, Data and (as SETPARTNERCURVE) PData; no repaint.
void SETBIODAYS(YMD birthday, YMD forecastDay);

// Zero samples and phases, as before start-up.
void ResetCurveState();
