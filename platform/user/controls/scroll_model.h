// Arithmetic of a scroll bar control, free of windows: its parts, what a press hits and
// the position under a dragged thumb.
//
// The arrows are square (half the bar each when it is too short); the thumb is square
// and missing when the range is empty or the shaft is too short for it.
#pragma once

#include "wintypes.h"

namespace w16::controls {

struct ScrollRange {
    int16_t min = 0;
    int16_t max = 100;
    int16_t pos = 0;
};

struct ScrollLayout {
    bool vertical = true;
    RECT bar{};
    RECT lineUp{};
    RECT lineDown{};
    RECT thumb{};  // empty when there is none
};

ScrollLayout layoutScroll(const RECT& bar, bool vertical, const ScrollRange& range);
// The SB_ code of the part under `p` (SB_THUMBTRACK for the thumb), -1 outside the bar.
int scrollHit(const ScrollLayout& layout, POINT p);
// The position for the thumb's leading edge `grab` pixels before `cursor`.
int16_t scrollPosAt(const ScrollLayout& layout, const ScrollRange& range, int cursor, int grab);

} // namespace w16::controls
