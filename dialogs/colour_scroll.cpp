/*
 * Turns a scroll code and the current position into a new position, without touching a window.
 */
#include "dialogs/colour_scroll.h"

#include <algorithm>

#include "user.h"

namespace {

constexpr int16_t PAGE = 10;

// Takes an int, so the sum is limited before it is narrowed: 4 - 10 = -6 becomes 0, and 250 + 10 =
// 260 becomes 255.
int16_t Clamped(int value) { return static_cast<int16_t>(std::clamp(value, 0, int{COLOUR_MAX})); }

} // namespace

int16_t ScrolledPosition(WORD code, int16_t position, int16_t thumb) {
    switch (code) {
    case SB_LINEUP:
        return Clamped(position - 1);
    case SB_LINEDOWN:
        return Clamped(position + 1);
    case SB_PAGEUP:
        return Clamped(position - PAGE);
    case SB_PAGEDOWN:
        return Clamped(position + PAGE);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return Clamped(thumb);
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return COLOUR_MAX;
    }
    return -1;
}
