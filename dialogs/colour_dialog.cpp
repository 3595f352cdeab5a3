/*
 * Edits three global curve colours in place, one at a time. A radio button picks the rhythm, Edit
 * loads its colour into the bars and labels, and each scroll message writes the new colour
 * straight back to the global. The number labels are the working copy: the sample and the stored
 * colour are both built from them, so they must be written first. Pens and curves change only on
 * OK, while Cancel restores the colours saved at opening.
 */
#include "dialogs/colour_dialog.h"

#include "dialogs/colour_scroll.h"
#include "gdi.h"
#include "state/globals.h"
#include "state/objects.h"
#include "state/repaint.h"

namespace {

constexpr WORD ID_BODY = 5000;
constexpr WORD ID_FEELING = 5001;
constexpr WORD ID_INTELLECT = 5002;
constexpr int16_t ID_RED_BAR = 5010;
constexpr int16_t ID_GREEN_BAR = 5011;
constexpr int16_t ID_BLUE_BAR = 5012;
constexpr int16_t ID_RED_VALUE = 31000;
constexpr int16_t ID_GREEN_VALUE = 31001;
constexpr int16_t ID_BLUE_VALUE = 31002;
constexpr int16_t ID_SAMPLE = 5020;
constexpr WORD ID_DEFAULT = 10001;
// 31000 - 5010 = 25990, the distance from each bar to its label: green bar 5011 + 25990 = 31001.
// The two id runs must keep the same order.
constexpr int16_t BAR_TO_VALUE = ID_RED_VALUE - ID_RED_BAR;

constexpr COLORREF DEFAULT_BODY = RGB(255, 0, 0);
constexpr COLORREF DEFAULT_FEELING = RGB(0, 128, 0);
constexpr COLORREF DEFAULT_INTELLECT = RGB(0, 0, 255);

// Light red, light green and light blue shafts.
constexpr int BAR_BRUSH[3] = {12, 10, 9};

// Set at every opening: the rhythm under edit and the colours Cancel puts back.
WORD editing = ID_BODY;
COLORREF opened[3] = {};

// Returns a reference, so callers can also assign through it. An id other than feeling or
// intellect selects the body colour.
COLORREF& ColourOf(WORD rhythm) {
    if (rhythm == ID_FEELING) return FeelingColor;
    if (rhythm == ID_INTELLECT) return IntellectColor;
    return BodyColor;
}

int16_t Value(HWND dialog, int16_t label) {
    return static_cast<int16_t>(GetDlgItemInt(dialog, label, nullptr, FALSE));
}

COLORREF ShownColour(HWND dialog) {
    return RGB(Value(dialog, ID_RED_VALUE), Value(dialog, ID_GREEN_VALUE),
               Value(dialog, ID_BLUE_VALUE));
}

void Edit(HWND dialog, WORD rhythm) {
    editing = rhythm;
    CheckRadioButton(dialog, ID_BODY, ID_INTELLECT, rhythm);
    // Loads the labels before the sample is invalidated, because DrawSample takes its colour from
    // them.
    SETSCROLLCOLOR(dialog, ColourOf(rhythm));
    DISPLAYSAMPLECOLOR(dialog);
}

BOOL InitColours(HWND dialog) {
    opened[0] = BodyColor;
    opened[1] = FeelingColor;
    opened[2] = IntellectColor;
    Edit(dialog, ID_BODY);
    return TRUE;
}

BOOL DrawSample(HWND dialog, const DRAWITEMSTRUCT& item) {
    RECT area;
    GetClientRect(item.hwndItem, &area);
    HBRUSH brush = CreateSolidBrush(ShownColour(dialog));
    HGDIOBJ old = SelectObject(item.hDC, brush);
    Rectangle(item.hDC, area.left, area.top, area.right, area.bottom);
    // The old brush goes back first: GDI must not delete a brush that is still selected into a
    // device context.
    SelectObject(item.hDC, old);
    DeleteObject(brush);
    return TRUE;
}

// Each bar's shaft in its own colour, the pattern aligned to the dialog.
BOOL ColourBar(HWND dialog, HDC dc, HWND bar) {
    SetBkColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWFRAME));
    // Bar 5011 gives index 1, so BAR_BRUSH[1] = 10 and SysBrush[10]. The table has entries only
    // for ids 5010 to 5012.
    HBRUSH brush = SysBrush[BAR_BRUSH[GetDlgCtrlID(bar) - ID_RED_BAR]];
    // A brush takes up a new origin only when it is realized again, so it is reset before
    // SetBrushOrg and the next selection.
    UnrealizeObject(brush);
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    SetBrushOrg(dc, origin.x, origin.y);
    // For WM_CTLCOLOR the dialog procedure's result is itself the brush handle. The brush belongs
    // to the shared SysBrush table and is not deleted here.
    return static_cast<BOOL>(brush);
}

void Defaults(HWND dialog) {
    BodyColor = DEFAULT_BODY;
    FeelingColor = DEFAULT_FEELING;
    IntellectColor = DEFAULT_INTELLECT;
    // Comes after the assignments, since it reloads bars, labels and sample from the body colour.
    Edit(dialog, ID_BODY);
}

void Accept(HWND dialog) {
    // The pens are replaced before the redraw, so that the curves are drawn with the new colours.
    ReplacePen(Bpen, BodyColor);
    ReplacePen(Fpen, FeelingColor);
    ReplacePen(Ipen, IntellectColor);
    REDRAWBIOCURVE();
    EndDialog(dialog, 1);
}

// Restoring the three colours is enough, because the pens are replaced only in Accept.
void Cancel(HWND dialog) {
    BodyColor = opened[0];
    FeelingColor = opened[1];
    IntellectColor = opened[2];
    EndDialog(dialog, 1);
}

BOOL Command(HWND dialog, WPARAM id) {
    switch (id) {
    case ID_BODY:
    case ID_FEELING:
    case ID_INTELLECT:
        Edit(dialog, static_cast<WORD>(id));
        return TRUE;
    case ID_DEFAULT:
        Defaults(dialog);
        return TRUE;
    case IDOK:
        Accept(dialog);
        return TRUE;
    case IDCANCEL:
        Cancel(dialog);
        return TRUE;
    }
    return FALSE;
}

} // namespace

void SETSCROLLBAR(HWND dialog, int16_t scrollBar, int16_t label, int16_t value) {
    HWND bar = GetDlgItem(dialog, scrollBar);
    SetScrollRange(bar, SB_CTL, 0, COLOUR_MAX, FALSE);
    SetScrollPos(bar, SB_CTL, value, TRUE);
    SetDlgItemInt(dialog, label, static_cast<UINT>(value), FALSE);
}

void SETSCROLLCOLOR(HWND dialog, COLORREF colour) {
    SETSCROLLBAR(dialog, ID_RED_BAR, ID_RED_VALUE, GetRValue(colour));
    SETSCROLLBAR(dialog, ID_GREEN_BAR, ID_GREEN_VALUE, GetGValue(colour));
    SETSCROLLBAR(dialog, ID_BLUE_BAR, ID_BLUE_VALUE, GetBValue(colour));
}

void SETMSGSCROLL(HWND dialog, WORD code, HWND scrollBar, int16_t thumb, WORD rhythm) {
    int16_t position = ScrolledPosition(code, GetScrollPos(scrollBar, SB_CTL), thumb);
    // A negative position means the code moves nothing, such as SB_ENDSCROLL at the end of a drag.
    if (position < 0) return;
    SetScrollPos(scrollBar, SB_CTL, position, TRUE);
    SetDlgItemInt(dialog, static_cast<int16_t>(GetDlgCtrlID(scrollBar) + BAR_TO_VALUE),
                  static_cast<UINT>(position), FALSE);
    // Reads all three labels back, so the label of the moved bar must already hold the new
    // position. With red going from 250 a page down, label 31000 shows 255 and the other two parts
    // stay as they were.
    ColourOf(rhythm) = ShownColour(dialog);
    DISPLAYSAMPLECOLOR(dialog);
}

void DISPLAYSAMPLECOLOR(HWND dialog) {
    HWND sample = GetDlgItem(dialog, ID_SAMPLE);
    RECT area;
    GetClientRect(sample, &area);
    // Only marks the sample as stale; the drawing happens in DrawSample when WM_DRAWITEM arrives.
    InvalidateRect(sample, &area, TRUE);
}

BOOL CALLBACK COLORCTRLDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return InitColours(dialog);
    case WM_COMMAND:
        return Command(dialog, wParam);
    case WM_HSCROLL:
        // The high word of lParam is the scroll bar's handle, the low word the thumb position,
        // which matters only for the thumb codes.
        SETMSGSCROLL(dialog, static_cast<WORD>(wParam), static_cast<HWND>(HIWORD(lParam)),
                     static_cast<int16_t>(LOWORD(lParam)), editing);
        return TRUE;
    case WM_DRAWITEM:
        return DrawSample(dialog, *FarToPtr<DRAWITEMSTRUCT>(static_cast<DWORD>(lParam)));
    case WM_CTLCOLOR:
        // The high word is the kind of control, the low word its handle. FALSE leaves other
        // controls their default colours.
        if (HIWORD(lParam) != CTLCOLOR_SCROLLBAR) return FALSE;
        return ColourBar(dialog, static_cast<HDC>(wParam), static_cast<HWND>(LOWORD(lParam)));
    }
    return FALSE;
}
