// The cursor: LoadCursor (the system cursors), SetCursor, GetCursorPos, SetCursorPos,
// ClipCursor, GetClipCursor, and MessageBeep.
#include "platform/user/cursor.h"

#include "platform/user/util.h"
#include "platform/user/window.h"

#include <algorithm>

namespace w16::user {
namespace {

// Keeps a single shared cursor state: position, confinement, current handle and the table of
// loaded shapes. Positions enter through trackCursor, called directly or by SetCursorPos, and are
// confined before they are stored. Changes of shape, position and confinement are passed on to the
// backend when there is one; the state is kept either way.
struct Cursor {
    CursorShape shape = CursorShape::Arrow;
};

// The clip rectangle counts only while clipped is true; ClipCursor resets it to an empty one on
// release.
struct CursorState {
    POINT position{};
    bool clipped = false;
    RECT clip{};
    HCURSOR current = 0;
    HandleTable<Cursor> cursors{0xF000, 0x0100};
};

CursorState& cursor() {
    static CursorState instance;
    return instance;
}

Backend* backend() { return state().backend; }

POINT confined(POINT p) {
    const CursorState& c = cursor();
    // The screen is applied first and the clip second, so the clip has the last word if it reaches
    // past the screen.
    p = ClampIntoRect(p, desktop().rect);
    return c.clipped ? ClampIntoRect(p, c.clip) : p;
}

} // namespace

POINT cursorPosition() { return cursor().position; }

POINT trackCursor(POINT screenPoint) {
    cursor().position = confined(screenPoint);
    return cursor().position;
}

bool cursorClip(RECT& rect) {
    rect = cursor().clip;
    return cursor().clipped;
}

// Replacing the whole state also empties the handle table, so cursors loaded earlier must be
// loaded again.
void resetCursor() { cursor() = CursorState{}; }

} // namespace w16::user

using namespace w16;
using namespace w16::user;

// Serves only system cursors named by number: a module instance, a string name or an unlisted
// number gives 0.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
    if (instance || !isIntResource(name)) return 0;
    static constexpr std::pair<WORD, CursorShape> kSystem[] = {
        {32512, CursorShape::Arrow},   {32513, CursorShape::IBeam},    {32514, CursorShape::Wait},
        {32515, CursorShape::Cross},   {32516, CursorShape::UpArrow},  {32640, CursorShape::SizeAll},
        {32641, CursorShape::Arrow},   {32642, CursorShape::SizeNWSE}, {32643, CursorShape::SizeNESW},
        {32644, CursorShape::SizeWE},  {32645, CursorShape::SizeNS},
    };
    auto& cursors = cursor().cursors;
    for (const auto& [id, shape] : kSystem) {
        if (id != intResource(name)) continue;
        HCURSOR found = 0;
        // One handle is made per shape and then reused, so 32512 and 32641, both arrows, share
        // theirs. The shape is copied into wanted because C++17 lambdas can't capture a structured
        // binding.
        cursors.forEach([&, wanted = shape](WORD h, const Cursor& c) {
            if (!found && c.shape == wanted) found = h;
        });
        return found ? found : cursors.add(std::make_unique<Cursor>(Cursor{shape}));
    }
    return 0;
}

HCURSOR SetCursor(HCURSOR handle) {
    CursorState& c = cursor();
    HCURSOR old = c.current;
    // The handle is recorded even if the table doesn't know it, but the backend's shape then stays
    // as it was.
    c.current = handle;
    if (const Cursor* found = c.cursors.get(handle); found && backend()) backend()->setCursorShape(found->shape);
    return old;
}

void GetCursorPos(LPPOINT point) {
    if (point) *point = cursor().position;
}

void SetCursorPos(int16_t x, int16_t y) {
    // Going through trackCursor means the backend receives the confined point and not the one
    // asked for.
    POINT p = trackCursor({x, y});
    if (Backend* b = backend()) b->setCursorPos(p);
}

void ClipCursor(LPCRECT rect) {
    CursorState& c = cursor();
    c.clipped = rect != nullptr;
    c.clip = rect ? *rect : RECT{};
    if (Backend* b = backend()) b->clipCursor(rect);
    // Brings the cursor inside the new confinement at once. The clip must be stored before this,
    // since confined reads it. Releasing the clip moves nothing.
    if (rect) SetCursorPos(c.position.x, c.position.y);
}

void GetClipCursor(LPRECT rect) {
    if (!rect) return;
    *rect = cursor().clipped ? cursor().clip : desktop().rect;
}

void MessageBeep(UINT type) {
    if (Backend* b = backend()) b->beep(type);
}
