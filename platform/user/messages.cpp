// Messages: SendMessage as a direct call, the posted-message queue, GetMessage and
// PeekMessage in Windows' order (posted, quit, input, paint), TranslateMessage and
// DispatchMessage.
#include "kernel.h"
#include "platform/gdi/fonts.h"
#include "platform/user/host.h"
#include "platform/user/cursor.h"
#include "platform/user/input.h"
#include "platform/user/paint.h"
#include "platform/user/session.h"
#include "platform/user/window.h"

namespace w16::user {
namespace {

bool matches(const MSG& m, HWND hwnd, UINT first, UINT last) {
    if (hwnd && m.hwnd != hwnd) return false;
    if (first == 0 && last == 0) return true;
    return m.message >= first && m.message <= last;
}

bool inRange(UINT message, UINT first, UINT last) {
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool takePosted(MSG& out, HWND hwnd, UINT first, UINT last, bool remove) {
    auto& posted = state().posted;
    for (auto it = posted.begin(); it != posted.end(); ++it) {
        if (!matches(*it, hwnd, first, last)) continue;
        out = *it;
        if (remove) posted.erase(it);
        return true;
    }
    return false;
}

bool takeQuit(MSG& out, bool remove) {
    State& s = state();
    if (!s.quitPosted) return false;
    out = {0, WM_QUIT, static_cast<WPARAM>(s.quitCode), 0, currentTime(), cursorPosition()};
    if (remove) s.quitPosted = false;
    return true;
}

// One pass over everything that can yield a message now; false when nothing can.
bool fetch(MSG& out, HWND hwnd, UINT first, UINT last, bool remove) {
    deliverSessionEnd();
    bool found = takePosted(out, hwnd, first, last, remove) || (!hwnd && takeQuit(out, remove)) ||
                 takeInput(out, hwnd, first, last, remove) ||
                 (inRange(WM_PAINT, first, last) && nextPaint(out, hwnd));
    if (!found || out.message != WM_PAINT) presentAll();
    if (found) {
        if (!out.time) out.time = currentTime();
        if (remove || out.message == WM_PAINT) state().last = out;
    }
    return found;
}

// Nothing to do but wait. Work put off to let the first frame show sooner, and the end of
// the start's fonts, come once the host has been quiet for a moment too: when the queue
// first runs dry, the host's expose of a window just shown may still be on its way, and
// that frame must not wait for the work.
void waitIdle() {
    constexpr DWORD kQuietMs = 100;
    if (!ProfileUpdateDeferred() && !RecordingStartFonts()) {
        waitForInput();
        return;
    }
    if (waitForInput(kQuietMs)) return;
    RunDeferredProfileUpdate();
    FinishStartFonts();
}

} // namespace
} // namespace w16::user

using namespace w16;
using namespace w16::user;

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd == HWND_BROADCAST) {
        std::vector<HWND> tops = desktop().children;
        for (HWND top : tops)
            if (find(top)) SendMessage(top, message, wParam, lParam);
        return 0;
    }
    Window* w = find(hwnd);
    if (!w) return 0;
    Nesting call;
    return w->proc(hwnd, message, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    State& s = state();
    if (hwnd == HWND_BROADCAST) {
        for (HWND top : desktop().children) PostMessage(top, message, wParam, lParam);
        return TRUE;
    }
    if (hwnd && !find(hwnd)) return FALSE;
    s.posted.push_back({hwnd, message, wParam, lParam, currentTime(), cursorPosition()});
    return TRUE;
}

void PostQuitMessage(int16_t exitCode) {
    state().quitPosted = true;
    state().quitCode = exitCode;
}

BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove) {
    MSG m{};
    if (!fetch(m, hwnd, first, last, (remove & PM_REMOVE) != 0)) return FALSE;
    if (msg) *msg = m;
    return TRUE;
}

BOOL GetMessage(LPMSG msg, HWND hwnd, UINT first, UINT last) {
    MSG m{};
    while (!fetch(m, hwnd, first, last, true)) waitIdle();
    if (msg) *msg = m;
    return m.message != WM_QUIT;
}

BOOL WaitMessage() {
    MSG m{};
    while (!fetch(m, 0, 0, 0, false)) waitIdle();
    return TRUE;
}

BOOL TranslateMessage(const MSG* msg) { return msg && translateKey(*msg); }

LONG DispatchMessage(const MSG* msg) {
    if (!msg || !msg->hwnd) return 0;
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

DWORD GetMessagePos() { return static_cast<DWORD>(MAKELONG(state().last.pt.x, state().last.pt.y)); }
LONG GetMessageTime() { return static_cast<LONG>(state().last.time); }
BOOL InSendMessage() { return FALSE; }  // one task: every SendMessage is a plain call
