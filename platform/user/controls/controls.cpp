// What the standard controls share, and their registration.
#include "platform/user/controls/controls.h"

#include "platform/backend/backend.h"
#include "platform/backend/text.h"
#include "platform/user/dialogs/dialogs.h"
#include "platform/user/messagebox/messagebox.h"
#include "platform/user/sysmetrics.h"

#include <vector>

namespace w16::controls {
namespace {

// Built on first use: the record sets of every file sign up while they are constructed.
std::vector<std::function<void()>>& resetters() {
    static std::vector<std::function<void()>> all;
    return all;
}

// Fonts set by WM_SETFONT, by control window. The controls only use the handles; deleting a font
// remains the job of its creator.
Records<HFONT> fonts;

void registerOne(const char* name, WNDPROC proc, UINT style, HCURSOR cursor, int16_t extra = 0) {
    WNDCLASS wc{};
    wc.cbWndExtra = extra;
    // CS_GLOBALCLASS makes the class available to windows of other instances.
    wc.style = style | CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.hCursor = cursor;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

} // namespace

void registerSystemClasses() {
    // RegisterClass looks classes up, and looking up is what brings us here.
    static bool registering = false;
    if (registering) return;
    registering = true;
    HCURSOR arrow = LoadCursor(0, IDC_ARROW);
    registerOne("BUTTON", ButtonProc, CS_DBLCLKS | CS_PARENTDC, arrow);
    registerOne("EDIT", EditProc, CS_DBLCLKS, LoadCursor(0, IDC_IBEAM));
    registerOne("STATIC", StaticProc, CS_PARENTDC, arrow);
    registerOne("SCROLLBAR", ScrollBarProc, CS_DBLCLKS | CS_PARENTDC, arrow);
    registerOne("COMBOBOX", ComboBoxProc, CS_DBLCLKS | CS_PARENTDC, arrow);
    registerOne("LISTBOX", ListBoxProc, CS_DBLCLKS | CS_PARENTDC, arrow);
    registerOne("ComboLBox", ComboListProc, CS_SAVEBITS, arrow);
    registerOne("#32770", dialogs::DialogClassProc, CS_SAVEBITS, arrow, DLGWINDOWEXTRA);
    msgbox::installOpenFilePrompt();
    // Lowered again so that a later call can register the classes anew.
    registering = false;
}

// A window without WS_CHILD is its own answer, and 0 gives 0.
HWND topLevelOf(HWND hwnd) {
    while (hwnd && (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)) hwnd = GetParent(hwnd);
    return hwnd;
}

HBRUSH parentColours(HWND control, HDC dc, int type) {
    HWND parent = GetParent(control);
    // A control without a parent is asked for its own colours.
    HWND to = parent ? parent : control;
    // The handle travels in the low word and the type in the high word. The receiver may also
    // change the colours of dc, so call this before drawing.
    auto brush = static_cast<HBRUSH>(SendMessage(to, WM_CTLCOLOR, dc, MAKELPARAM(control, type)));
    return brush ? brush : user::sysColorBrush(COLOR_WINDOW);
}

void notifyParent(HWND control, WORD code) {
    HWND parent = GetParent(control);
    // The parent runs its handler before this returns and may read or even destroy the control, so
    // callers bring their state up to date first.
    if (parent) SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)), MAKELPARAM(control, code));
}

HFONT fontOf(HWND control) {
    HFONT* font = fonts.find(control);
    // A stored 0 counts as no font, so WM_SETFONT with 0 brings back the system font.
    return font && *font ? *font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

// Returns the font selected before, which the caller must select again when it has finished
// drawing.
HFONT selectFont(HWND control, HDC dc) { return static_cast<HFONT>(SelectObject(dc, fontOf(control))); }

void setFont(HWND control, HFONT font, bool redraw) {
    if (!fonts.find(control)) fonts.make(control);
    *fonts.find(control) = font;
    if (redraw) InvalidateRect(control, nullptr, TRUE);
}

LRESULT DefControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // WM_NCDESTROY is the last message a window gets, so its font stays known until then.
    case WM_NCDESTROY: fonts.drop(hwnd); return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_ERASEBKGND: return TRUE;  // painting covers the whole control
    case WM_SETFONT: setFont(hwnd, static_cast<HFONT>(wParam), LOWORD(lParam) != 0); return 0;
    case WM_GETFONT: return fontOf(hwnd);
    case WM_SETTEXT: {
        // The new text is stored first, so the repaint asked for below shows it.
        LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        InvalidateRect(hwnd, nullptr, FALSE);
        return result;
    }
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void drawFocus(HDC dc, const RECT& r) {
    // Every other pixel of the frame, inverted, as the dotted focus rectangle.
    for (int x = r.left; x < r.right; x += 2) {
        PatBlt(dc, static_cast<int16_t>(x), r.top, 1, 1, DSTINVERT);
        PatBlt(dc, static_cast<int16_t>(x), static_cast<int16_t>(r.bottom - 1), 1, 1, DSTINVERT);
    }
    // Starts below the top row and stops above the bottom one, because inverting a corner twice
    // would erase its dot. For a 5 by 5 frame the rows take x 0, 2 and 4, and the sides only y 2.
    for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
        PatBlt(dc, r.left, static_cast<int16_t>(y), 1, 1, DSTINVERT);
        PatBlt(dc, static_cast<int16_t>(r.right - 1), static_cast<int16_t>(y), 1, 1, DSTINVERT);
    }
}

std::string clipboardText() {
    Backend* backend = CurrentBackend();
    // The backend works in UTF-8 and the controls in ANSI; without a backend the clipboard reads
    // as empty.
    return backend ? AnsiFromUtf8(backend->clipboardText()) : std::string();
}

void setClipboardText(const std::string& text) {
    if (Backend* backend = CurrentBackend()) backend->setClipboardText(Utf8FromAnsi(text));
}

void clearOnReset(std::function<void()> clear) { resetters().push_back(std::move(clear)); }

void resetControls() {
    // Calls the functions in the order they signed up; they stay on the list for the next reset.
    for (const auto& clear : resetters()) clear();
}

} // namespace w16::controls
