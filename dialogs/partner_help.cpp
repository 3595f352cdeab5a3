/*
 * Shows one fixed string in a text dialog. The block opened at WM_INITDIALOG is kept in a
 * file-wide variable between messages, and TextDialogMessage paints it and frees it on OK.
 */
#include "dialogs/partner_help.h"

#include "dialogs/korean_text.h"
#include "gdi.h"

namespace {

constexpr UINT PARTNER_HELP_TEXT = 200;

TextBlock help;

} // namespace

BOOL CALLBACK PARTHELPDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetWindowText(dialog, "Partner's Help");
        help = OpenTextBlock(dialog, PARTNER_HELP_TEXT);
        return TRUE;
    default: // the paint and the OK of every text dialog
        return TextDialogMessage(dialog, message, wParam, help, RGB(255, 0, 255));
    }
}
