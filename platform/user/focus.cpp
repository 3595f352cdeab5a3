// Activation, focus and capture: SetActiveWindow, GetActiveWindow, SetFocus, GetFocus,
// SetCapture, GetCapture, ReleaseCapture, EnableWindow, IsWindowEnabled.
#include "platform/user/focus.h"

#include "platform/user/position.h"

#include <vector>

namespace w16::user {
namespace {

// Keeps the active window, the focus and the mouse capture in the shared State and sends the
// messages that go with their changes. Focus follows activation: SetFocus first activates the
// top-level window above its target, and activate drops a focus left outside the new active
// window. A message handler may destroy windows or change this state in mid-call, so handles are
// kept across SendMessage and looked up again with find.
HWND lastActive = 0;  // the window to give activation back to when the host returns it

} // namespace

// Minimized windows pass this test; activateNext rules them out itself.
bool canActivate(const Window& w) {
    return !w.isChild() && !w.destroying && (w.style & WS_VISIBLE) && !(w.style & WS_DISABLED);
}

void activate(Window* w, WORD how) {
    State& s = state();
    HWND next = w ? w->handle : 0;
    if (next == s.active && (s.appActive || !next)) return;
    HWND old = s.active;
    if (old) {
        SendMessage(old, WM_NCACTIVATE, FALSE, MAKELPARAM(next, 0));
        SendMessage(old, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(next, IsIconic(old)));
    }
    s.active = 0;
    // The old window's handlers may have destroyed the next one, which then counts as no window at
    // all.
    if (!next || !find(next)) {
        // Nothing is active now, so no window of this program keeps the focus.
        if (s.focus) SetFocus(0);
        return;
    }
    if (!s.appActive) {
        s.appActive = true;
        // A copy, since WM_ACTIVATEAPP handlers may create, destroy or reorder top-level windows
        // during the loop.
        std::vector<HWND> tops = desktop().children;
        for (HWND top : tops)
            if (find(top)) SendMessage(top, WM_ACTIVATEAPP, TRUE, 0);
        if (!find(next)) return;
    }
    s.active = next;
    lastActive = next;
    raiseWithOwned(*find(next));
    // Only the window losing activation hears which one takes it (it may keep its active
    // look beside its own popup); the window gaining it always draws active.
    SendMessage(next, WM_NCACTIVATE, TRUE, 0);
    SendMessage(next, WM_ACTIVATE, how, MAKELPARAM(old, IsIconic(next)));
    // The focus never stays in a window that is no longer active.
    if (Window* f = find(s.focus)) {
        Window* top = topLevelOf(*f);
        if (!top || top->handle != s.active) SetFocus(0);
    }
}

// The owner comes first, even when minimized. The loop returns right after activate, whose
// messages may change the list being walked.
void activateNext(Window& leaving) {
    State& s = state();
    if (Window* owner = find(leaving.owner); owner && canActivate(*owner)) {
        activate(owner, WA_ACTIVE);
        return;
    }
    for (HWND top : desktop().children) {
        Window* t = find(top);
        if (t != &leaving && canActivate(*t) && !(t->style & WS_MINIMIZE)) {
            activate(t, WA_ACTIVE);
            return;
        }
    }
    if (s.active == leaving.handle) activate(nullptr, WA_ACTIVE);
}

void deactivateApp() {
    State& s = state();
    if (!s.appActive) return;
    HWND old = s.active;
    if (old) {
        lastActive = old;
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(0, IsIconic(old)));
    }
    s.active = 0;
    s.appActive = false;
    std::vector<HWND> tops = desktop().children;
    for (HWND top : tops)
        if (find(top)) SendMessage(top, WM_ACTIVATEAPP, FALSE, 0);
    // Comes after active is cleared, so the WM_KILLFOCUS handler already sees no active window.
    if (s.focus) SetFocus(0);
}

void releaseFocusWithin(Window& w) {
    State& s = state();
    Window* f = find(s.focus);
    if (!f || (f != &w && !isAncestor(w, *f))) return;
    Window* parent = w.isChild() ? find(w.parent) : nullptr;
    SetFocus(parent && isShown(*parent) ? parent->handle : 0);
}

void setCaptureWindow(HWND hwnd) {
    State& s = state();
    bool had = s.capture != 0;
    s.capture = hwnd;
    // The backend hears only of changes between none and some: passing capture from one window to
    // another makes no call.
    if (s.backend && had != (hwnd != 0)) s.backend->captureMouse(hwnd != 0);
}

void resetFocus() { lastActive = 0; }

HWND lastActiveWindow() { return lastActive; }

} // namespace w16::user

using namespace w16;
using namespace w16::user;

HWND SetActiveWindow(HWND hwnd) {
    State& s = state();
    HWND old = s.active;
    Window* w = find(hwnd);
    if (!w) return old;
    if (Window* top = topLevelOf(*w); top && canActivate(*top)) activate(top, WA_ACTIVE);
    return old;
}

HWND GetActiveWindow() { return state().active; }

HWND SetFocus(HWND hwnd) {
    State& s = state();
    HWND old = s.focus;
    if (hwnd) {
        Window* w = find(hwnd);
        if (!w || w->destroying) return 0;
        Window* top = topLevelOf(*w);
        if (!top) return 0;
        if (top->handle != s.active) {
            if (!canActivate(*top)) return 0;
            activate(top, WA_ACTIVE);
            if (!find(hwnd)) return 0;
            // Activation may have moved or cleared the focus, so the earlier value is stale.
            old = s.focus;
        }
    }
    if (hwnd == s.focus) return old;
    // Sent while s.focus still holds the old window; the check below relies on that to notice a
    // handler that set another focus.
    if (old && find(old)) SendMessage(old, WM_KILLFOCUS, hwnd, 0);
    // The window may have moved the focus itself while losing it.
    if (s.focus != old) return old;
    s.focus = hwnd && find(hwnd) ? hwnd : 0;
    if (s.focus) SendMessage(s.focus, WM_SETFOCUS, old && find(old) ? old : 0, 0);
    return old;
}

HWND GetFocus() { return state().focus; }

HWND SetCapture(HWND hwnd) {
    HWND old = state().capture;
    if (find(hwnd)) setCaptureWindow(hwnd);
    return old;
}

HWND GetCapture() { return state().capture; }

void ReleaseCapture() { setCaptureWindow(0); }

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    State& s = state();
    Window* w = find(hwnd);
    if (!w) return FALSE;
    BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    // Nothing changes and no WM_ENABLE goes out: disabling a disabled window compares 0 with !1
    // and returns TRUE.
    if (enable == !wasDisabled) return wasDisabled;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        if (s.capture && (s.capture == hwnd || IsChild(hwnd, s.capture))) setCaptureWindow(0);
        if (Window* f = find(s.focus); f && (f == w || isAncestor(*w, *f))) SetFocus(0);
    }
    // Losing the focus above runs handlers that may have destroyed the window.
    if (find(hwnd)) SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

// Looks at the window's own style only, so a child of a disabled parent can still count as
// enabled.
BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = find(hwnd);
    return w && !(w->style & WS_DISABLED);
}
