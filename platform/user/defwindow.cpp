// DefWindowProc: the default answer to every message.
#include "gdi.h"
#include "platform/user/host.h"
#include "platform/user/nonclient.h"
#include "platform/user/paint.h"
#include "platform/user/syscommand.h"
#include "platform/user/sysmetrics.h"
#include "platform/user/menus/menu_keys.h"

#include <algorithm>
#include <cstring>

namespace w16::user {
namespace {

// Answers the messages a window procedure doesn't handle itself. DefWindowProc finds the window
// and either answers directly or calls a helper for cursor, text, position, colour or wheel;
// frame, painting, menu and system command work goes to functions elsewhere in USER. Several
// answers send further messages, to the window itself or up the chain of parents. The program's
// code may then run and destroy the window, so some helpers go on with the handle rather than the
// reference.
bool isButtonDown(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

LRESULT setCursorFor(Window& w, WPARAM wParam, LPARAM lParam) {
    if (w.isChild()) {
        // The parent is asked first, and a nonzero answer means it has set the cursor. A parent
        // that is itself a child and comes here asks its own parent in turn.
        if (SendMessage(w.parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
    }
    // Read as signed, because hit codes such as HTERROR are negative: the word 0xFFFE is -2.
    int16_t hit = static_cast<int16_t>(LOWORD(lParam));
    LPCSTR shape = IDC_ARROW;
    switch (hit) {
    case HTERROR:
        if (isButtonDown(HIWORD(lParam))) MessageBeep(0);
        break;
    case HTCLIENT:
        // Over the client area the class cursor is used. Without one the answer is FALSE and the
        // cursor stays as it is.
        if (w.cls->cursor) {
            SetCursor(w.cls->cursor);
            return TRUE;
        }
        return FALSE;
    case HTLEFT:
    case HTRIGHT: shape = IDC_SIZEWE; break;
    case HTTOP:
    case HTBOTTOM: shape = IDC_SIZENS; break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: shape = IDC_SIZENWSE; break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: shape = IDC_SIZENESW; break;
    }
    SetCursor(LoadCursor(0, shape));
    return TRUE;
}

LRESULT getText(const Window& w, WPARAM size, LPARAM lParam) {
    char* buffer = FarToPtr<char>(static_cast<DWORD>(lParam));
    // A size of 0 must be turned away here, or size - 1 below would wrap round to a huge count.
    if (!buffer || size == 0) return 0;
    // The size includes the closing zero: "Hello" with size 4 copies "Hel" and returns 3.
    size_t n = std::min(w.text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, w.text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT setText(Window& w, LPARAM lParam) {
    const char* text = FarToPtr<const char>(static_cast<DWORD>(lParam));
    // A null pointer clears the text.
    w.text = text ? text : "";
    if (!w.isChild()) setHostTitle(w);
    // WS_CAPTION is made of two bits, one of which is WS_BORDER, so the test compares both; a
    // plain border alone must not count as a caption.
    if ((w.style & WS_CAPTION) == WS_CAPTION && isShown(w)) sendNcPaint(w);
    return TRUE;
}

LRESULT positionChanged(Window& w, LPARAM lParam) {
    const WINDOWPOS* pos = FarToPtr<const WINDOWPOS>(static_cast<DWORD>(lParam));
    if (!pos) return 0;
    HWND hwnd = w.handle;
    if (!(pos->flags & SWP_NOMOVE)) SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(w.client.left, w.client.top));
    // The WM_MOVE handler may have destroyed the window, so it is looked up again before its style
    // and size are read.
    Window* self = find(hwnd);
    if (self && !(pos->flags & SWP_NOSIZE)) {
        // The minimized bit is tested first, so a window that is both minimized and maximized
        // reports SIZE_MINIMIZED.
        WPARAM kind = (self->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                      : (self->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                    : SIZE_RESTORED;
        SendMessage(hwnd, WM_SIZE, kind,
                    MAKELPARAM(self->client.right - self->client.left, self->client.bottom - self->client.top));
    }
    return 0;
}

// Sets the DC's text and background colours and returns the matching brush, which the control uses
// to fill its own background. Scroll bars get black on white with the scroll bar brush, other
// controls the window colours.
LRESULT controlColour(WPARAM wParam, LPARAM lParam) {
    HDC dc = static_cast<HDC>(wParam);
    if (HIWORD(lParam) == CTLCOLOR_SCROLLBAR) {
        SetBkColor(dc, RGB(255, 255, 255));
        SetTextColor(dc, RGB(0, 0, 0));
        return sysColorBrush(COLOR_SCROLLBAR);
    }
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return sysColorBrush(COLOR_WINDOW);
}

LRESULT wheel(Window& w, WPARAM wParam, LPARAM lParam) {
    int16_t delta = static_cast<int16_t>(wParam);
    HWND hwnd = w.handle;
    if (w.style & WS_VSCROLL) {
        WPARAM code = delta > 0 ? SB_LINEUP : SB_LINEDOWN;
        // Each wheel message scrolls three lines, whatever the size of delta; only its sign picks
        // the direction. The sends use the copied handle, since a handler may destroy the window
        // between them.
        for (int i = 0; i < 3; ++i) SendMessage(hwnd, WM_VSCROLL, code, 0);
        SendMessage(hwnd, WM_VSCROLL, SB_ENDSCROLL, 0);
        return 0;
    }
    // A child without a vertical scroll bar hands the wheel to its parent, so the message climbs
    // until a window handles it.
    if (w.isChild()) return SendMessage(w.parent, WM_MOUSEWHEEL, wParam, lParam);
    return 0;
}

} // namespace
} // namespace w16::user

using namespace w16;
using namespace w16::user;

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = find(hwnd);
    // An unknown or already destroyed handle gets 0 for every message.
    if (!w) return 0;
    switch (message) {
    case WM_NCCREATE: {
        const CREATESTRUCT* cs = FarToPtr<const CREATESTRUCT>(static_cast<DWORD>(lParam));
        if (cs && cs->lpszName) w->text = cs->lpszName;
        if (!w->isChild()) setHostTitle(*w);
        // Zero from WM_NCCREATE would make the creation of the window fail.
        return TRUE;
    }
    case WM_NCCALCSIZE: {
        RECT* r = FarToPtr<RECT>(static_cast<DWORD>(lParam));
        if (!r) return 0;
        // The frame is laid out for a window at (0, 0), so only the size goes in, and the client
        // rectangle is moved back by the window's corner before it replaces the input.
        FrameLayout l = frameLayout(frameStyleOf(*w), static_cast<int16_t>(r->right - r->left),
                                    static_cast<int16_t>(r->bottom - r->top));
        *r = OffsetRectBy(l.client, r->left, r->top);
        return 0;
    }
    case WM_NCHITTEST:
        return hitTest(*w, {static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))});
    case WM_NCPAINT: paintFrame(*w); return 0;
    case WM_NCACTIVATE:
        // The flag is stored even while the window is hidden, so a later paint of the frame finds
        // the right state.
        w->captionActive = wParam != 0;
        if (isShown(*w)) paintFrame(*w);
        return TRUE;
    case WM_ACTIVATE:
        // A nonzero high word means the window is minimized, and then it isn't given the focus.
        if (wParam != WA_INACTIVE && !HIWORD(lParam)) SetFocus(hwnd);
        return 0;
    case WM_MOUSEACTIVATE:
        if (w->isChild()) {
            // A nonzero answer from the parent decides; otherwise the click activates the window.
            if (LRESULT r = SendMessage(w->parent, WM_MOUSEACTIVATE, wParam, lParam)) return r;
        }
        return MA_ACTIVATE;
    case WM_SETCURSOR: return setCursorFor(*w, wParam, lParam);
    case WM_ERASEBKGND: return eraseBackground(*w, static_cast<HDC>(wParam));
    case WM_ICONERASEBKGND: return eraseIconBackground(*w, static_cast<HDC>(wParam));
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // The pair draws nothing itself, but BeginPaint validates the update region. Without it
        // WM_PAINT would keep coming.
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN: return TRUE;
    case WM_SETTEXT: return setText(*w, lParam);
    case WM_GETTEXT: return getText(*w, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_WINDOWPOSCHANGED: return positionChanged(*w, lParam);
    case WM_CTLCOLOR: return controlColour(wParam, lParam);
    case WM_SETREDRAW:
        // As on Windows: the visible bit goes, the window stays where it is on screen and
        // nothing repaints it until it is back and invalidated.
        w->style = wParam ? (w->style | WS_VISIBLE) : (w->style & ~WS_VISIBLE);
        return 0;
    case WM_CANCELMODE: ReleaseCapture(); return 0;
    case WM_MOUSEWHEEL: return wheel(*w, wParam, lParam);
    case WM_NCLBUTTONDOWN: return ncButtonDown(*w, static_cast<int16_t>(wParam), lParam);
    case WM_NCLBUTTONDBLCLK: return ncDoubleClick(*w, static_cast<int16_t>(wParam), lParam);
    case WM_SYSCOMMAND: return sysCommand(*w, wParam, lParam);
    case WM_SYSKEYUP:
    case WM_SYSCHAR: menus::menuKey(*w, message, wParam, lParam); return 0;
    // Bit 29 of lParam is set while Alt is held down. The close goes out as SC_CLOSE, so the
    // top-level window's procedure sees the command first and can refuse it.
    case WM_SYSKEYDOWN:
        // Alt+F4 closes the top-level window, from wherever the focus is.
        if (wParam == VK_F4 && (lParam & (1L << 29))) {
            if (Window* top = topLevelOf(*w)) SendMessage(top->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        return 0;
    }
    return 0;
}
