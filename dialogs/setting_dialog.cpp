/*
 * Moves the display settings between global variables and a dialog. InitSettings fills the
 * controls and remembers the three backgrounds; on OK, ReadSettings overwrites the globals and
 * ApplyBackgrounds compares them with the remembered values to decide which brushes to renew. The
 * font is loaded after that, and the dialog closes with 1.
 */
#include "dialogs/setting_dialog.h"

#include "dialogs/choice_lists.h"
#include "gdi.h"
#include "state/globals.h"
#include "state/hangul_font.h"
#include "state/name_tables.h"
#include "state/objects.h"
#include "state/repaint.h"

namespace {

constexpr int16_t ID_BLACK = 6050;
constexpr int16_t ID_WHITE = 6051;
constexpr int16_t ID_FRAME_COLOUR = 6060;
constexpr int16_t ID_STATE_COLOUR = 6064;
constexpr int16_t ID_USE_HANGUL = 6065;
constexpr int16_t ID_HANGUL_SET = 5027;
constexpr int16_t ID_DISPLAY_DATE = 6061;
constexpr int16_t ID_SAVE = 6062;

constexpr LPCSTR HANGUL_SETS[] = {"Myungjo", "Gothic", "Saemul"};

struct Backgrounds {
    int16_t screen, frame, panel;
};
// Held between messages because ReadSettings overwrites the globals, after which the old values
// could not be compared.
Backgrounds opened{}; // as at the dialog's opening

void Check(HWND dialog, int16_t id, int16_t on) {
    SendDlgItemMessage(dialog, id, BM_SETCHECK, on ? 1 : 0, 0);
}

// Reduces the button's state to 0 or 1, the form in which the settings are stored.
int16_t Checked(HWND dialog, int16_t id) {
    return SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0) ? 1 : 0;
}

BOOL InitSettings(HWND dialog) {
    // Black and white are alternatives for one setting, so only the matching button is checked
    // here and only the white one is read back.
    Check(dialog, BiobkColor ? ID_WHITE : ID_BLACK, 1);
    FillChoiceList(dialog, ID_FRAME_COLOUR, DefColor, PALETTE_SIZE, BioFrameColor);
    FillChoiceList(dialog, ID_STATE_COLOUR, DefColor, PALETTE_SIZE, BioStateColor);
    FillChoiceList(dialog, ID_HANGUL_SET, HANGUL_SETS, 3, HangulFont);
    Check(dialog, ID_DISPLAY_DATE, DisplayDate);
    Check(dialog, ID_SAVE, ChangeFlag);
    Check(dialog, ID_USE_HANGUL, UseHangul);
    opened = {BiobkColor, BioFrameColor, BioStateColor};
    return TRUE;
}

void ReadSettings(HWND dialog) {
    BiobkColor = Checked(dialog, ID_WHITE);
    DisplayDate = Checked(dialog, ID_DISPLAY_DATE);
    ChangeFlag = Checked(dialog, ID_SAVE);
    UseHangul = Checked(dialog, ID_USE_HANGUL);
    HangulFont = ChoiceOf(dialog, ID_HANGUL_SET, HangulFont);
    BioFrameColor = ChoiceOf(dialog, ID_FRAME_COLOUR, BioFrameColor);
    BioStateColor = ChoiceOf(dialog, ID_STATE_COLOUR, BioStateColor);
}

// Runs after ReadSettings. For example, if only the frame colour went from 3 to 5, BioFrame
// becomes SysBrush[5] and the screen and panel brushes are left alone.
void ApplyBackgrounds() {
    if (BiobkColor != opened.screen) SETREPAINTBK(ScreenBrush(), GW_CHILD);
    if (BioFrameColor != opened.frame) {
        BioFrame = SysBrush[BioFrameColor];
        SETREPAINTBK(BioFrame, GW_HWNDFIRST);
    }
    if (BioStateColor != opened.panel) {
        BioState = SysBrush[BioStateColor];
        SETREPAINTBKSTATE(BioState);
    }
    // On a monochrome display the system pen is renewed along with the screen background, using
    // the colour SyspenColour gives once BiobkColor is new.
    if (Monochrome && BiobkColor != opened.screen)
        ReplacePen(syspen, SyspenColour());
    REPAINTBK();
}

BOOL Accept(HWND dialog) {
    ReadSettings(dialog);
    ApplyBackgrounds();
    // Comes after ReadSettings, so that UseHangul and HangulFont already hold the new choice.
    LoadHangulFont();
    EndDialog(dialog, 1);
    return TRUE;
}

} // namespace

BOOL CALLBACK SETTINGDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        return InitSettings(dialog);
    case WM_COMMAND:
        if (wParam == IDOK) return Accept(dialog);
        // Escape arrives as IDCANCEL: the dialog has no Cancel, so it stays open.
        return FALSE;
    }
    return FALSE;
}
