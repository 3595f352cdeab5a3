// IsDialogMessage, GetNextDlgTabItem and GetNextDlgGroupItem.
#include "platform/user/dialogs/keyboard.h"

#include "platform/user/controls/controls.h"
#include "platform/user/dialogs/dialogs.h"
#include "platform/user/dialogs/navigation.h"
#include "user.h"

#include <vector>

namespace w16::dialogs {
namespace {

// Handles the keyboard for dialogs: it moves the focus, presses buttons and follows mnemonics.
// IsDialogMessage takes a message for the dialog or a window inside it, asks the target with
// WM_GETDLGCODE which keys it wants for itself, and dispatches what is not used here. Moves take a
// fresh snapshot of the dialog's children, let the navigation functions pick an index in it, and
// turn that back into a handle. focusControl then sets the focus and updates which push button
// shows as default.
struct Children {
    std::vector<HWND> handles;
    std::vector<NavItem> items;

    int indexOf(HWND hwnd) const {
        for (size_t i = 0; i < handles.size(); ++i)
            if (handles[i] == hwnd) return static_cast<int>(i);
        return -1;
    }
    // Turns the -1 of a failed search into a null handle, so searches can be chained without a
    // test.
    HWND at(int i) const { return i >= 0 ? handles[static_cast<size_t>(i)] : 0; }
};

// Fills both vectors in step, so an index found in items is valid in handles.
Children childrenOf(HWND dialog) {
    Children c;
    for (HWND w = GetWindow(dialog, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        NavItem item;
        item.style = static_cast<DWORD>(GetWindowLong(w, GWL_STYLE));
        item.usable = IsWindowVisible(w) && IsWindowEnabled(w);
        item.dlgCode = static_cast<UINT>(SendMessage(w, WM_GETDLGCODE, 0, 0));
        // A label with SS_NOPREFIX shows "&" as it is, so its text stays empty and cannot match a
        // mnemonic. The bit counts only for statics, as other classes give it other meanings.
        if (!(item.style & SS_NOPREFIX) || !(item.dlgCode & DLGC_STATIC)) {
            char text[256];
            GetWindowText(w, text, sizeof text);
            item.text = text;
        }
        c.handles.push_back(w);
        c.items.push_back(std::move(item));
    }
    return c;
}

// The direct child of the dialog that holds `hwnd`.
HWND controlOf(HWND dialog, HWND hwnd) {
    while (hwnd && GetParent(hwnd) != dialog) hwnd = GetParent(hwnd);
    // Null when the walk runs out of parents, as for a window outside the dialog; indexOf then
    // gives -1.
    return hwnd;
}

UINT codeOf(HWND control) { return control ? static_cast<UINT>(SendMessage(control, WM_GETDLGCODE, 0, 0)) : 0; }

bool isPushButton(UINT code) { return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

WORD defaultId(HWND dialog) {
    LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
    return HIWORD(def) == DC_HASDEFID ? LOWORD(def) : 0;
}

// The push button that shows as default: the focused one, else the dialog's own.
void showDefault(HWND dialog, HWND focused) {
    WORD id = defaultId(dialog);
    HWND wanted = isPushButton(codeOf(focused)) ? focused : GetDlgItem(dialog, static_cast<int16_t>(id));
    for (HWND w = GetWindow(dialog, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        UINT code = codeOf(w);
        // BM_SETSTYLE would replace BS_OWNERDRAW, and the button would stop being drawn by its
        // owner.
        if (!isPushButton(code) || (GetWindowLong(w, GWL_STYLE) & 0x0F) == BS_OWNERDRAW) continue;
        bool isDefault = (code & DLGC_DEFPUSHBUTTON) != 0;
        // Only buttons whose state differs get the message, which spares the others a redraw.
        if (isDefault != (w == wanted)) SendMessage(w, BM_SETSTYLE, w == wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

void pressEnter(HWND dialog, HWND focus) {
    HWND control = controlOf(dialog, focus);
    UINT code = codeOf(control);
    // The focused push button goes first, then the dialog's default id, then IDOK.
    WORD id = isPushButton(code) ? static_cast<WORD>(GetDlgCtrlID(control)) : defaultId(dialog);
    if (!id) id = IDOK;
    HWND button = GetDlgItem(dialog, static_cast<int16_t>(id));
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    // Sent even when no control has this id; the button handle is then 0.
    SendMessage(dialog, WM_COMMAND, id, MAKELPARAM(button, BN_CLICKED));
}

void pressEscape(HWND dialog) {
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    // Unlike Enter on a disabled button, this makes no sound.
    if (cancel && !IsWindowEnabled(cancel)) return;
    SendMessage(dialog, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel, BN_CLICKED));
}

void moveInGroup(HWND dialog, HWND focus, bool backwards) {
    Children c = childrenOf(dialog);
    int from = c.indexOf(controlOf(dialog, focus));
    HWND to = c.at(nextInGroup(c.items, from, backwards));
    // nextInGroup answers with the starting index when the group has no other usable control.
    if (!to || to == c.at(from)) return;
    focusControl(dialog, to);
    UINT code = codeOf(to);
    // An automatic radio button is clicked, so the choice follows the arrows; other controls just
    // get the focus.
    if ((code & DLGC_RADIOBUTTON) && (GetWindowLong(to, GWL_STYLE) & 0x0F) == BS_AUTORADIOBUTTON)
        controls::clickButton(to);
}

// A mnemonic: a label passes it to the control after it; a button is pressed.
bool mnemonic(HWND dialog, HWND focus, char key) {
    Children c = childrenOf(dialog);
    int found = findMnemonic(c.items, c.indexOf(controlOf(dialog, focus)), key);
    if (found < 0) return false;
    UINT code = c.items[static_cast<size_t>(found)].dlgCode;
    if (code & DLGC_STATIC) {
        HWND to = c.at(controlAfterLabel(c.items, found));
        if (to) focusControl(dialog, to);
        // The key counts as used even when no usable control follows the label.
        return true;
    }
    HWND to = c.at(found);
    if (code & DLGC_BUTTON) {
        // A push button is clicked without being given the focus here; check boxes and radio
        // buttons take it first.
        if (!isPushButton(code)) focusControl(dialog, to);
        controls::clickButton(to);
    } else {
        focusControl(dialog, to);
    }
    return true;
}

bool handleKey(HWND dialog, const MSG& msg, UINT code) {
    HWND focus = msg.hwnd;
    // The high bit of the key state means "down", which makes the value negative.
    bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (msg.wParam) {
    case VK_TAB:
        if (code & DLGC_WANTTAB) return false;
        if (HWND to = GetNextDlgTabItem(dialog, focus, shift)) focusControl(dialog, to);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS) return false;
        moveInGroup(dialog, focus, msg.wParam == VK_LEFT || msg.wParam == VK_UP);
        return true;
    case VK_RETURN: pressEnter(dialog, focus); return true;
    case VK_ESCAPE: pressEscape(dialog); return true;
    default: return false;
    }
}

bool handle(HWND dialog, const MSG& msg) {
    // The dialog itself is not asked and counts as wanting no keys.
    UINT code = codeOf(msg.hwnd == dialog ? 0 : msg.hwnd);
    if (code & DLGC_WANTMESSAGE) return false;
    switch (msg.message) {
    case WM_KEYDOWN: return handleKey(dialog, msg, code);
    case WM_CHAR:
        if (code & DLGC_WANTCHARS) return false;
        // The characters of Tab, Enter and Esc are swallowed; other control characters go on to
        // the window.
        if (msg.wParam < 0x20) return msg.wParam == '\t' || msg.wParam == '\r' || msg.wParam == 0x1B;
        return mnemonic(dialog, msg.hwnd, static_cast<char>(msg.wParam));
    case WM_SYSCHAR: return mnemonic(dialog, msg.hwnd, static_cast<char>(msg.wParam));
    default: return false;
    }
}

} // namespace

void focusControl(HWND dialog, HWND control) {
    // The range 0 to 0x7FFF selects the whole text of an edit.
    if (codeOf(control) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
    SetFocus(control);
    // A hidden or inactive dialog may not get the focus now, so the control is remembered for
    // restoreFocus.
    if (GetFocus() != control) saveFocus(dialog, control);
    showDefault(dialog, control);
}

} // namespace w16::dialogs

using namespace w16;
using namespace w16::dialogs;

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    Children c = childrenOf(dialog);
    // A null control gives index -1, which makes nextTabStop begin with the first child, or with
    // the last when going back.
    return c.at(nextTabStop(c.items, c.indexOf(controlOf(dialog, control)), previous != FALSE));
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    Children c = childrenOf(dialog);
    return c.at(nextInGroup(c.items, c.indexOf(controlOf(dialog, control)), previous != FALSE));
}

BOOL IsDialogMessage(HWND dialog, LPMSG msg) {
    if (!dialog || !msg || !IsWindow(dialog)) return FALSE;
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
    // Unused messages are dispatched here, so after TRUE the caller must not dispatch the message
    // again.
    if (!handle(dialog, *msg)) {
        TranslateMessage(msg);
        DispatchMessage(msg);
    }
    return TRUE;
}
