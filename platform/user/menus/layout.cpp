/*
 * Assigns every item a rectangle under the item's own index, which lets the result of itemAt serve
 * as an item index. A bar is laid out in one pass with a running x, closing a row when the next
 * item needs a new one. A popup is measured a whole column at a time, because each rectangle needs
 * the column's final width. Sums are made in int and clamped to 16 bits when stored.
 */
#include "platform/user/menus/layout.h"

#include <algorithm>
#include <cstdint>

namespace w16::menus {
namespace {

int16_t to16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

RECT makeRect(int left, int top, int right, int bottom) { return {to16(left), to16(top), to16(right), to16(bottom)}; }

// Moves the items [first, end) of one row so the last ends at the bar's right edge.
void pushRight(BarLayout& layout, size_t first, size_t end, int16_t width) {
    if (first >= end) return;
    // If the last item ends at 300 in a bar 400 wide, the whole group moves by 100 and keeps its
    // spacing. A row already reaching or passing the edge stays put.
    int shift = width - layout.items[end - 1].right;
    if (shift <= 0) return;
    for (size_t i = first; i < end; ++i) {
        layout.items[i].left = to16(layout.items[i].left + shift);
        layout.items[i].right = to16(layout.items[i].right + shift);
    }
}

} // namespace

BarLayout layoutBar(const Menu& menu, int16_t width, const MenuMetrics& metrics, const MeasureText& measure) {
    BarLayout layout;
    int x = 0, row = 0;
    size_t rowStart = 0;
    constexpr size_t kNone = SIZE_MAX;
    size_t help = kNone;  // the first MF_HELP item of the current row
    auto endRow = [&](size_t end) {
        if (help != kNone) pushRight(layout, help, end, width);
        help = kNone;
        rowStart = end;
        x = 0;
        ++row;
    };
    for (size_t i = 0; i < menu.items.size(); ++i) {
        const Item& item = menu.items[i];
        int itemWidth = measure(splitText(item.text).label) + 2 * metrics.barPadding;
        bool breaks = (item.flags & (MF_MENUBREAK | MF_MENUBARBREAK)) != 0;
        // The first item of a row never breaks, so an item wider than the bar, or a break flag on
        // the very first item, leaves no empty row.
        if (i > rowStart && (breaks || x + itemWidth > width)) endRow(i);
        if ((item.flags & MF_HELP) && help == kNone) help = i;
        int top = row * metrics.rowHeight;
        layout.items.push_back(makeRect(x, top, x + itemWidth, top + metrics.rowHeight));
        x += itemWidth;
    }
    // Closing the last row applies its help shift and turns row from an index into a count; an
    // empty menu still gets one row.
    endRow(menu.items.size());
    layout.height = to16(std::max(row, 1) * metrics.rowHeight);
    return layout;
}

PopupLayout layoutPopup(const Menu& menu, const MenuMetrics& metrics, const MeasureText& measure) {
    PopupLayout layout;
    layout.items.resize(menu.items.size());
    layout.shortcutRight.resize(menu.items.size());
    int columnLeft = 0;
    size_t first = 0;
    while (first < menu.items.size()) {
        // Starting past `first` ignores the break flag that opened this column and guarantees
        // progress.
        size_t end = first + 1;
        while (end < menu.items.size() && !(menu.items[end].flags & (MF_MENUBREAK | MF_MENUBARBREAK))) ++end;
        int labelWidth = 0, shortcutWidth = 0, y = 0;
        for (size_t i = first; i < end; ++i) {
            ItemText text = splitText(menu.items[i].text);
            labelWidth = std::max<int>(labelWidth, measure(text.label));
            if (!text.shortcut.empty()) shortcutWidth = std::max<int>(shortcutWidth, measure(text.shortcut));
        }
        int columnWidth = metrics.checkWidth + labelWidth + metrics.arrowWidth;
        // With the default metrics, a label of 60 and a shortcut of 40 give 16 + 60 + 16 + 16 + 40
        // = 148, and the shortcut ends at 132.
        if (shortcutWidth > 0) columnWidth += metrics.shortcutGap + shortcutWidth;
        for (size_t i = first; i < end; ++i) {
            int height = menu.items[i].isSeparator() ? metrics.separatorHeight : metrics.rowHeight;
            layout.items[i] = makeRect(columnLeft, y, columnLeft + columnWidth, y + height);
            layout.shortcutRight[i] = to16(columnLeft + columnWidth - metrics.arrowWidth);
            y += height;
        }
        layout.height = to16(std::max<int>(layout.height, y));
        columnLeft += columnWidth;
        first = end;
    }
    layout.width = to16(columnLeft);
    return layout;
}

int itemAt(const std::vector<RECT>& items, POINT p) {
    for (size_t i = 0; i < items.size(); ++i) {
        const RECT& r = items[i];
        // Right and bottom edges are excluded, so a point on a shared edge belongs to one item.
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return static_cast<int>(i);
    }
    return -1;
}

} // namespace w16::menus
