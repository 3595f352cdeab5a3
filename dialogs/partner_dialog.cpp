/*
 * Edits the partner's birthday, the compared curve, the curve's colour and whether the partner is
 * shown. InitPartner copies the stored values into the controls, and AcceptPartner copies them
 * back on OK, recomputes the partner's curve data and makes the windows. Nothing is stored before
 * the date check passes, so Cancel or a refused date leaves the record as it was.
 */
#include "dialogs/partner_dialog.h"

#include "dialogs/choice_lists.h"
#include "dialogs/date_boxes.h"
#include "dialogs/date_dialogs.h"
#include "dialogs/partner_help.h"
#include "state/curve_data.h"
#include "state/curve_windows.h"
#include "state/dialog_box.h"
#include "state/globals.h"
#include "state/name_tables.h"
#include "state/objects.h"
#include "state/repaint.h"

namespace {

constexpr int16_t ID_COMPARED = 5040;
constexpr int16_t ID_COLOUR = 5041;
constexpr int16_t ID_SHOW_PARTNER = 5042;
constexpr WORD ID_HELP = 10000;

// The position in this list is the value kept in part.curve and later used as a bit number, so the
// order matters.
constexpr LPCSTR CURVE_NAMES[] = {" body", " feeling", " intellect"};
constexpr WORD KIND_PARTNER_CURVES = KIND_ALL | KIND_PARTNERDATA;

BOOL InitPartner(HWND dialog) {
    SETYEAR(dialog, &part.birthday);
    FillChoiceList(dialog, ID_COMPARED, CURVE_NAMES, 3, part.curve);
    FillChoiceList(dialog, ID_COLOUR, DefColor, PALETTE_SIZE, static_cast<int16_t>(part.color));
    SendDlgItemMessage(dialog, ID_SHOW_PARTNER, BM_SETCHECK, ShowPart ? 1 : 0, 0);
    return TRUE;
}

// The partner record takes the typed birthday only once it is a date, so a refused one
// never outlives the dialog.
BOOL AcceptPartner(HWND dialog) {
    YMD birthday;
    GETYEAR(dialog, &birthday);
    // A refused date beeps, moves the focus to a date box and returns with the dialog still open.
    if (!day.checkLogicDay(birthday)) {
        MessageBeep(MB_ICONHAND);
        SETBOXFOCUS(dialog, SETSELBOX(birthday, 1800, 3000, IDC_YEAR));
        return FALSE;
    }
    part.birthday = birthday;
    part.curve = ChoiceOf(dialog, ID_COMPARED, part.curve);
    part.color = ChoiceOf(dialog, ID_COLOUR, static_cast<int16_t>(part.color));
    ShowPart = SendDlgItemMessage(dialog, ID_SHOW_PARTNER, BM_GETCHECK, 0, 0) ? 1 : 0;
    TotalDays partner;
    partner.calcTotalDays(part.birthday, PredictionDay);
    // The data and the pen are renewed before the windows are made and redrawn, so that the
    // drawing finds the new partner and colour.
    SETPARTNERCURVEDATA(partner);
    ReplacePen(Ppen, GETCOLORNUM(static_cast<int16_t>(part.color)));
    if (ShowPart) MAKEBIOWINDOW("Partner-Curve", KIND_PARTNER_CURVES);
    // The list position becomes a single bit: 0 gives 1, 1 gives 2, and 2 (" intellect") gives 4,
    // each joined with KIND_PARTNER.
    MAKEBIOWINDOW("partner", static_cast<WORD>((1 << part.curve) | KIND_PARTNER));
    REDRAWBIOCURVE();
    EndDialog(dialog, 1);
    return TRUE;
}

void OpenPartnerHelp(HWND dialog) {
    // The help is a Hangul text, so without UseHangulFlag NOTOPENWINDOW is called instead of
    // opening the dialog.
    if (UseHangulFlag)
        OPENDIALOGBOX(PARTHELPDLG, "DayInform", dialog);
    else
        NOTOPENWINDOW(dialog);
}

} // namespace

BOOL CALLBACK PARTNERDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        return InitPartner(dialog);
    case WM_COMMAND:
        switch (wParam) {
        case IDOK:
            return AcceptPartner(dialog);
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        case ID_HELP:
            OpenPartnerHelp(dialog);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
