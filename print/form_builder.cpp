/*
 * Copies the print layout settings into the controls of two dialogs and back again on OK; the
 * settings themselves are program-wide variables. The form builder shares one font list among
 * three kinds of text and parks each kind's choice in facePositions until OK writes the names. The
 * detail dialog moves its numbers through two field tables that serve both directions. There
 * Default and Save change the variables at once, before OK, so Cancel does not take those changes
 * back.
 */
#include "print/form_builder.h"

#include <cstdio>
#include <cstring>

#include "print/chart_state.h"
#include "print/layout.h"
#include "print/print_job.h"
#include "settings/printer_layout.h"
#include "settings/profile.h"
#include "state/dialog_box.h"

namespace {

// Form builder.
constexpr int ID_PAGE_WIDTH = 31000;
constexpr int ID_PAGE_HEIGHT = 31001;
constexpr int ID_BOX_WIDTH = 30000;
constexpr int ID_BOX_HEIGHT = 30001;
constexpr int ID_CURVE_WIDTH = 30002;
constexpr int ID_SHOW_DANGER = 7000;
constexpr int ID_TITLE_KIND = 7001; // then small, normal
constexpr int ID_NORMAL_KIND = 7003;
constexpr int ID_FONT_LIST = 7004;
constexpr int ID_DETAIL = 5025;

// Detail settings.
constexpr int ID_NO_LINES = 7006; // then 5 days, every day
constexpr int ID_DOTTED = 7009;   // then solid
constexpr int ID_LEFT_X = 30016;
constexpr int ID_SAVE = 10006;
constexpr int ID_DEFAULT = 10001;

// While the form builder is open: the kind whose face the list shows, and each kind's
// face as a list position (-1: not in the list).
int16_t activeKind = ID_TITLE_KIND;
// Indexed by kind minus ID_TITLE_KIND, so 7001, 7002 and 7003 give 0, 1 and 2, the same order as
// FACES.
int16_t facePositions[3];

// These point at the settings themselves, not at copies: AcceptFormBuilder writes the chosen names
// through them, so each needs room for FACE_NAME_SIZE bytes.
char* const FACES[3] = {TextBio, TextSmall, TextNormal};

BOOL InitFormBuilder(HWND dialog) {
    // Page width and height are only shown; AcceptFormBuilder does not read them back.
    SetDlgItemInt(dialog, ID_PAGE_WIDTH, static_cast<UINT>(PtCX), TRUE);
    SetDlgItemInt(dialog, ID_PAGE_HEIGHT, static_cast<UINT>(PtCY), TRUE);
    SetDlgItemInt(dialog, ID_BOX_WIDTH, static_cast<UINT>(PcWidth), TRUE);
    SetDlgItemInt(dialog, ID_BOX_HEIGHT, static_cast<UINT>(PcHeight), TRUE);
    SetDlgItemInt(dialog, ID_CURVE_WIDTH, static_cast<UINT>(PtLines), TRUE);
    CheckRadioButton(dialog, ID_TITLE_KIND, ID_NORMAL_KIND, ID_TITLE_KIND);
    SendDlgItemMessage(dialog, ID_SHOW_DANGER, BM_SETCHECK, ShowDanger != 0, 0);
    // Names go in by slot order, so in an unsorted combo box slot 3 sits at position 3 and a slot
    // number can serve as a list selection.
    for (int slot = 0; slot < FontList.count; ++slot)
        SendDlgItemMessage(dialog, ID_FONT_LIST, CB_ADDSTRING, 0,
                           static_cast<LPARAM>(PtrToFar(FontList.names[slot])));
    GETTEXTHEIGHT(dialog);
    SendDlgItemMessage(dialog, ID_FONT_LIST, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                       static_cast<LPARAM>(PtrToFar(TextBio)));
    for (int kind = 0; kind < 3; ++kind)
        facePositions[kind] = GETFONTNUMBER(FACES[kind]);
    activeKind = ID_TITLE_KIND;
    return TRUE;
}

// The list shows the clicked kind's face; the face chosen for the kind before is kept.
void ChooseKind(HWND dialog, int16_t kind) {
    // With the title face at position 4 on show, a click on the normal kind selects
    // facePositions[2], gets 4 back and stores it in facePositions[0]. activeKind must still name
    // the old kind for that store, so it changes last.
    const int16_t shown = SETCBBOX(dialog, facePositions[kind - ID_TITLE_KIND]);
    facePositions[activeKind - ID_TITLE_KIND] = shown;
    activeKind = kind;
}

// Text that is empty or no number reads as 0, because ok is not looked at; the callers clamp the
// result, so such a field ends at its lower bound.
int16_t ReadSigned(HWND dialog, int id) {
    BOOL ok = FALSE;
    return static_cast<int16_t>(GetDlgItemInt(dialog, id, &ok, TRUE));
}

void AcceptFormBuilder(HWND dialog) {
    // ChooseKind stores a selection only when a kind is clicked, so the one on show now has to be
    // fetched first. With nothing selected the list answers -1, and the loop leaves that kind's
    // face as it was.
    facePositions[activeKind - ID_TITLE_KIND] =
        static_cast<int16_t>(SendDlgItemMessage(dialog, ID_FONT_LIST, CB_GETCURSEL, 0, 0));
    for (int kind = 0; kind < 3; ++kind)
        if (facePositions[kind] >= 0) {
            // CB_GETLBTEXT takes no buffer size, so the buffer is larger than a face name and the
            // copy below cuts to FACE_NAME_SIZE.
            char face[FACE_NAME_SIZE + 64] = {};
            SendDlgItemMessage(dialog, ID_FONT_LIST, CB_GETLBTEXT,
                               static_cast<WPARAM>(facePositions[kind]),
                               static_cast<LPARAM>(PtrToFar(face)));
            std::snprintf(FACES[kind], FACE_NAME_SIZE, "%s", face);
        }
    ShowDanger = SendDlgItemMessage(dialog, ID_SHOW_DANGER, BM_GETCHECK, 0, 0) ? 1 : 0;
    // Input out of range moves to the nearer bound instead of being refused: a width of 120
    // becomes 96, a height of 5 becomes 8.
    PcWidth = CHECKLOGICNUM(ReadSigned(dialog, ID_BOX_WIDTH), 30, 96);
    PcHeight = CHECKLOGICNUM(ReadSigned(dialog, ID_BOX_HEIGHT), 8, 75);
    PtLines = CHECKLOGICNUM(ReadSigned(dialog, ID_CURVE_WIDTH), 1, 3);
    // Follows the stores above, as the box geometry depends on the two percentages.
    GETPRTVALUE();
    GETTEXTHEIGHT(dialog);
    EndDialog(dialog, 1);
}

// ---- Detail settings ----

struct RealField {
    int id;
    double* value;
    int digits; // significant digits shown
};
// Numbers 30000 to 30002 also name form builder controls; they do not clash because each lookup
// goes through its own dialog window. A new row is picked up by the loops in SETDETAILSET and
// GETDETAILSET, but its default needs a line in SETDEFAULTSET.
const RealField REAL_FIELDS[] = {
    {30000, &FontHeight1, 8}, {30001, &FontHeight2, 5}, {30002, &FontHeight3, 5},
    {30003, &FontSize1, 5},   {30004, &FontSize2, 5},   {30005, &FontSize3, 5},
    {30007, &BioBoxPos, 5},   {30011, &TextGap1, 5},    {30012, &TextGap2, 5},
    {30013, &TextGap3, 5},    {30014, &TextGap4, 5},    {30015, &TextGap5, 5},
};
struct IntegerField {
    int id;
    int16_t* value;
};
const IntegerField INTEGER_FIELDS[] = {
    {30006, &TitlePos}, {30008, &TextPosition}, {30009, &InfoTextPos1}, {30010, &InfoTextPos2}};

BOOL InitDetails(HWND dialog) {
    // Any line setting past the last button draws every day, any style but 0 solid.
    CheckRadioButton(dialog, ID_NO_LINES, ID_NO_LINES + 2,
                     ID_NO_LINES + (ShowLine == 0   ? 0
                                    : ShowLine == 1 ? 1
                                                    : 2));
    CheckRadioButton(dialog, ID_DOTTED, ID_DOTTED + 1, ID_DOTTED + (LineStyle != 0));
    SETDETAILSET(dialog);
    SetDlgItemInt(dialog, ID_LEFT_X, static_cast<UINT>(PleftX), TRUE);
    return TRUE;
}

// With no grid button checked the setting becomes 2, and with dotted unchecked the style becomes
// 1.
void AcceptDetails(HWND dialog) {
    ShowLine = IsDlgButtonChecked(dialog, ID_NO_LINES)       ? 0
               : IsDlgButtonChecked(dialog, ID_NO_LINES + 1) ? 1
                                                             : 2;
    LineStyle = IsDlgButtonChecked(dialog, ID_DOTTED) ? 0 : 1;
    GETDETAILSET(dialog);
    BOOL ok = FALSE;
    PleftX = static_cast<int16_t>(GetDlgItemInt(dialog, ID_LEFT_X, &ok, FALSE));
    EndDialog(dialog, 1);
}

} // namespace

BOOL FORMBUILDERDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return InitFormBuilder(dialog);
    case WM_COMMAND:
        switch (wParam) {
        case ID_TITLE_KIND:
        case ID_TITLE_KIND + 1:
        case ID_NORMAL_KIND:
            // The high word of lParam is the notification code here; other notifications from
            // these buttons count as handled without switching the kind.
            if (HIWORD(lParam) == BN_CLICKED) ChooseKind(dialog, static_cast<int16_t>(wParam));
            return TRUE;
        case IDOK: AcceptFormBuilder(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case ID_DETAIL: OPENDIALOGBOX(DETAILSETDLG, "DetailSet", dialog); return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

BOOL DETAILSETDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return InitDetails(dialog);
    case WM_COMMAND:
        switch (wParam) {
        case IDOK: AcceptDetails(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case ID_DEFAULT:
            // The variables change first and the fields are then refilled from them. Grid, line
            // style and left position take no part in Default or in the reading before Save;
            // AcceptDetails alone reads those controls.
            SETDEFAULTSET();
            SETDETAILSET(dialog);
            return TRUE;
        case ID_SAVE:
            // The fields are read before saving, since SAVEDETAILSET is not given the dialog and
            // works without its text.
            GETDETAILSET(dialog);
            SAVEDETAILSET();
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

int16_t CHECKLOGICNUM(int16_t value, int16_t low, int16_t high) {
    if (value > high) return high;
    return value < low ? low : value;
}

int16_t SETCBBOX(HWND dialog, int16_t position) {
    // Read before the next call replaces it. A position of -1 clears the list's selection, and -1
    // comes back when nothing was selected.
    const auto selected =
        static_cast<int16_t>(SendDlgItemMessage(dialog, ID_FONT_LIST, CB_GETCURSEL, 0, 0));
    SendDlgItemMessage(dialog, ID_FONT_LIST, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    return selected;
}

void ADDPOINT(char* text, size_t size) {
    // The count keeps one byte for the terminator that strncat adds after the copied characters.
    if (!std::strchr(text, '.')) std::strncat(text, ".0", size - std::strlen(text) - 1);
}

void SETDETAILSET(HWND dialog) {
    for (const RealField& field : REAL_FIELDS) {
        char text[32];
        // %g drops trailing zeros and a bare point, so 2.8 gives "2.8" but 3 gives "3", which
        // ADDPOINT turns into "3.0".
        std::snprintf(text, sizeof text, "%.*g", field.digits, *field.value);
        ADDPOINT(text, sizeof text);
        SetDlgItemText(dialog, field.id, text);
    }
    for (const IntegerField& field : INTEGER_FIELDS)
        SetDlgItemInt(dialog, field.id, static_cast<UINT>(*field.value), TRUE);
}

void GETDETAILSET(HWND dialog) {
    for (const RealField& field : REAL_FIELDS) {
        char text[8];
        GetDlgItemText(dialog, field.id, text, sizeof text);
        // Text that does not start as a number leaves the value unchanged, unlike the whole-number
        // fields below, where it reads as 0.
        std::sscanf(text, "%lf", field.value);
    }
    for (const IntegerField& field : INTEGER_FIELDS) {
        BOOL ok = FALSE;
        *field.value = static_cast<int16_t>(GetDlgItemInt(dialog, field.id, &ok, FALSE));
    }
    InfoTextPos2 = DateGapDivisor(InfoTextPos2);
}

void SETDEFAULTSET() {
    const DetailValues& d = DEFAULT_DETAIL_VALUES;
    FontHeight1 = d.fontHeight[0];
    FontHeight2 = d.fontHeight[1];
    FontHeight3 = d.fontHeight[2];
    FontSize1 = d.fontSize[0];
    FontSize2 = d.fontSize[1];
    FontSize3 = d.fontSize[2];
    TitlePos = d.titlePos;
    BioBoxPos = d.bioBoxPos;
    TextPosition = d.textPosition;
    InfoTextPos1 = d.infoTextPos1;
    InfoTextPos2 = d.infoTextPos2;
    TextGap1 = d.textGap[0];
    TextGap2 = d.textGap[1];
    TextGap3 = d.textGap[2];
    TextGap4 = d.textGap[3];
    TextGap5 = d.textGap[4];
}
