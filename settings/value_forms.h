// The value forms of the settings file: comma-separated lists scanned the way the C scan
// conversions do, and the print formats the file is written with.
//
// Implements: ScanShorts ("%u"/"%d" lists into 16-bit fields), ScanColors ("%lx" lists),
// ScanSteps (day counts), ScanDoubles ("%lf" lists), and the Format* writers of each form.
// Leaves out: the profile calls; see settings_file.h.
#pragma once

#include <cstdint>

#include "calendar/ymd.h"
#include "wintypes.h"

// Every value is read into and written from a buffer of this size; longer ones are cut.
constexpr int PROFILE_VALUE_SIZE = 80;
using ProfileText = char[PROFILE_VALUE_SIZE];

// Scan up to count comma-separated numbers; a field after the first item that does not
// match keeps its value. Return the number of fields filled. 16-bit fields keep the low
// 16 bits of the number, as a 16-bit program's "%u" and "%d" do.
int16_t ScanShorts(LPCSTR text, int16_t* fields, int16_t count);
int16_t ScanDoubles(LPCSTR text, double* fields, int16_t count);

// Scan up to count comma-separated numbers, each field on its own: one that is no number
// or out of range keeps its entry while the others are still read. Return the number of
// entries replaced. Colours are hexadecimal 0x00BBGGRR values up to 0xFFFFFF; steps are
// decimal day counts from 0 to the largest 16-bit step.
int16_t ScanColors(LPCSTR text, COLORREF* fields, int16_t count);
int16_t ScanSteps(LPCSTR text, int16_t* fields, int16_t count);

void FormatUnsigned(int16_t value, ProfileText& text);                       // "%u"
void FormatSigned(int16_t value, ProfileText& text);                         // "%d"
void FormatShorts(const int16_t* values, int16_t count, ProfileText& text);  // "%d,%d"
void FormatDate(YMD date, ProfileText& text);                                // "%04u,%02u,%02u"
void FormatColors(const COLORREF* colors, int16_t count, ProfileText& text); // "%06lX,..."
void FormatDoubles(const double* values, int16_t count, int16_t decimals, ProfileText& text);
