// Rectangle helpers of USER. Right and bottom are exclusive (see wintypes.h).
#include "platform/gdi/region.h"
#include "user.h"

#include <algorithm>

void SetRect(LPRECT rect, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    if (rect) *rect = {left, top, right, bottom};
}

void SetRectEmpty(LPRECT rect) {
    if (rect) *rect = {};
}

int16_t CopyRect(LPRECT dest, LPCRECT source) {
    if (!dest || !source) return FALSE;
    *dest = *source;
    return TRUE;
}

// Moves each edge outwards, so the width changes by twice dx. Negative amounts shrink and may turn
// the rectangle inside out: {0, 0, 10, 10} by -6 gives {6, 6, 4, 4}, which IsRectEmpty reports as
// empty.
void InflateRect(LPRECT rect, int16_t dx, int16_t dy) {
    if (!rect) return;
    rect->left = static_cast<int16_t>(rect->left - dx);
    rect->top = static_cast<int16_t>(rect->top - dy);
    rect->right = static_cast<int16_t>(rect->right + dx);
    rect->bottom = static_cast<int16_t>(rect->bottom + dy);
}

void OffsetRect(LPRECT rect, int16_t dx, int16_t dy) {
    if (rect) *rect = w16::OffsetRectBy(*rect, dx, dy);
}

// Null and inside-out rectangles count as empty too.
BOOL IsRectEmpty(LPCRECT rect) { return !rect || rect->right <= rect->left || rect->bottom <= rect->top; }

int16_t IntersectRect(LPRECT dest, LPCRECT a, LPCRECT b) {
    if (!dest || !a || !b) return FALSE;
    *dest = w16::IntersectRects(*a, *b);
    return IsRectEmpty(dest) ? FALSE : TRUE;
}

int16_t UnionRect(LPRECT dest, LPCRECT a, LPCRECT b) {
    if (!dest || !a || !b) return FALSE;
    // An empty rectangle adds nothing, wherever it lies: {0, 0, 0, 0} with {10, 10, 20, 20} gives
    // the second, not {0, 0, 20, 20}.
    if (IsRectEmpty(a)) {
        *dest = IsRectEmpty(b) ? RECT{} : *b;
    } else if (IsRectEmpty(b)) {
        *dest = *a;
    } else {
        *dest = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                 std::max(a->bottom, b->bottom)};
    }
    return IsRectEmpty(dest) ? FALSE : TRUE;
}

BOOL PtInRect(LPCRECT rect, POINT p) {
    return rect && p.x >= rect->left && p.x < rect->right && p.y >= rect->top && p.y < rect->bottom;
}

// Compares edges, not areas, so two empty rectangles at different places differ, and a null equals
// nothing, not even another null.
BOOL EqualRect(LPCRECT a, LPCRECT b) {
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}
