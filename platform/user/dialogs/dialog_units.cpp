// Dialog units and placement.
#include "platform/user/dialogs/dialog_units.h"

#include <algorithm>

namespace w16::dialogs {
namespace {

// MulDiv rounds half away from zero.
int scale(int value, int numerator, int denominator) {
    long product = static_cast<long>(value) * numerator;
    // Half the divisor is added away from zero: 2 units at base 7 give (14 + 2) / 4 = 4, and -2
    // units give -4.
    long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

} // namespace

BaseUnits baseUnitsOf(int lettersExtent, int height) { return {(lettersExtent / 26 + 1) / 2, height}; }

int16_t unitsToPixelsX(int units, const BaseUnits& base) { return static_cast<int16_t>(scale(units, base.cx, 4)); }
int16_t unitsToPixelsY(int units, const BaseUnits& base) { return static_cast<int16_t>(scale(units, base.cy, 8)); }

RECT unitsToPixels(int x, int y, int cx, int cy, const BaseUnits& base) {
    int16_t left = unitsToPixelsX(x, base), top = unitsToPixelsY(y, base);
    // The size is scaled apart from the position, so equal sizes stay equal anywhere. At base 7, x
    // 1 and cx 2 give 2 + 4 = 6, where scaling 3 would give 5.
    return {left, top, static_cast<int16_t>(left + unitsToPixelsX(cx, base)),
            static_cast<int16_t>(top + unitsToPixelsY(cy, base))};
}

POINT keepOnScreen(POINT wanted, SIZE size, SIZE screen) {
    // On a screen 800 wide, a window 300 wide wanted at 600 moves to 500.
    int x = std::max(0, std::min<int>(wanted.x, screen.cx - size.cx));
    int y = std::max(0, std::min<int>(wanted.y, screen.cy - size.cy));
    return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

} // namespace w16::dialogs
