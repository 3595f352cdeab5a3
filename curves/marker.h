// The day marker shared by a curve window's two panes: which day it stands on, where a click
// snaps it, how a drag step moves it, and the caption that names its day.
//
// Implements: MarkerOffset, SnapToDay, MarkerDate, SetCaptionDate, ClickToDay,
// DragMarkStep, MoveScreenMark, Dragging, LastCursorX, ResetMarkerState.
// Leaves out: the pane procedures that call these.
#pragma once

#include <cstdint>

#include "calendar/ymd.h"
#include "wintypes.h"

extern int16_t Dragging;    // 1 from the press on a marker button until its release
extern int16_t LastCursorX; // screen x of the last drag step

// Days from the forecast day to the day under a marker at x (integer division toward zero).
int16_t MarkerOffset(int16_t markX);
// The day column nearest x (x = 13 * k - 1), or -1 outside the click range 7..396.
int16_t SnapToDay(int16_t x);
// The date under a marker at x.
YMD MarkerDate(int16_t markX);

// Sets the curve window's title to its name, followed by the date under its marker when
// DisplayDate is 1.
void SetCaptionDate(HWND curveWindow);
// A left click on the panel at x: the marker button and the screen's line snap to the
// nearest day; outside the click range nothing happens.
void ClickToDay(HWND panel, int16_t x);
// One step of a marker drag: follows the cursor between panel x 10 and 390 on the track's
// row, keeping the cursor confined to that row.
void DragMarkStep(HWND panel, HWND button);
// The curve screen's part of a marker move: the old line goes at once, the new one is drawn
// by the next paint.
void MoveScreenMark(HWND screen, int16_t oldX, int16_t newX);

void ResetMarkerState();
