// The end of the session that the host asks for (a logout, SIGTERM, SIGHUP, SIGINT): from
// then on nothing is asked. Modal loops end with their cancelling answer, a message box
// shown later answers at once without showing, and once the program's own message loop is
// back, every top-level window hears WM_QUERYENDSESSION and WM_ENDSESSION, and WM_QUIT ends
// that loop. A window that ignores both still ends with the loop.
#pragma once

#include "platform/user/window.h"

namespace w16::user {

// The host's request; a second one changes nothing. The caller wakes the waiting loop.
void beginSessionEnd();
bool sessionEnding();
// Each time the queue is asked for a message: from the program's own loop (no window
// procedure or modal loop running) the end of the session is delivered, once.
void deliverSessionEnd();

// Marks a window procedure call or a modal loop, so that the queue can tell the program's
// own loop from the loops that run inside them.
class Nesting {
  public:
    Nesting() { ++state().nesting; }
    ~Nesting() { --state().nesting; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
};

} // namespace w16::user
