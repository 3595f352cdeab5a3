/*
 * Shows one advice text for one day. ForDayInform and DayInfoNum must be set before the dialog
 * opens, because both are read only at WM_INITDIALOG; the text block loaded there serves every
 * later message.
 */
#include "dialogs/day_advice.h"

#include <cstdio>

#include "dialogs/korean_text.h"
#include "gdi.h"
#include "state/globals.h"

YMD ForDayInform{};
int16_t DayInfoNum = 0;

namespace {

constexpr UINT FIRST_ADVICE = 100;

TextBlock advice;

void SetCaption(HWND dialog) {
    char weekday[8];
    day.getWeek(ForDayInform, weekday);
    char caption[48];
    std::snprintf(caption, sizeof caption, "Date Information - %04d.%02d.%02d %s",
                  ForDayInform.year, ForDayInform.month, ForDayInform.day, weekday);
    SetWindowText(dialog, caption);
}

} // namespace

BOOL CALLBACK DAYINFORMDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetCaption(dialog);
        // DayInfoNum 26 loads string 126.
        advice = OpenTextBlock(dialog, FIRST_ADVICE + static_cast<UINT>(DayInfoNum));
        return TRUE;
    default: // the paint and the OK of every text dialog
        // Later messages go to the shared text dialog handler, with the advice in dark green.
        return TextDialogMessage(dialog, message, wParam, advice, RGB(0, 128, 0));
    }
}

void ResetDayAdvice() {
    ForDayInform = {};
    DayInfoNum = 0;
}
