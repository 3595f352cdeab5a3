// ResetUser, and USER's figures for GetFreeSystemResources.
#include "kernel.h"
#include "platform/user/cursor.h"
#include "platform/user/dcs.h"
#include "platform/user/focus.h"
#include "platform/user/input.h"
#include "platform/user/sysmetrics.h"
#include "platform/user/window.h"
#include "platform/user/mdi/mdi.h"
#include "platform/user/menus/menu.h"
#include "platform/user/menus/track.h"

namespace w16::user {

void reportHeap() {
    SetHeapReporter("USER", [] {
        // Fetched anew on each call, so the figures are those of the moment of asking.
        const auto& windows = state().windows;
        return HeapUsage{windows.used(), windows.capacity()};
    });
}

} // namespace w16::user

void w16::ResetUser() {
    using namespace w16::user;
    State& s = state();
    // Dialogs and window DCs are reset while the window table and the backend are still in place.
    ResetDialogs();
    resetWindowDCs();
    // Host windows must go before the table is cleared, since the records hold the only handles
    // used here to destroy them, and before the backend pointer is dropped further down. Without a
    // backend there is nothing to destroy them through.
    if (s.backend)
        s.windows.forEach([&](WORD, Window& w) {
            if (w.host) s.backend->destroyWindow(w.host);
        });
    s.windows.clear();
    s.classes.clear();
    s.desktop = s.active = s.focus = s.capture = 0;
    s.appActive = false;
    s.cascade = 0;
    s.posted.clear();
    s.quitPosted = false;
    s.quitCode = 0;
    s.last = {};
    s.nesting = 0;
    s.sessionEnd = SessionEnd::Running;
    s.backend = nullptr;
    resetInput();
    resetCursor();
    menus::ResetMenus();
    menus::resetTracking();
    mdi::ResetMdi();
    resetFocus();
    resetSysColorBrushes();
    reportHeap();
}
