// Menu bar wrapping and MF_HELP placement, popup columns and shortcut alignment, with a
// text measure of 8 pixels a character.
#include "platform/user/menus/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using w16::menus::Item;
using w16::menus::Menu;

// Width grows with the character count alone, so expected rectangles can be worked out by hand.
// "&File" counts as 32, not 40, because the layout leaves the mnemonic's ampersand out.
int16_t eightEach(std::string_view text) { return static_cast<int16_t>(8 * text.size()); }

// All items share command 1, since the expected layouts follow from flags and text only.
Menu menuOf(std::vector<std::pair<UINT, std::string>> items) {
    Menu m;
    for (auto& [flags, text] : items) m.items.push_back(Item{flags, 1, text});
    return m;
}

// The bottom edge is left out; row heights show in the next row's top and in the layout's total
// height.
struct Span {
    int left, top, right;
};

std::vector<Span> spans(const std::vector<RECT>& rects) {
    std::vector<Span> result;
    for (const RECT& r : rects) result.push_back({r.left, r.top, r.right});
    return result;
}

// Lets EXPECT_EQ compare whole vectors of spans, and PrintTo below makes a failure readable.
bool operator==(const Span& a, const Span& b) { return a.left == b.left && a.top == b.top && a.right == b.right; }

void PrintTo(const Span& s, std::ostream* os) { *os << "{" << s.left << "," << s.top << "," << s.right << "}"; }

// Help is pushed right by the width of itself and what follows: with &Edit after it, 200 - 48 - 48
// = 104. On the 100-wide bar three items need 144, so Help wraps and starts at 100 - 48 = 52.
TEST(MenuBarLayout, RowsWrapBreakAndPushHelpRight) {
    const w16::menus::MenuMetrics metrics;
    // Widths: "&File" 4 chars -> 32 + 16 = 48; "&Edit" 48; "&Window" 6 -> 64; "&Help" 48.
    struct Case {
        const char* what;
        Menu menu;
        int16_t width;
        std::vector<Span> expected;
        int16_t height;
    } cases[] = {
        {"one row", menuOf({{0, "&File"}, {0, "&Edit"}}), 200, {{0, 0, 48}, {48, 0, 96}}, 18},
        {"wraps when full", menuOf({{0, "&File"}, {0, "&Edit"}, {0, "&Window"}}), 120,
         {{0, 0, 48}, {48, 0, 96}, {0, 18, 64}}, 36},
        {"help at the right end", menuOf({{0, "&File"}, {MF_HELP, "&Help"}}), 200, {{0, 0, 48}, {152, 0, 200}}, 18},
        {"help and what follows move together", menuOf({{MF_HELP, "&Help"}, {0, "&Edit"}}), 200,
         {{104, 0, 152}, {152, 0, 200}}, 18},
        {"help on the wrapped row", menuOf({{0, "&File"}, {0, "&Edit"}, {MF_HELP, "&Help"}}), 100,
         {{0, 0, 48}, {48, 0, 96}, {52, 18, 100}}, 36},
        {"menu break starts a row", menuOf({{0, "&File"}, {MF_MENUBREAK, "&Edit"}}), 400, {{0, 0, 48}, {0, 18, 48}}, 36},
        {"an item wider than the bar keeps its row", menuOf({{0, "&Window"}}), 30, {{0, 0, 64}}, 18},
        {"an empty bar is one row", menuOf({}), 100, {}, 18},
    };
    for (const Case& c : cases) {
        w16::menus::BarLayout layout = w16::menus::layoutBar(c.menu, c.width, metrics, eightEach);
        EXPECT_EQ(spans(layout.items), c.expected) << c.what;
        EXPECT_EQ(layout.height, c.height) << c.what;
    }
}

TEST(PopupLayout, ShortcutsAlignInTheirColumn) {
    const w16::menus::MenuMetrics metrics;
    Menu menu = menuOf({{0, "&New\tAlt+N"}, {MF_SEPARATOR, ""}, {0, "E&xit\tAlt+F4"}, {0, "&Birthday"}});
    w16::menus::PopupLayout layout = w16::menus::layoutPopup(menu, metrics, eightEach);
    // Column: 16 check + 64 ("Birthday") + 16 gap + 48 ("Alt+F4") + 16 arrow = 160.
    EXPECT_EQ(layout.width, 160);
    // Text rows are 18 high and the separator 8, so the tops run 0, 18, 26, 44 and the height ends
    // at 62.
    EXPECT_EQ(spans(layout.items), (std::vector<Span>{{0, 0, 160}, {0, 18, 160}, {0, 26, 160}, {0, 44, 160}}));
    EXPECT_EQ(layout.height, 62);
    // Each row reports the same right edge for its shortcut, 160 less the 16 for the arrow, even
    // rows that have no shortcut.
    for (int16_t right : layout.shortcutRight) EXPECT_EQ(right, 144);
}

TEST(PopupLayout, MenuBreakStartsAColumn) {
    const w16::menus::MenuMetrics metrics;
    Menu menu = menuOf({{0, "One"}, {0, "Two"}, {MF_MENUBREAK, "Three"}});
    w16::menus::PopupLayout layout = w16::menus::layoutPopup(menu, metrics, eightEach);
    // First column 16 + 24 + 16 = 56 wide, the second 16 + 40 + 16 = 72.
    EXPECT_EQ(spans(layout.items), (std::vector<Span>{{0, 0, 56}, {0, 18, 56}, {56, 0, 128}}));
    EXPECT_EQ(layout.width, 128);
    // The taller column sets the height: two rows of 18.
    EXPECT_EQ(layout.height, 36);
    // Right and bottom edges are exclusive. x 60 is in the second column, whose only item ends at
    // y 18, so y 20 hits nothing; {55, 35} is the last pixel of "Two".
    EXPECT_EQ(w16::menus::itemAt(layout.items, {60, 5}), 2);
    EXPECT_EQ(w16::menus::itemAt(layout.items, {60, 20}), -1);
    EXPECT_EQ(w16::menus::itemAt(layout.items, {55, 35}), 1);
}

} // namespace
