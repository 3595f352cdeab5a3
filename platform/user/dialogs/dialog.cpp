// Dialog boxes: DialogBox, DialogBoxParam, CreateDialog, CreateDialogParam, EndDialog,
// DefDlgProc, GetDialogBaseUnits and MapDialogRect.
#include "platform/user/dialogs/dialogs.h"

#include "gdi.h"
#include "platform/user/controls/controls.h"
#include "platform/user/dialogs/keyboard.h"
#include "platform/user/resources/resources.h"
#include "platform/user/session.h"
#include "platform/user/util.h"
#include "user.h"

#include <memory>
#include <unordered_map>

namespace w16::dialogs {
namespace {

// Turns compiled dialog templates into windows and runs them, modally or not. createFromTemplate
// builds the window and files a Dialog record under its handle; DefDlgProc looks the record up,
// offers the message to the program's procedure first and falls back to the default behaviour.
// EndDialog just marks the record: runModal sees the mark, hands the owner back and destroys the
// window. WM_NCDESTROY drops the record, so a handle without one is a plain window or a dialog
// that is gone.
struct Dialog {
    const res::DialogTemplate* source = nullptr;
    DLGPROC proc = nullptr;
    HFONT font = 0;         // made from the template's FONT; the dialog deletes it
    BaseUnits units;
    bool ended = false;
    int16_t result = 0;
    WORD defId = 0;
    HWND savedFocus = 0;
};

// A record keeps its address while other dialogs come and go, but destroying its own window frees
// it. That is why runModal and DefDlgProc look it up again after calling out.
std::unordered_map<HWND, std::unique_ptr<Dialog>> records;

Dialog* recordOf(HWND hwnd) {
    auto it = records.find(hwnd);
    return it == records.end() ? nullptr : it->second.get();
}

int16_t s16(int v) { return static_cast<int16_t>(v); }

BaseUnits measure(HFONT font) {
    HDC dc = GetDC(0);
    HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The low word is the width. An extent of 390 gives (390 / 26 + 1) / 2 = 8 pixels as the
    // horizontal base unit.
    int extent = LOWORD(GetTextExtent(dc, letters, 52));
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    // The font must not stay selected in the DC, or it could not be deleted later.
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    return baseUnitsOf(extent, tm.tmHeight);
}

HFONT makeFont(const res::DialogTemplate& t) {
    // Without a face name the dialog is measured with the system font and no WM_SETFONT is sent.
    if (!t.faceName) return 0;
    HDC dc = GetDC(0);
    int perInch = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(0, dc);
    // Points to pixels, rounded by the 36: 8 points at 96 per inch give -(768 + 36) / 72 = -11. A
    // negative height asks CreateFont for the character height, not the cell height.
    int height = -(t.pointSize * perInch + 36) / 72;
    // Dialog texts are bold on Windows 3.1.
    return CreateFont(s16(height), 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, t.faceName);
}

// The template's place is relative to the owner's client area, kept on the screen.
RECT placement(const res::DialogTemplate& t, const BaseUnits& units, HWND owner, DWORD style, DWORD exStyle) {
    RECT r = unitsToPixels(0, 0, t.cx, t.cy, units);
    // The template's size is that of the client area; the frame grows outwards from it, which can
    // leave left and top negative.
    AdjustWindowRectEx(&r, style, t.menu != nullptr, exStyle);
    POINT origin{unitsToPixelsX(t.x, units), unitsToPixelsY(t.y, units)};
    if (owner && !(t.style & DS_ABSALIGN)) ClientToScreen(owner, &origin);
    SIZE size{s16(r.right - r.left), s16(r.bottom - r.top)};
    SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // Adding r.left and r.top puts the client area, not the frame, at the origin: origin 100 with
    // a left of -4 places the window at 96.
    POINT at = keepOnScreen({s16(origin.x + r.left), s16(origin.y + r.top)}, size, screen);
    return {at.x, at.y, s16(at.x + size.cx), s16(at.y + size.cy)};
}

bool makeItems(HWND dialog, const res::DialogTemplate& t, HINSTANCE instance, Dialog& d) {
    for (const res::DialogItemTemplate& item : t.items) {
        RECT r = unitsToPixels(item.x, item.y, item.cx, item.cy, d.units);
        HWND control = CreateWindowEx(WS_EX_NOPARENTNOTIFY, item.className, item.text ? item.text : "",
                                      item.style | WS_CHILD, r.left, r.top, s16(r.right - r.left), s16(r.bottom - r.top),
                                      dialog, static_cast<HMENU>(item.id), instance, nullptr);
        // The caller destroys the dialog, and with it the controls made so far.
        if (!control) return false;
        if (d.font) SendMessage(control, WM_SETFONT, d.font, 0);
        // The first default push button in the template wins. The button kind sits in the low four
        // bits of the style, hence the mask.
        if (!d.defId && user::equalsNoCase(item.className, "BUTTON") && (item.style & 0x0F) == BS_DEFPUSHBUTTON)
            d.defId = item.id;
    }
    return true;
}

LRESULT eraseBackground(HWND hwnd, HDC dc) {
    // Sent to the dialog itself, so that its own procedure can choose the brush before
    // DefWindowProc does.
    auto brush = static_cast<HBRUSH>(SendMessage(hwnd, WM_CTLCOLOR, dc, MAKELPARAM(hwnd, CTLCOLOR_DLG)));
    RECT client;
    GetClientRect(hwnd, &client);
    if (brush) FillRect(dc, &client, brush);
    return TRUE;
}

// WM_CLOSE is the Cancel button, when there is one that can be pressed.
LRESULT close(HWND hwnd) {
    HWND cancel = GetDlgItem(hwnd, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) {
        MessageBeep(0);
        return 0;
    }
    // Posted, so the command runs after WM_CLOSE has returned. It goes out even when there is no
    // Cancel button, with 0 as the handle.
    PostMessage(hwnd, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel, BN_CLICKED));
    return 0;
}

LRESULT setDefId(HWND hwnd, Dialog& d, WORD id) {
    // The dialog code is asked first, so that BM_SETSTYLE reaches only a control that says it is a
    // push button in the opposite state.
    if (HWND old = GetDlgItem(hwnd, static_cast<int16_t>(d.defId)); old && d.defId != id)
        if (SendMessage(old, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) SendMessage(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    d.defId = id;
    if (HWND now = GetDlgItem(hwnd, static_cast<int16_t>(id)))
        if (SendMessage(now, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON) SendMessage(now, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    return TRUE;
}

// The focus comes back to the control that had it (or was given it while hidden), else
// to the first tab stop.
void restoreFocus(HWND hwnd, Dialog& d) {
    HWND focus = GetFocus();
    if (focus && IsChild(hwnd, focus)) return;
    // The saved control may have been destroyed since, hence the IsChild test. Plain SetFocus also
    // skips the EM_SETSEL that focusControl sends to an edit.
    if (d.savedFocus && IsChild(hwnd, d.savedFocus)) SetFocus(d.savedFocus);
    else if (HWND first = GetNextDlgTabItem(hwnd, 0, FALSE)) focusControl(hwnd, first);
}

LRESULT activated(HWND hwnd, Dialog& d, WPARAM state) {
    if (state != WA_INACTIVE) {
        restoreFocus(hwnd, d);
        return 0;
    }
    HWND focus = GetFocus();
    // When the focus is elsewhere, a control recorded earlier by saveFocus stays in place.
    if (focus && IsChild(hwnd, focus)) d.savedFocus = focus;
    return 0;
}

// For these messages the procedure's return value is the answer itself; for others it only says
// "handled" and the answer is in DWL_MSGRESULT.
bool resultIsReturn(UINT message) {
    return message == WM_CTLCOLOR || message == WM_COMPAREITEM || message == WM_VKEYTOITEM ||
           message == WM_CHARTOITEM || message == WM_QUERYDRAGICON || message == WM_INITDIALOG;
}

} // namespace

BaseUnits unitsOf(HWND dialog) {
    Dialog* d = recordOf(dialog);
    return d ? d->units : measure(0);
}

const res::DialogTemplate* templateOf(HWND dialog) {
    Dialog* d = recordOf(dialog);
    return d ? d->source : nullptr;
}

HWND createFromTemplate(const res::DialogTemplate& t, HINSTANCE instance, HWND owner, DLGPROC proc, LPARAM param,
                        bool show) {
    auto d = std::make_unique<Dialog>();
    // Only the address is kept, so the template must outlive the dialog.
    d->source = &t;
    d->proc = proc;
    d->font = makeFont(t);
    d->units = measure(d->font);
    // The window is made hidden and shown at the end, once its controls exist and WM_INITDIALOG
    // has been answered.
    DWORD style = t.style & ~WS_VISIBLE;
    DWORD exStyle = (t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;
    // The place counts from the owner given, even a child window; the top-level window
    // above it owns the dialog.
    HWND ownerTop = controls::topLevelOf(owner);
    RECT r = placement(t, d->units, owner, style, exStyle);
    const char* cls = t.windowClass ? t.windowClass : "#32770";
    HWND dialog = CreateWindowEx(exStyle, cls, t.caption ? t.caption : "", style, r.left, r.top, s16(r.right - r.left),
                                 s16(r.bottom - r.top), ownerTop, 0, instance, nullptr);
    if (!dialog) {
        // No record exists yet, so WM_NCDESTROY cannot free the font; after the next step that is
        // its job.
        if (d->font) DeleteObject(d->font);
        return 0;
    }
    // Messages sent during CreateWindowEx found no record and got default handling. From here on
    // the program's procedure sees them.
    Dialog& record = *(records[dialog] = std::move(d));
    if (record.font) SendMessage(dialog, WM_SETFONT, record.font, 0);
    if (!makeItems(dialog, t, instance, record)) {
        DestroyWindow(dialog);
        return 0;
    }
    HWND first = GetNextDlgTabItem(dialog, 0, FALSE);
    // TRUE from the procedure accepts the default focus; FALSE means it has placed the focus
    // itself.
    if (SendMessage(dialog, WM_INITDIALOG, first, param) && first) focusControl(dialog, first);
    // A dialog that ended while it was being made is never shown.
    bool ended = recordOf(dialog) && recordOf(dialog)->ended;
    // The procedure may have destroyed the dialog during WM_INITDIALOG, so the handle is tested
    // again.
    if (IsWindow(dialog) && !ended && ((t.style & WS_VISIBLE) || show)) ShowWindow(dialog, SW_SHOWNORMAL);
    return IsWindow(dialog) ? dialog : 0;
}

int16_t runModal(HWND dialog, HWND owner, int16_t dismissal) {
    HWND ownerTop = controls::topLevelOf(owner);
    // An owner that was already disabled, say by an outer modal dialog, is left disabled at the
    // end.
    bool reenable = ownerTop && IsWindowEnabled(ownerTop);
    if (reenable) EnableWindow(ownerTop, FALSE);
    user::Nesting modal;
    MSG msg;
    // Looked up on every turn, because a dispatched message may destroy the dialog and free its
    // record.
    while (Dialog* d = recordOf(dialog)) {
        // A result the program has already given is kept; otherwise the mark set here ends the
        // loop on the next line.
        if (user::sessionEnding() && !d->ended) EndDialog(dialog, dismissal);
        if (d->ended) break;
        if (!GetMessage(&msg, 0, 0, 0)) {
            // The program is quitting: the loop that called us must see WM_QUIT too.
            PostQuitMessage(static_cast<int16_t>(msg.wParam));
            break;
        }
        // FALSE means the message belongs to another window, which keeps working while the dialog
        // is up.
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    Dialog* d = recordOf(dialog);
    // A dialog destroyed without EndDialog gives -1; one cut short by WM_QUIT gives its stored
    // result, 0 unless EndDialog set it.
    int16_t result = d ? d->result : -1;
    // The owner comes back before the dialog goes, so that it takes the activation.
    if (reenable) EnableWindow(ownerTop, TRUE);
    if (IsWindow(dialog)) {
        if (ownerTop && GetActiveWindow() == dialog) SetActiveWindow(ownerTop);
        DestroyWindow(dialog);
    }
    return result;
}

void saveFocus(HWND dialog, HWND control) {
    if (Dialog* d = recordOf(dialog)) d->savedFocus = control;
}

void resetDialogRecords() {
    // The windows themselves are not destroyed here. A later WM_NCDESTROY finds no record, so no
    // font is deleted twice.
    for (auto& [hwnd, d] : records)
        if (d->font) DeleteObject(d->font);
    records.clear();
}

LRESULT CALLBACK DialogClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefDlgProc(hwnd, message, wParam, lParam);
}

} // namespace w16::dialogs

using namespace w16;
using namespace w16::dialogs;

LRESULT DefDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Dialog* d = recordOf(hwnd);
    if (d && d->proc) {
        // Cleared first, so that a procedure returning TRUE without setting a result does not pass
        // on the answer to an earlier message.
        SetWindowLong(hwnd, DWL_MSGRESULT, 0);
        BOOL handled = d->proc(hwnd, message, wParam, lParam);
        // WM_INITDIALOG returns even FALSE, since createFromTemplate needs it to decide about the
        // focus.
        if (resultIsReturn(message) && (handled || message == WM_INITDIALOG)) return static_cast<WORD>(handled);
        if (handled) return GetWindowLong(hwnd, DWL_MSGRESULT);
        // The procedure may have destroyed the window, which frees the record.
        d = recordOf(hwnd);
    }
    switch (message) {
    case WM_ERASEBKGND: return eraseBackground(hwnd, static_cast<HDC>(wParam));
    case WM_CLOSE: return close(hwnd);
    case WM_ACTIVATE: return d ? activated(hwnd, *d, wParam) : 0;
    case WM_SETFOCUS:
        if (d) restoreFocus(hwnd, *d);
        return 0;
    case WM_NEXTDLGCTL: {
        // With a nonzero low word in lParam, wParam is the control itself; otherwise it is a
        // direction, nonzero meaning the previous tab stop.
        HWND to = LOWORD(lParam) ? static_cast<HWND>(wParam) : GetNextDlgTabItem(hwnd, GetFocus(), wParam != 0);
        if (to) focusControl(hwnd, to);
        return 0;
    }
    // DC_HASDEFID in the high word tells an id from "none", which is plain 0.
    case DM_GETDEFID: return d && d->defId ? MAKELONG(d->defId, DC_HASDEFID) : 0;
    case DM_SETDEFID: return d ? setDefId(hwnd, *d, static_cast<WORD>(wParam)) : FALSE;
    case WM_GETFONT: return d ? d->font : 0;
    case WM_NCDESTROY:
        // Child windows are already gone at this point, so none of the dialog's controls still
        // uses the font.
        if (d && d->font) DeleteObject(d->font);
        records.erase(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    // Reached only without a procedure: TRUE asks for the default focus.
    case WM_INITDIALOG: return TRUE;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int16_t DialogBoxParam(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM param) {
    const res::DialogTemplate* t = res::FindDialog(instance, name);
    if (!t) return -1;
    // The session is ending: nothing is asked any more.
    if (user::sessionEnding()) return IDCANCEL;
    HWND dialog = createFromTemplate(*t, instance, owner, proc, param, true);
    // Also the case when the procedure destroyed the dialog during WM_INITDIALOG.
    if (!dialog) return -1;
    return runModal(dialog, owner, IDCANCEL);
}

int16_t DialogBox(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc) {
    return DialogBoxParam(instance, name, owner, proc, 0);
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM param) {
    const res::DialogTemplate* t = res::FindDialog(instance, name);
    // No loop runs here: the program's own loop must pass messages to IsDialogMessage for the
    // dialog keyboard to work.
    return t ? createFromTemplate(*t, instance, owner, proc, param, false) : 0;
}

HWND CreateDialog(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc) {
    return CreateDialogParam(instance, name, owner, proc, 0);
}

void EndDialog(HWND dialog, int16_t result) {
    Dialog* d = recordOf(dialog);
    if (!d) return;
    // The window stays until runModal destroys it, after the current message returns; a modeless
    // dialog is not destroyed by this. A second call replaces the result.
    d->ended = true;
    d->result = result;
}

DWORD GetDialogBaseUnits() {
    BaseUnits u = unitsOf(0);
    return MAKELONG(static_cast<WORD>(u.cx), static_cast<WORD>(u.cy));
}

void MapDialogRect(HWND dialog, LPRECT rect) {
    if (!rect) return;
    // With base units 8 by 16, {4, 8, 44, 58} becomes {8, 16, 88, 116}.
    BaseUnits u = unitsOf(dialog);
    *rect = {unitsToPixelsX(rect->left, u), unitsToPixelsY(rect->top, u), unitsToPixelsX(rect->right, u),
             unitsToPixelsY(rect->bottom, u)};
}
