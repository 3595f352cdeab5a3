#include "curves/marker_boxes.h"

#include <cstdio>

#include "curves/curve_window.h"
#include "curves/marker.h"
#include "state/globals.h"
#include "state/harmony.h"
#include "state/registry.h"

namespace {

constexpr int INFORM_TEXT_SIZE = 160;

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

} // namespace

void ShowMarkerBox(HWND panel) {
    HWND curveWindow = GetParent(panel);
    char text[INFORM_TEXT_SIZE];
    if (hWndTool) EnableWindow(hWndTool, FALSE);
    if (KindOf(curveWindow) & KIND_PARTNER) {
        GETHARMONY();
        HarmonyText(text);
        MessageBox(panel, text, "Harmony", MB_ICONASTERISK | MB_OK);
    } else {
        DateInformationText(MarkerDate(MarkOf(curveWindow)), text);
        MessageBox(panel, text, "Date Information", MB_ICONASTERISK | MB_OK);
    }
    if (hWndTool) EnableWindow(hWndTool, TRUE);
}
