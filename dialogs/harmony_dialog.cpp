/*
 * Shows three percentages computed earlier and a matching text. The text is chosen once, at
 * WM_INITDIALOG, and its index kept for each WM_PAINT, so the percentages must be ready before the
 * dialog opens.
 */
#include "dialogs/harmony_dialog.h"

#include <cstdio>

#include "dialogs/dialog_paint.h"
#include "dialogs/korean_text.h"
#include "gdi.h"
#include "hangul/harmonytexts.h"
#include "state/harmony.h"

namespace {

constexpr int16_t ID_BODY = 31001;
constexpr int16_t ID_FEELING = 31002;
constexpr int16_t ID_INTELLECT = 31003;

int16_t assessment = 0; // the HarmonyTexts entry shown

void SetPercent(HWND dialog, int16_t id, int16_t percent) {
    char text[8];
    // Eight bytes hold even the longest int16_t, "-32768%", with its terminator.
    std::snprintf(text, sizeof text, "%d%%", percent);
    SetDlgItemText(dialog, id, text);
}

} // namespace

BOOL CALLBACK PARTHARMONYDLG(HWND dialog, UINT message, WPARAM, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetPercent(dialog, ID_BODY, HmB);
        SetPercent(dialog, ID_FEELING, HmF);
        SetPercent(dialog, ID_INTELLECT, HmI);
        // Body and feeling alone choose the text; the intellect percentage is only displayed.
        assessment = ChooseHarmonyText(HmB, HmF);
        return TRUE;
    case WM_PAINT:
        // Must come first, or the background paint could erase the text just drawn.
        PaintDialogItself(dialog);
        PaintTextArea(GetDlgItem(dialog, ID_TEXT_AREA), HarmonyTexts[assessment], RGB(0, 0, 128));
        return TRUE;
    case WM_COMMAND: EndDialog(dialog, 1); return TRUE;
    }
    return FALSE;
}
