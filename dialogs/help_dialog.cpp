/*
 * Shows one help text at a time and switches it when a page button is pressed. Opening the dialog
 * allocates one shared block and loads the first text in black. A button reloads that same block
 * and repaints at once, while painting and OK go to TextDialogMessage, which frees the block.
 */
#include "dialogs/help_dialog.h"

#include "dialogs/korean_text.h"
#include "gdi.h"

namespace {

constexpr UINT FIRST_PAGE = 1;
constexpr COLORREF FIRST_COLOUR = RGB(0, 0, 0);

struct HelpPage {
    WPARAM button;
    UINT text;
    COLORREF colour;
};
constexpr HelpPage PAGES[] = {
    {5000, 2, RGB(128, 0, 0)},   // Body
    {5001, 3, RGB(0, 128, 0)},   // Feeling
    {5002, 4, RGB(0, 0, 128)},   // Intellect
    {5026, 5, RGB(128, 0, 128)}, // Usage
};

TextBlock page;
COLORREF colour = FIRST_COLOUR;

const HelpPage* PageOf(WPARAM button) {
    for (const HelpPage& p : PAGES)
        if (p.button == button) return &p;
    return nullptr;
}

// The colour is stored as well as painted, so a later WM_PAINT redraws the same page. When the
// block is empty nothing is loaded and the area is painted blank.
void ShowPage(HWND dialog, const HelpPage& shown) {
    LoadTextBlock(page, shown.text);
    colour = shown.colour;
    PAINTBOXTEXT(GetDlgItem(dialog, ID_TEXT_AREA), page.text, colour);
}

} // namespace

BOOL CALLBACK HELPBIODLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        page = OpenTextBlock(dialog, FIRST_PAGE);
        colour = FIRST_COLOUR;
        return TRUE;
    case WM_COMMAND:
        if (const HelpPage* chosen = PageOf(wParam)) {
            ShowPage(dialog, *chosen);
            return TRUE;
        }
        break;
    }
    // The paint and the OK of every text dialog.
    return TextDialogMessage(dialog, message, wParam, page, colour);
}
