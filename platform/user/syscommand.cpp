// The default system commands and the non-client mouse: caption drag and frame sizing
// (live, as the window follows the cursor), the caption buttons, double-clicks on the
// caption, and SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, SC_CLOSE, SC_NEXTWINDOW.
#include "platform/user/syscommand.h"

#include "platform/user/focus.h"
#include "platform/user/cursor.h"
#include "platform/user/input.h"
#include "platform/user/nonclient.h"
#include "platform/user/position.h"
#include "platform/user/scrollbar.h"
#include "platform/user/menus/menu_keys.h"

#include <algorithm>
#include <cstdlib>

namespace w16::user {
namespace {

// Turns mouse presses on a window's frame into WM_SYSCOMMAND messages and carries those commands
// out. ncButtonDown and ncDoubleClick choose a command from the hit code and send it to the
// window's procedure; sysCommand is the default handling. Moving, sizing, caption buttons and
// scroll bars share trackLoop, a nested message loop that holds the mouse capture. Messages
// dispatched there can destroy the window, so callers keep its handle and check it again
// afterwards.
constexpr int kKeyboardStep = 8;
// How far the pointer goes with the button held before a press on a caption or a frame
// becomes a move or a size: a click, however quick, moves nothing.
constexpr int kDragThreshold = 4;

// The casts keep the sign, as points left of or above the screen origin are negative: 0xFFFB is
// -5.
POINT pointOf(LPARAM l) { return {static_cast<int16_t>(LOWORD(l)), static_cast<int16_t>(HIWORD(l))}; }

} // namespace

bool trackLoop(Window& w, const std::function<void(POINT)>& onMove, const std::function<void(WORD)>& onKey) {
    HWND hwnd = w.handle;
    SetCapture(hwnd);
    bool accepted = true;
    for (bool done = false; !done;) {
        MSG m;
        if (!GetMessage(&m, 0, 0, 0)) {
            // This loop has consumed WM_QUIT, so it is posted again with its exit code for the
            // outer loop to end as well.
            PostQuitMessage(static_cast<int16_t>(m.wParam));
            accepted = false;
            break;
        }
        switch (m.message) {
        case WM_MOUSEMOVE: onMove(m.pt); break;
        case WM_LBUTTONUP:
            // The release point counts as a last move, so the result matches where the button went
            // up.
            onMove(m.pt);
            done = true;
            break;
        case WM_KEYDOWN:
            if (m.wParam == VK_ESCAPE) {
                accepted = false;
                done = true;
            } else if (m.wParam == VK_RETURN) {
                // Enter accepts just as a release does, whether or not a key handler was given.
                done = true;
            } else if (onKey) {
                onKey(m.wParam);
            }
            break;
        case WM_KEYUP:
        case WM_CHAR:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        // Keys and clicks are swallowed here so that no window acts on them while tracking is
        // under way.
        case WM_RBUTTONUP: break;
        default: DispatchMessage(&m); break;
        }
        // Checked after each message, since any handler may destroy the window or take the capture
        // away; both count as a cancel.
        if (!IsWindow(hwnd) || GetCapture() != hwnd) {
            accepted = false;
            break;
        }
    }
    // If another window has the capture by now, it keeps it.
    if (GetCapture() == hwnd) ReleaseCapture();
    return accepted && IsWindow(hwnd);
}

namespace {

struct Edges {
    bool left, right, top, bottom;
};

// WMSZ_ codes as SC_SIZE's low bits carry them: 1 left, 2 right, 3 top, 4 top left,
// 5 top right, 6 bottom, 7 bottom left, 8 bottom right.
Edges edgesOf(int code) {
    // A corner sets two edges: code 7 gives left and bottom.
    return {code == 1 || code == 4 || code == 7, code == 2 || code == 5 || code == 8, code >= 3 && code <= 5,
            code >= 6 && code <= 8};
}

// Works from the rectangle at the start of the drag, so limits reached on the way leave no error
// behind. Sizing the left edge of a window from 100 to 300 by +150 with a minimum width of 100
// stops at 200, and the right edge stays at 300.
RECT movedOrSized(const RECT& start, int dx, int dy, bool sizing, Edges e, const MINMAXINFO& info) {
    RECT r = start;
    if (!sizing) return OffsetRectBy(r, dx, dy);
    int minW = info.ptMinTrackSize.x, minH = info.ptMinTrackSize.y;
    int maxW = info.ptMaxTrackSize.x, maxH = info.ptMaxTrackSize.y;
    if (e.left) r.left = static_cast<int16_t>(std::clamp(start.left + dx, start.right - maxW, start.right - minW));
    if (e.right) r.right = static_cast<int16_t>(std::clamp(start.right + dx, start.left + minW, start.left + maxW));
    if (e.top) r.top = static_cast<int16_t>(std::clamp(start.top + dy, start.bottom - maxH, start.bottom - minH));
    if (e.bottom) r.bottom = static_cast<int16_t>(std::clamp(start.bottom + dy, start.top + minH, start.top + maxH));
    return r;
}

void moveOrSize(Window& w, WPARAM command, LPARAM lParam) {
    HWND hwnd = w.handle;
    bool sizing = (command & 0xFFF0) == SC_SIZE;
    // A maximized window neither moves nor sizes; a minimized one can only be moved.
    if ((w.style & WS_MAXIMIZE) || (sizing && (w.style & WS_MINIMIZE))) return;
    // Commands from ncButtonDown carry a nonzero hit or edge code in the low four bits; zero there
    // means a start without a mouse press.
    bool keyboard = (command & 0x000F) == 0;
    Edges edges = keyboard ? Edges{false, true, false, true} : edgesOf(command & 0x000F);
    POINT start = keyboard ? cursorPosition() : pointOf(lParam);
    // In the parent's coordinates, while the pointer is in screen coordinates; only pointer
    // differences are added to it, so no conversion is needed.
    RECT startRect = w.rect;
    MINMAXINFO info = defaultMinMaxInfo(w);
    // The defaults are filled in first, and the window's procedure may change them before they
    // limit the drag.
    if (sizing) SendMessage(hwnd, WM_GETMINMAXINFO, 0, static_cast<LPARAM>(PtrToFar(&info)));

    // A child window is dragged inside its parent's client area only.
    RECT oldClip{};
    bool wasClipped = cursorClip(oldClip);
    if (w.isChild()) {
        RECT area = screenClientRect(*find(w.parent));
        ClipCursor(&area);
    }
    POINT offset{};
    bool dragging = keyboard;
    auto place = [&](POINT p) {
        // Once set, the flag stays set, so dragging back to the start still moves the window back.
        // A pointer 3 pixels away on both axes does nothing; at 4 on either axis the window
        // follows by the full distance.
        dragging = dragging || std::abs(p.x - start.x) >= kDragThreshold || std::abs(p.y - start.y) >= kDragThreshold;
        if (!dragging) return;
        RECT r = movedOrSized(startRect, p.x - start.x + offset.x, p.y - start.y + offset.y, sizing, edges, info);
        if (IsWindow(hwnd)) SetWindowPos(hwnd, 0, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    };
    auto key = [&](WORD vk) {
        if (vk == VK_LEFT) offset.x -= kKeyboardStep;
        if (vk == VK_RIGHT) offset.x += kKeyboardStep;
        if (vk == VK_UP) offset.y -= kKeyboardStep;
        if (vk == VK_DOWN) offset.y += kKeyboardStep;
        // Passing the start point leaves the key offset as the whole displacement: three presses
        // of Right give 24 pixels.
        place(start);
    };
    bool accepted = trackLoop(w, place, keyboard ? std::function<void(WORD)>(key) : nullptr);
    ClipCursor(wasClipped ? &oldClip : nullptr);
    // The window followed the pointer live, so a cancel has to put the first rectangle back.
    if (!accepted && IsWindow(hwnd))
        SetWindowPos(hwnd, 0, startRect.left, startRect.top, startRect.right - startRect.left,
                     startRect.bottom - startRect.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void trackCaptionButton(Window& w, int16_t hit, WPARAM command) {
    HWND hwnd = w.handle;
    bool pressed = true;
    paintFrame(w, hit);
    bool accepted = trackLoop(
        w,
        [&](POINT p) {
            Window* self = find(hwnd);
            bool on = self && hitTest(*self, p) == hit;
            // The button is redrawn only when the pointer enters or leaves it.
            if (self && on != pressed) paintFrame(*self, on ? hit : int16_t(HTNOWHERE));
            pressed = on;
        },
        nullptr);
    if (Window* self = find(hwnd)) paintFrame(*self);
    // The command is sent only after a release over the button; letting go elsewhere drops it.
    if (accepted && pressed) SendMessage(hwnd, WM_SYSCOMMAND, command, 0);
}

void switchWindow(Window& w, bool next) {
    std::vector<Window*> candidates;
    for (HWND h : desktop().children)
        if (Window* t = find(h); canActivate(*t) && !t->owner) candidates.push_back(t);
    if (candidates.size() < 2) return;
    if (next) {
        // Chosen before the order changes. With A, B, C from the top and `w` being A, the target
        // is B and A goes to the bottom; if `w` is not the first candidate, the first one is
        // taken.
        Window* target = candidates[candidates[0] == &w ? 1 : 0];
        setWindowPos(w, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        activate(target, WA_ACTIVE);
    } else {
        // The bottommost candidate is the one a step forward put there, so this steps back.
        activate(candidates.back(), WA_ACTIVE);
    }
}

} // namespace

LRESULT ncButtonDown(Window& w, int16_t hit, LPARAM screenPoint) {
    HWND hwnd = w.handle;
    if (w.isChild()) {
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        // Raising the child sends it messages, and it may be gone after them.
        if (!find(hwnd)) return 0;
    }
    switch (hit) {
    case HTCAPTION: return SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, screenPoint);
    case HTMINBUTTON: trackCaptionButton(w, hit, SC_MINIMIZE); return 0;
    case HTMAXBUTTON: trackCaptionButton(w, hit, (w.style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE); return 0;
    case HTVSCROLL: return SendMessage(hwnd, WM_SYSCOMMAND, SC_VSCROLL + HTVSCROLL, screenPoint);
    case HTHSCROLL: return SendMessage(hwnd, WM_SYSCOMMAND, SC_HSCROLL + HTHSCROLL, screenPoint);
    case HTMENU:
    case HTSYSMENU: return SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + hit, screenPoint);
    }
    // The eight frame hit codes are consecutive and become edge codes 1 to 8, so HTLEFT gives 1
    // and HTBOTTOMRIGHT gives 8.
    if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT)
        return SendMessage(hwnd, WM_SYSCOMMAND, SC_SIZE + (hit - HTLEFT + 1), screenPoint);
    return 0;
}

LRESULT ncDoubleClick(Window& w, int16_t hit, LPARAM) {
    HWND hwnd = w.handle;
    if (hit == HTSYSMENU) return SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    if (hit != HTCAPTION) return 0;
    // Tested before the maximize box, so a minimized window without one can still be restored.
    if (w.style & WS_MINIMIZE) return SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    if (!(w.style & WS_MAXIMIZEBOX)) return 0;
    return SendMessage(hwnd, WM_SYSCOMMAND, (w.style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, 0);
}

LRESULT sysCommand(Window& w, WPARAM command, LPARAM lParam) {
    HWND hwnd = w.handle;
    // The low four bits carry a hit or edge code and are masked off to find the command.
    switch (command & 0xFFF0) {
    case SC_MOVE:
    case SC_SIZE: moveOrSize(w, command, lParam); break;
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(hwnd, SW_SHOWMAXIMIZED); break;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
    case SC_CLOSE: SendMessage(hwnd, WM_CLOSE, 0, 0); break;
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
        // A command sent to a child switches from the top-level window that holds it; the desktop
        // has none and is ignored.
        if (Window* top = topLevelOf(w)) switchWindow(*top, (command & 0xFFF0) == SC_NEXTWINDOW);
        break;
    case SC_VSCROLL:
    case SC_HSCROLL: trackScrollBar(w, (command & 0xFFF0) == SC_VSCROLL, pointOf(lParam)); break;
    case SC_MOUSEMENU:
    case SC_KEYMENU: menus::menuSysCommand(w, command, lParam); break;
    }
    return 0;
}

} // namespace w16::user
