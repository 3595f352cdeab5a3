#include "platform/user/session.h"

#include "platform/user/focus.h"

#include <vector>

namespace w16::user {

void beginSessionEnd() {
    State& s = state();
    if (s.sessionEnd != SessionEnd::Running) return;
    s.sessionEnd = SessionEnd::Ending;
    // Menus and drags end with their capture; dialogs see the flag when their loop wakes.
    ReleaseCapture();
}

bool sessionEnding() { return state().sessionEnd != SessionEnd::Running; }

void deliverSessionEnd() {
    State& s = state();
    if (s.sessionEnd != SessionEnd::Ending || s.nesting > 0) return;
    s.sessionEnd = SessionEnd::Delivered;
    const std::vector<HWND> tops = desktop().children;
    for (HWND top : tops)
        if (find(top)) SendMessage(top, WM_QUERYENDSESSION, 0, 0);
    for (HWND top : tops)
        if (find(top)) SendMessage(top, WM_ENDSESSION, TRUE, 0);
    PostQuitMessage(0);
}

} // namespace w16::user
