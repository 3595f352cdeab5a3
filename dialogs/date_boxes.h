// The pure rules of the date boxes (year 30000, month 30001, day 30002 beside spin 1000):
// one spin step, and which box holds the first wrong field.
//
// Implements: INCLIMIT, DECLIMIT, SETSELBOX.
// Leaves out: GETYEAR, SETYEAR and SETBOXFOCUS, which move values in and out of the boxes.
#pragma once

#include <cstdint>

#include "calendar/ymd.h"
#include "resources/resource_ids.h"
#include "wintypes.h"

// One step up or down of a box's value. The year stops at 1800..3000 (solar) or 1900..2000
// (lunar); month and day wrap, the day at the fixed 31 (solar) or 30 (lunar). Other ids
// leave the value unchanged.
int16_t INCLIMIT(WORD field, int16_t value, int16_t solar);
int16_t DECLIMIT(WORD field, int16_t value, int16_t solar);

// The box of the first wrong field of date (year outside lowest..highest, month outside
// 1..12, day outside the solar month), or defaultId when all are right.
WORD SETSELBOX(YMD date, int16_t lowest, int16_t highest, WORD defaultId);
