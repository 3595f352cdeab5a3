// Where the items of a menu bar and of a popup menu go. Pure arithmetic on the item
// list and a text measure, so the look is the same on every backend and testable alone.
//
// A bar fills rows of `rowHeight` from the left; an item that does not fit on the row
// starts the next one, as do MF_MENUBREAK and MF_MENUBARBREAK, and the MF_HELP item with
// every item after it is pushed to the right end of its row. A popup stacks its items in
// columns (MF_MENUBREAK starts a new one): a check-mark margin, the label, and the text
// after a tab right-aligned in a column of its own.
#pragma once

#include "platform/user/menus/menu.h"

#include <functional>
#include <string_view>
#include <vector>

namespace w16::menus {

using MeasureText = std::function<int16_t(std::string_view)>;

struct MenuMetrics {
    int16_t rowHeight = 18;      // one bar row and one popup text item
    int16_t separatorHeight = 8;
    int16_t barPadding = 8;      // either side of a bar label
    int16_t checkWidth = 16;     // popup margin left of a label, room for the check mark
    int16_t arrowWidth = 16;     // popup margin right of a label, room for a submenu arrow
    int16_t shortcutGap = 16;    // least room between a label and its shortcut
};

// Rectangles relative to the bar's top left; the height counts whole rows.
struct BarLayout {
    std::vector<RECT> items;
    int16_t height = 0;
};
BarLayout layoutBar(const Menu& menu, int16_t width, const MenuMetrics& metrics, const MeasureText& measure);

// Rectangles relative to the popup's content area; shortcutRight is where each item's
// shortcut text ends (the right edge of its column less the arrow margin).
struct PopupLayout {
    std::vector<RECT> items;
    std::vector<int16_t> shortcutRight;
    int16_t width = 0;
    int16_t height = 0;
};
PopupLayout layoutPopup(const Menu& menu, const MenuMetrics& metrics, const MeasureText& measure);

// The item under a point of the layout's coordinates, or -1.
int itemAt(const std::vector<RECT>& items, POINT p);

} // namespace w16::menus
