// Window scroll bars: SetScrollRange, GetScrollRange, SetScrollPos, GetScrollPos,
// ShowScrollBar, their painting, and WM_VSCROLL/WM_HSCROLL from the mouse.
#include "platform/user/scrollbar.h"

#include "gdi.h"
#include "platform/user/ncdraw.h"
#include "platform/user/paint.h"
#include "platform/user/position.h"
#include "platform/user/syscommand.h"

#include <algorithm>

namespace w16::user {
namespace {

// Keeps the range and position of each window's two scroll bars, draws the bars, and turns mouse
// presses on them into scroll messages. scrollParts derives the arrow and thumb rectangles from
// the stored values, and both painting and tracking use it, so a press is tested against the same
// geometry that was drawn. Tracking only reports positions to the window; the stored position
// changes through SetScrollPos or SetScrollRange. Range and position calls for SB_CTL are
// forwarded as SBM_ messages instead of using the window's own bars.
ScrollBar* barOf(Window* w, int16_t bar) {
    if (!w) return nullptr;
    if (bar == SB_VERT) return &w->vscroll;
    if (bar == SB_HORZ) return &w->hscroll;
    return nullptr;
}

DWORD styleOf(int16_t bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

void repaintBars(Window& w) {
    if (isShown(w)) sendNcPaint(w);
}

void setBarShown(Window& w, DWORD bits, bool show) {
    DWORD before = w.style;
    w.style = show ? (w.style | bits) : (w.style & ~bits);
    // Compared so that setting the same range repeatedly does not force a new frame layout each
    // time.
    if (w.style != before)
        setWindowPos(w, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// The inverse of the thumb placement in scrollParts, where `grab` is the distance from the thumb's
// near edge to the cursor. With a shaft from 17 to 100, a 17-pixel thumb and a range of 0 to 100,
// travel is 66; cursor 60 with grab 5 gives offset 38 and position (3800 + 33) / 66 = 58.
int16_t thumbPosition(const ScrollBar& bar, const ScrollParts& parts, bool vertical, int cursor, int grab) {
    int shaftStart = vertical ? parts.lineUp.bottom : parts.lineUp.right;
    int shaftEnd = vertical ? parts.lineDown.top : parts.lineDown.left;
    int thumb = vertical ? parts.thumb.bottom - parts.thumb.top : parts.thumb.right - parts.thumb.left;
    int travel = shaftEnd - shaftStart - thumb;
    // Without room to move, the position stays as it is, which also keeps the division below from
    // dividing by zero.
    if (travel <= 0) return bar.pos;
    // A cursor beyond either end pins the thumb there, so the result stays between min and max.
    int offset = std::clamp(cursor - grab - shaftStart, 0, travel);
    return static_cast<int16_t>(bar.min + (offset * (bar.max - bar.min) + travel / 2) / travel);
}

// The right and bottom edges are exclusive, so a pixel on the border of two adjoining parts
// belongs to one of them.
bool inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

} // namespace

ScrollParts scrollParts(const Window& w, bool vertical, const FrameLayout& layout) {
    ScrollParts p;
    p.bar = vertical ? layout.vscroll : layout.hscroll;
    const ScrollBar& bar = vertical ? w.vscroll : w.hscroll;
    RECT b = p.bar;
    if (vertical) {
        // Arrows are square until the bar is too short for two of them, then they share its
        // length: a bar 17 wide and 20 high gets arrows 10 high.
        int arrow = std::min<int>(b.right - b.left, (b.bottom - b.top) / 2);
        p.lineUp = {b.left, b.top, b.right, static_cast<int16_t>(b.top + arrow)};
        p.lineDown = {b.left, static_cast<int16_t>(b.bottom - arrow), b.right, b.bottom};
        int thumb = GetSystemMetrics(SM_CYVTHUMB);
        int travel = p.lineDown.top - p.lineUp.bottom - thumb;
        // An empty range leaves the thumb empty too, and must be excluded here because the range
        // is the divisor below. With travel 66, position 25 of 0 to 100 puts the thumb 16 pixels
        // past the arrow.
        if (travel >= 0 && bar.max > bar.min) {
            int top = p.lineUp.bottom + (bar.pos - bar.min) * travel / (bar.max - bar.min);
            p.thumb = {b.left, static_cast<int16_t>(top), b.right, static_cast<int16_t>(top + thumb)};
        }
    } else {
        int arrow = std::min<int>(b.bottom - b.top, (b.right - b.left) / 2);
        p.lineUp = {b.left, b.top, static_cast<int16_t>(b.left + arrow), b.bottom};
        p.lineDown = {static_cast<int16_t>(b.right - arrow), b.top, b.right, b.bottom};
        int thumb = GetSystemMetrics(SM_CXHTHUMB);
        int travel = p.lineDown.left - p.lineUp.right - thumb;
        if (travel >= 0 && bar.max > bar.min) {
            int left = p.lineUp.right + (bar.pos - bar.min) * travel / (bar.max - bar.min);
            p.thumb = {static_cast<int16_t>(left), b.top, static_cast<int16_t>(left + thumb), b.bottom};
        }
    }
    return p;
}

void paintScrollBar(Window& w, HDC dc, bool vertical, const FrameLayout& layout) {
    ScrollParts p = scrollParts(w, vertical, layout);
    if (IsRectEmpty(&p.bar)) return;
    fillSysColour(dc, p.bar, COLOR_WINDOWFRAME);
    RECT shaft = p.bar;
    // Shrinking by one pixel leaves the frame colour showing as the bar's outline.
    InflateRect(&shaft, -1, -1);
    fillSysColour(dc, shaft, COLOR_SCROLLBAR);
    // Each part sits inside a black outline shared with the bar's own.
    auto part = [dc](RECT r) {
        fillSysColour(dc, r, COLOR_WINDOWFRAME);
        InflateRect(&r, -1, -1);
        drawButtonFace(dc, r, false);
        return r;
    };
    drawArrow(dc, part(p.lineUp), vertical ? Arrow::Up : Arrow::Left, false);
    drawArrow(dc, part(p.lineDown), vertical ? Arrow::Down : Arrow::Right, false);
    if (!IsRectEmpty(&p.thumb)) part(p.thumb);
}

void trackScrollBar(Window& w, bool vertical, POINT screenPoint) {
    // The messages sent below can destroy the window, so the handle is kept and looked up again
    // after them.
    HWND hwnd = w.handle;
    UINT message = vertical ? WM_VSCROLL : WM_HSCROLL;
    RECT window = screenRect(w);
    // The parts are in window coordinates, so the screen point is shifted by the window's corner.
    POINT p{static_cast<int16_t>(screenPoint.x - window.left), static_cast<int16_t>(screenPoint.y - window.top)};
    ScrollParts parts = scrollParts(w, vertical, frameLayout(w));
    if (inside(parts.thumb, p)) {
        int grab = vertical ? p.y - parts.thumb.top : p.x - parts.thumb.left;
        // The last position reported. Moves that round to the same position send nothing.
        int16_t pos = (vertical ? w.vscroll : w.hscroll).pos;
        bool accepted = trackLoop(
            w,
            [&](POINT s) {
                Window* self = find(hwnd);
                if (!self) return;
                RECT win = screenRect(*self);
                int cursor = vertical ? s.y - win.top : s.x - win.left;
                int16_t next = thumbPosition(vertical ? self->vscroll : self->hscroll, parts, vertical, cursor, grab);
                if (next == pos) return;
                pos = next;
                SendMessage(hwnd, message, SB_THUMBTRACK, MAKELPARAM(pos, 0));
            },
            nullptr);
        // A cancelled drag sends no final position, only the SB_ENDSCROLL below.
        if (accepted) SendMessage(hwnd, message, SB_THUMBPOSITION, MAKELPARAM(pos, 0));
    } else {
        bool before = vertical ? p.y < parts.thumb.top : p.x < parts.thumb.left;
        WPARAM code = inside(parts.lineUp, p)     ? SB_LINEUP
                      : inside(parts.lineDown, p) ? SB_LINEDOWN
                      : before                    ? SB_PAGEUP
                                                  : SB_PAGEDOWN;
        SendMessage(hwnd, message, code, 0);
        // The line or page message has gone out once; this loop only holds the capture until the
        // button is released.
        if (Window* self = find(hwnd)) trackLoop(*self, [](POINT) {}, nullptr);
    }
    if (IsWindow(hwnd)) SendMessage(hwnd, message, SB_ENDSCROLL, 0);
}

} // namespace w16::user

using namespace w16;
using namespace w16::user;

void SetScrollRange(HWND hwnd, int16_t bar, int16_t minPos, int16_t maxPos, BOOL redraw) {
    if (bar == SB_CTL) {
        SendMessage(hwnd, SBM_SETRANGE, redraw, MAKELPARAM(minPos, maxPos));
        return;
    }
    Window* w = find(hwnd);
    ScrollBar* b = barOf(w, bar);
    // A reversed range is ignored as a whole, and std::clamp below depends on that.
    if (!b || maxPos < minPos) return;
    b->min = minPos;
    b->max = maxPos;
    // A position outside the new range moves to its nearer end: 80 becomes 50 when the range
    // shrinks to 0 to 50.
    b->pos = std::clamp(b->pos, minPos, maxPos);
    // An empty range hides the bar; a real one shows it.
    setBarShown(*w, styleOf(bar), minPos != maxPos);
    // Changing the frame can send messages to the window, so it is looked up again before
    // painting.
    if (redraw && (w = find(hwnd))) repaintBars(*w);
}

void GetScrollRange(HWND hwnd, int16_t bar, LPINT minPos, LPINT maxPos) {
    if (bar == SB_CTL) {
        LRESULT range = SendMessage(hwnd, SBM_GETRANGE, 0, 0);
        // The casts restore the sign of the packed halves: 0xFFF6 reads as -10.
        if (minPos) *minPos = static_cast<int16_t>(LOWORD(range));
        if (maxPos) *maxPos = static_cast<int16_t>(HIWORD(range));
        return;
    }
    ScrollBar* b = barOf(find(hwnd), bar);
    if (minPos) *minPos = b ? b->min : 0;
    if (maxPos) *maxPos = b ? b->max : 0;
}

int16_t SetScrollPos(HWND hwnd, int16_t bar, int16_t pos, BOOL redraw) {
    if (bar == SB_CTL) return static_cast<int16_t>(SendMessage(hwnd, SBM_SETPOS, static_cast<WPARAM>(pos), redraw));
    Window* w = find(hwnd);
    ScrollBar* b = barOf(w, bar);
    if (!b) return 0;
    int16_t old = b->pos;
    b->pos = std::clamp(pos, b->min, b->max);
    // A hidden bar still stores its new position; only the painting is skipped.
    if (redraw && b->pos != old && (w->style & styleOf(bar))) repaintBars(*w);
    return old;
}

int16_t GetScrollPos(HWND hwnd, int16_t bar) {
    if (bar == SB_CTL) return static_cast<int16_t>(SendMessage(hwnd, SBM_GETPOS, 0, 0));
    ScrollBar* b = barOf(find(hwnd), bar);
    return b ? b->pos : 0;
}

void ShowScrollBar(HWND hwnd, WORD bar, BOOL show) {
    Window* w = find(hwnd);
    if (!w) return;
    DWORD bits = bar == SB_BOTH ? (WS_VSCROLL | WS_HSCROLL) : bar == SB_VERT ? WS_VSCROLL : bar == SB_HORZ ? WS_HSCROLL : 0;
    // Range and position are untouched, so a bar shown again has its thumb where it was.
    if (bits) setBarShown(*w, bits, show != FALSE);
}
