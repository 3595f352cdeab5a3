// The SCROLLBAR class: horizontal and vertical bars (a short one is a spin of two
// arrows), with arrows, page areas, thumb drag and keys. Every action ends with
// SB_ENDSCROLL; the owner moves the thumb with SetScrollPos.
#include "platform/user/controls/controls.h"
#include "platform/user/controls/scroll_model.h"

#include "platform/user/ncdraw.h"
#include "user.h"

#include <algorithm>

namespace w16::controls {
namespace {

// The first repeat of a held arrow or page comes after the delay, then every interval.
constexpr DWORD kRepeatDelay = 400;
constexpr DWORD kRepeatInterval = 100;

// What one bar remembers between messages. The fields after the range describe a press in progress
// and mean something only while part is not -1, except focused, which follows the focus messages.
struct Bar {
    ScrollRange range{0, 0, 0};
    int part = -1;  // the SB_ code being held, -1 when none
    // Whether the mouse is still over the held part. Only then is an arrow drawn pressed and does
    // the part repeat.
    bool inPart = false;
    // Distance from the thumb's leading edge to the point pressed, so the thumb doesn't jump to
    // the cursor when a drag begins.
    int grab = 0;
    // The position under a dragged thumb. It stays apart from range.pos, which changes only
    // through setPos and setRange.
    int16_t trackPos = 0;
    DWORD nextRepeat = 0;
    bool focused = false;
};

Records<Bar> bars;

bool isVertical(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & SBS_VERT) != 0; }

// Painting and hit testing both take their layout from here, so they agree. During a drag the
// thumb stands at trackPos, not at the position the owner has set.
ScrollLayout layoutOf(HWND hwnd, const Bar& b) {
    RECT client;
    GetClientRect(hwnd, &client);
    ScrollRange shown = b.range;
    if (b.part == SB_THUMBTRACK) shown.pos = b.trackPos;
    return layoutScroll(client, isVertical(hwnd), shown);
}

// Notifies the parent synchronously: the code goes in wParam, the position in the low word of
// lParam and the bar's handle in the high word. The parent may call back into this bar before it
// returns, so the callers update their state first.
void send(HWND hwnd, int code, int16_t pos = 0) {
    HWND parent = GetParent(hwnd);
    if (!parent) return;
    UINT message = isVertical(hwnd) ? WM_VSCROLL : WM_HSCROLL;
    SendMessage(parent, message, static_cast<WPARAM>(code), MAKELPARAM(static_cast<WORD>(pos), hwnd));
}

void fillIndex(HDC dc, const RECT& r, int index) { user::fillSysColour(dc, r, index); }

// A part inside the bar's black outline, as a raised (or pressed) button.
RECT drawPart(HDC dc, RECT r, bool pressed) {
    fillIndex(dc, r, COLOR_WINDOWFRAME);
    InflateRect(&r, -1, -1);
    user::drawButtonFace(dc, r, pressed);
    return r;
}

// Paints from back to front: the outline colour over the whole bar, the shaft one pixel inside it,
// then the arrows and the thumb on top.
void paint(HWND hwnd, HDC dc, const Bar& b) {
    ScrollLayout l = layoutOf(hwnd, b);
    HBRUSH shaft = parentColours(hwnd, dc, CTLCOLOR_SCROLLBAR);
    fillIndex(dc, l.bar, COLOR_WINDOWFRAME);
    RECT inner = l.bar;
    InflateRect(&inner, -1, -1);
    FillRect(dc, &inner, shaft);
    bool vertical = l.vertical;
    bool upHeld = b.part == SB_LINEUP && b.inPart, downHeld = b.part == SB_LINEDOWN && b.inPart;
    user::drawArrow(dc, drawPart(dc, l.lineUp, upHeld), vertical ? user::Arrow::Up : user::Arrow::Left, upHeld);
    user::drawArrow(dc, drawPart(dc, l.lineDown, downHeld), vertical ? user::Arrow::Down : user::Arrow::Right, downHeld);
    // An empty thumb rectangle means there is no thumb, and so no place for the focus mark either.
    if (l.thumb.left == l.thumb.right) return;
    RECT face = drawPart(dc, l.thumb, false);
    if (b.focused) {
        InflateRect(&face, -2, -2);
        drawFocus(dc, face);
    }
}

// Painting waits for WM_PAINT, which comes after the parent has painted beneath.
void redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// The words are read as signed because a captured mouse can be left of or above the bar: 0xFFFB is
// -5, not 65531.
POINT pointOf(LPARAM lParam) { return {static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))}; }

// Starts a press. A thumb press only notes where it was grabbed and sends nothing until the
// position changes; an arrow or page area acts at once and arms the repeat.
LRESULT mouseDown(HWND hwnd, Bar& b, LPARAM lParam) {
    if ((GetWindowLong(hwnd, GWL_STYLE) & WS_TABSTOP) && GetFocus() != hwnd) SetFocus(hwnd);
    ScrollLayout l = layoutOf(hwnd, b);
    POINT p = pointOf(lParam);
    int part = scrollHit(l, p);
    if (part < 0) return 0;
    // With the capture, moves and the release arrive even when the mouse has left the bar, so the
    // press can be ended.
    SetCapture(hwnd);
    b.part = part;
    b.inPart = true;
    if (part == SB_THUMBTRACK) {
        // With the thumb's top at 50 and a press at 57, grab is 7; moving the cursor to 60 then
        // asks for an edge at 53.
        b.grab = l.vertical ? p.y - l.thumb.top : p.x - l.thumb.left;
        b.trackPos = b.range.pos;
        return 0;
    }
    b.nextRepeat = GetTickCount() + kRepeatDelay;
    redraw(hwnd);
    send(hwnd, part);
    return 0;
}

LRESULT mouseMove(HWND hwnd, Bar& b, LPARAM lParam) {
    if (b.part < 0) return 0;
    ScrollLayout l = layoutOf(hwnd, b);
    POINT p = pointOf(lParam);
    if (b.part == SB_THUMBTRACK) {
        // Only the arrows' edges and the thumb's length are taken from the layout, so drawing the
        // thumb at trackPos doesn't feed back into the result.
        int16_t pos = scrollPosAt(l, b.range, l.vertical ? p.y : p.x, b.grab);
        if (pos == b.trackPos) return 0;
        b.trackPos = pos;
        redraw(hwnd);
        send(hwnd, SB_THUMBTRACK, pos);
        return 0;
    }
    // The layout is worked out afresh on each move. If the owner's scrolling brings the thumb
    // under the mouse during a page press, the hit no longer matches and the repeating stops.
    bool in = scrollHit(l, p) == b.part;
    if (in != b.inPart) {
        b.inPart = in;
        redraw(hwnd);
    }
    // Without timers, a held part repeats as the mouse reports in.
    if (in && GetTickCount() >= b.nextRepeat) {
        // The next repeat is counted from now, not from the missed time, so a late move sends one
        // step and not a burst.
        b.nextRepeat = GetTickCount() + kRepeatInterval;
        send(hwnd, b.part);
    }
    return 0;
}

// Ends a press, for a released button and for WM_CANCELMODE alike. The part is cleared before the
// capture is released and the parent is told, so messages arriving meanwhile find the bar idle.
// After a drag the thumb is drawn at range.pos again, so it stays at the new place only if the
// owner sets that position.
LRESULT mouseUp(HWND hwnd, Bar& b) {
    if (b.part < 0) return 0;
    int part = b.part;
    b.part = -1;
    ReleaseCapture();
    redraw(hwnd);
    if (part == SB_THUMBTRACK) send(hwnd, SB_THUMBPOSITION, b.trackPos);
    send(hwnd, SB_ENDSCROLL);
    return 0;
}

// Both arrow pairs work whichever way the bar runs. The keys only notify the parent and leave the
// bar's own position alone.
LRESULT keyDown(HWND hwnd, WPARAM key) {
    int code = -1;
    switch (key) {
    case VK_UP:
    case VK_LEFT: code = SB_LINEUP; break;
    case VK_DOWN:
    case VK_RIGHT: code = SB_LINEDOWN; break;
    case VK_PRIOR: code = SB_PAGEUP; break;
    case VK_NEXT: code = SB_PAGEDOWN; break;
    case VK_HOME: code = SB_TOP; break;
    case VK_END: code = SB_BOTTOM; break;
    default: return 0;
    }
    send(hwnd, code);
    send(hwnd, SB_ENDSCROLL);
    return 0;
}

LRESULT setRange(HWND hwnd, Bar& b, int16_t min, int16_t max, bool redrawNow) {
    // A reversed range is ignored, since std::clamp below requires min not to exceed max. Equal
    // limits are accepted and leave the bar without a thumb.
    if (max < min) return 0;
    b.range.min = min;
    b.range.max = max;
    b.range.pos = std::clamp(b.range.pos, min, max);
    if (redrawNow) redraw(hwnd);
    return 0;
}

// Returns the position held before the call. The new one is forced into the range: 120 in a range
// of 0 to 100 becomes 100. A redraw happens only when the stored value changed.
LRESULT setPos(HWND hwnd, Bar& b, int16_t pos, bool redrawNow) {
    int16_t old = b.range.pos;
    b.range.pos = std::clamp(pos, b.range.min, b.range.max);
    if (redrawNow && old != b.range.pos) redraw(hwnd);
    return old;
}

} // namespace

LRESULT CALLBACK ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The record is looked up for every message before the switch and may be null; cases that need
    // it then answer 0.
    Bar* b = bars.track(hwnd, message);
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_PAINT: return paintControl(hwnd, b, paint);
    case WM_SETFONT:
    case WM_GETFONT: return DefWindowProc(hwnd, message, wParam, lParam);  // it shows no text
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (b) b->focused = message == WM_SETFOCUS;
        redraw(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
    // A double click counts as another press, so quick clicks on an arrow each scroll.
    case WM_LBUTTONDBLCLK: return b ? mouseDown(hwnd, *b, lParam) : 0;
    case WM_MOUSEMOVE: return b ? mouseMove(hwnd, *b, lParam) : 0;
    case WM_LBUTTONUP: return b ? mouseUp(hwnd, *b) : 0;
    case WM_CANCELMODE: return b ? mouseUp(hwnd, *b) : 0;
    case WM_KEYDOWN: return keyDown(hwnd, wParam);
    case SBM_SETPOS: return b ? setPos(hwnd, *b, static_cast<int16_t>(wParam), lParam != 0) : 0;
    case SBM_GETPOS: return b ? b->range.pos : 0;
    case SBM_SETRANGE:
        // The limits come packed in lParam, min in the low word and max in the high word, while
        // wParam says whether to redraw.
        return b ? setRange(hwnd, *b, static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)), wParam != 0) : 0;
    case SBM_GETRANGE: return b ? MAKELONG(static_cast<WORD>(b->range.min), static_cast<WORD>(b->range.max)) : 0;
    }
    return DefControlProc(hwnd, message, wParam, lParam);
}

} // namespace w16::controls
