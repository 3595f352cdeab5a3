/*
 * Fills a dialog with three dates, a day count and three percentages, and draws the percentages as
 * bars. The texts are set once at opening, after GETHARMONY has run, while the bars are redrawn
 * from the same globals on each WM_PAINT. OK closes with 1; another button leads to the harmony
 * dialog, whose template HarmonyDialogName picks by screen size.
 */
#include "dialogs/information.h"

#include <cstdio>

#include "dialogs/dialog_paint.h"
#include "dialogs/harmony_dialog.h"
#include "dialogs/percent_bar.h"
#include "state/dialog_box.h"
#include "state/globals.h"
#include "state/harmony.h"

namespace {

constexpr int16_t ID_BIRTHDAY = 31000;
constexpr int16_t ID_FORECAST_DAY = 31001;
constexpr int16_t ID_DAYS_LIVED = 31002;
constexpr int16_t ID_PARTNER_BIRTHDAY = 31009;
constexpr int16_t ID_IF_LOVER = 10007;

// Each bar, its percentage text, its palette brush and its percentage.
struct HarmonyBar {
    int16_t bar;
    int16_t text;
    int16_t brush;
    // A pointer rather than a value, so the constant table yields the figure current at the moment
    // of use.
    const int16_t* percent;
};
constexpr HarmonyBar BARS[] = {
    {31003, 31004, 12, &HmB}, // light red
    {31005, 31006, 2, &HmF},  // green
    {31007, 31008, 9, &HmI},  // light blue
};

void SetDate(HWND dialog, int16_t id, YMD date) {
    // The longest case is three fields of six characters, such as -32768, and two separators of
    // two: 22 characters and the terminator make 23.
    char text[24]; // room for any 16-bit fields
    std::snprintf(text, sizeof text, "%04d. %02d. %02d", date.year, date.month, date.day);
    SetDlgItemText(dialog, id, text);
}

BOOL InitInformation(HWND dialog) {
    SetDate(dialog, ID_BIRTHDAY, BirthDay);
    SetDate(dialog, ID_FORECAST_DAY, PredictionDay);
    SetDate(dialog, ID_PARTNER_BIRTHDAY, part.birthday);
    char text[16];
    std::snprintf(text, sizeof text, "%ld",
                  static_cast<long>(TotalDays().calcTotalDays(BirthDay, PredictionDay)));
    SetDlgItemText(dialog, ID_DAYS_LIVED, text);
    // Must stay ahead of the loop, which reads HmB, HmF and HmI through BARS.
    GETHARMONY();
    for (const HarmonyBar& b : BARS) {
        std::snprintf(text, sizeof text, "%d%%", *b.percent);
        SetDlgItemText(dialog, b.text, text);
    }
    return TRUE;
}

void OpenHarmony(HWND dialog) {
    if (UseHangulFlag)
        OPENDIALOGBOX(PARTHARMONYDLG, HarmonyDialogName(), dialog);
    else
        NOTOPENWINDOW(dialog);
}

} // namespace

LPCSTR HarmonyDialogName() {
    // Both limits must hold: 800 x 600 gives "Harmony", while 1024 x 480 fails on height and gives
    // "Harmony2".
    const bool large = GetSystemMetrics(SM_CXSCREEN) >= 720 && GetSystemMetrics(SM_CYSCREEN) >= 560;
    return large ? "Harmony" : "Harmony2";
}

BOOL CALLBACK INFORMDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return InitInformation(dialog);
    case WM_PAINT:
        PaintDialogItself(dialog);
        for (const HarmonyBar& b : BARS)
            FILLPERCENTBOX(dialog, b.bar, b.brush, *b.percent);
        return TRUE;
    case WM_COMMAND:
        if (wParam == IDOK) {
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (wParam == ID_IF_LOVER) {
            OpenHarmony(dialog);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
