/*
 * Chooses and fills the box for a right press on a marker button. ShowMarkerBox reads the curve
 * window's kind and branches to the harmony text, the advice dialog or the plain date. The date
 * and the advice column both derive from the marker's stored x, while the advice dialog gets its
 * input through the globals ForDayInform and DayInfoNum.
 */
#include "curves/marker_boxes.h"

#include <cstdio>

#include "curves/curve_window.h"
#include "curves/day_info.h"
#include "curves/marker.h"
#include "dialogs/day_advice.h"
#include "state/curve_data.h"
#include "state/curve_windows.h"
#include "state/dialog_box.h"
#include "state/globals.h"
#include "state/harmony.h"
#include "state/registry.h"

namespace {

constexpr int INFORM_TEXT_SIZE = 160;

// Taking the array by reference keeps sizeof text at the full 160 characters, which bounds the
// formatting.
void HarmonyText(char (&text)[INFORM_TEXT_SIZE]) {
    const YMD& partner = part.birthday;
    std::snprintf(text, sizeof text,
                  "Your Birthday : %04d, %02d, %02d\nPartner's Birthday : %04d, %02d, %02d\n\n"
                  "Body : %3d%c,  Feeling : %3d%c,  Intellect : %3d%c",
                  BirthDay.year, BirthDay.month, BirthDay.day, partner.year, partner.month,
                  partner.day, HmB, '%', HmF, '%', HmI, '%');
}

void DateInformationText(YMD date, char (&text)[INFORM_TEXT_SIZE]) {
    char weekday[8];
    day.getWeek(date, weekday);
    std::snprintf(text, sizeof text, "Current Date : %04d. %02d. %02d  %s", date.year, date.month,
                  date.day, weekday);
}

// The all-curves windows, of the main person or of the partner, offer the advice.
bool OffersAdvice(WORD kind) { return kind == KIND_ALL || kind == (KIND_ALL | KIND_PARTNERDATA); }

void ShowAdvice(HWND panel, WORD kind, int16_t markX) {
    const int16_t offset = MarkerOffset(markX);
    ForDayInform = MarkerDate(markX);
    // Adding 5 turns the day offset back into a sample column: a marker at 64 has offset 0 and
    // column 5. The marker's range keeps the column within the 0..30 that GETDAYINFO accepts.
    DayInfoNum = GETDAYINFO(static_cast<int16_t>(offset + 5),
                            (kind & KIND_PARTNERDATA) ? PData : Data);
    OPENDIALOGBOX(DAYINFORMDLG, "DayInform", panel);
}

} // namespace

void ShowMarkerBox(HWND panel) {
    HWND curveWindow = GetParent(panel);
    char text[INFORM_TEXT_SIZE];
    if (hWndTool) EnableWindow(hWndTool, FALSE);
    const WORD kind = KindOf(curveWindow);
    // Tested as a single bit and ahead of the advice, which compares the whole kind value.
    if (kind & KIND_PARTNER) {
        // Has to run before HarmonyText, which prints HmB, HmF and HmI.
        GETHARMONY();
        HarmonyText(text);
        MessageBox(panel, text, "Harmony", MB_ICONASTERISK | MB_OK);
    } else if (UseHangulFlag && OffersAdvice(kind)) {
        ShowAdvice(panel, kind, MarkOf(curveWindow));
    } else {
        DateInformationText(MarkerDate(MarkOf(curveWindow)), text);
        MessageBox(panel, text, "Date Information", MB_ICONASTERISK | MB_OK);
    }
    if (hWndTool) EnableWindow(hWndTool, TRUE);
}
