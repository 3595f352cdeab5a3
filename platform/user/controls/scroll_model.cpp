// Scroll bar geometry.
#include "platform/user/controls/scroll_model.h"

#include "user.h"

#include <algorithm>

namespace w16::controls {
namespace {

// Turns a bar rectangle and a range into the rectangles of arrows and thumb, then maps points back
// to parts and positions. layoutScroll runs first, and scrollHit and scrollPosAt work from its
// result. Nothing is kept between calls. Rectangles exclude their right and bottom edges, so parts
// that touch never share a point.
bool inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

int16_t s16(int v) { return static_cast<int16_t>(v); }

} // namespace

ScrollLayout layoutScroll(const RECT& bar, bool vertical, const ScrollRange& range) {
    ScrollLayout l;
    l.vertical = vertical;
    l.bar = bar;
    int length = vertical ? bar.bottom - bar.top : bar.right - bar.left;
    int thickness = vertical ? bar.right - bar.left : bar.bottom - bar.top;
    // A bar 16 thick and 20 long gets arrows of 10, which leaves no shaft and so no thumb.
    int arrow = std::min(thickness, length / 2);
    int shaft = length - 2 * arrow;
    int thumbStart = 0;
    bool thumb = range.max > range.min && shaft >= thickness;
    // Multiplying before dividing keeps precision. A bar 16 by 116 with range 0 to 100 and
    // position 50 has a shaft of 84, so the thumb starts at 16 + 50 * 68 / 100 = 50.
    if (thumb) thumbStart = arrow + (range.pos - range.min) * (shaft - thickness) / (range.max - range.min);
    if (vertical) {
        l.lineUp = {bar.left, bar.top, bar.right, s16(bar.top + arrow)};
        l.lineDown = {bar.left, s16(bar.bottom - arrow), bar.right, bar.bottom};
        if (thumb) l.thumb = {bar.left, s16(bar.top + thumbStart), bar.right, s16(bar.top + thumbStart + thickness)};
    } else {
        l.lineUp = {bar.left, bar.top, s16(bar.left + arrow), bar.bottom};
        l.lineDown = {s16(bar.right - arrow), bar.top, bar.right, bar.bottom};
        if (thumb) l.thumb = {s16(bar.left + thumbStart), bar.top, s16(bar.left + thumbStart + thickness), bar.bottom};
    }
    return l;
}

int scrollHit(const ScrollLayout& l, POINT p) {
    if (!inside(l.bar, p)) return -1;
    if (inside(l.lineUp, p)) return SB_LINEUP;
    if (inside(l.lineDown, p)) return SB_LINEDOWN;
    if (inside(l.thumb, p)) return SB_THUMBTRACK;
    // Without a thumb, its rectangle stays empty and a press is split at the middle of the bar
    // instead.
    bool thumbless = l.thumb.left == l.thumb.right;
    int at = l.vertical ? p.y : p.x;
    int middle = thumbless ? (l.vertical ? (l.bar.top + l.bar.bottom) / 2 : (l.bar.left + l.bar.right) / 2)
                           : (l.vertical ? l.thumb.top : l.thumb.left);
    return at < middle ? SB_PAGEUP : SB_PAGEDOWN;
}

int16_t scrollPosAt(const ScrollLayout& l, const ScrollRange& range, int cursor, int grab) {
    int start = l.vertical ? l.lineUp.bottom : l.lineUp.right;
    int end = l.vertical ? l.lineDown.top : l.lineDown.left;
    int thumb = l.vertical ? l.thumb.bottom - l.thumb.top : l.thumb.right - l.thumb.left;
    int travel = end - start - thumb;
    if (travel <= 0 || thumb <= 0) return range.pos;
    int offset = std::clamp(cursor - grab - start, 0, travel);
    // Half the travel is added to round to the nearest position, because layoutScroll rounds down.
    // With range 0 to 10 and travel 68, position 3 lies at offset 20; (200 + 34) / 68 gives 3
    // again, where plain division would give 2.
    return s16(range.min + (offset * (range.max - range.min) + travel / 2) / travel);
}

} // namespace w16::controls
