/*
 * Checks the rules for moving between dialog controls by keyboard, and the arithmetic that turns
 * dialog units into pixels and keeps a dialog on the screen. It works on plain values, without
 * windows. The navigation tests share one list of items and expect indexes into it, with -1 for
 * nothing found, so inserting an item shifts the expected numbers after it.
 */
#include "platform/user/dialogs/dialog_units.h"
#include "platform/user/dialogs/navigation.h"
#include "user.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace w16::dialogs;

NavItem label(const char* text, DWORD style = 0) { return {style, true, DLGC_STATIC, text}; }
// The parameters come in a different order from the fields of NavItem, so that the ones seldom
// given can be left out.
NavItem control(DWORD style, const char* text = "", UINT code = DLGC_BUTTON, bool usable = true) {
    return {style, usable, code, text};
}

// A label, an edit, a group of three radio buttons (the second disabled), a label before
// a list, a check box, OK and Cancel.
const std::vector<NavItem> kDialog = {
    label("&Name:"),                                                       // 0
    control(WS_TABSTOP, "", DLGC_WANTCHARS | DLGC_HASSETSEL),              // 1
    control(WS_TABSTOP | WS_GROUP, "&Red", DLGC_BUTTON | DLGC_RADIOBUTTON),  // 2
    control(0, "&Green", DLGC_BUTTON | DLGC_RADIOBUTTON, false),           // 3
    control(0, "&Blue", DLGC_BUTTON | DLGC_RADIOBUTTON),                   // 4
    label("&Colour", WS_GROUP),                                            // 5
    control(WS_TABSTOP, "", DLGC_WANTARROWS | DLGC_WANTCHARS),             // 6
    control(WS_TABSTOP | WS_GROUP, "&Save"),                               // 7
    control(WS_TABSTOP | WS_GROUP, "OK", DLGC_BUTTON | DLGC_DEFPUSHBUTTON),  // 8
    control(WS_TABSTOP, "Cancel", DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON),     // 9
};

TEST(Navigation, TabVisitsTabStopsInOrderAndWraps) {
    std::vector<int> forward, backward;
    // Each result is the start of the next move, and -1 means no control yet. There are six tab
    // stops, so the seventh move shows the wrap.
    for (int at = -1, n = 0; n < 7; ++n) forward.push_back(at = nextTabStop(kDialog, at, false));
    for (int at = -1, n = 0; n < 7; ++n) backward.push_back(at = nextTabStop(kDialog, at, true));
    EXPECT_EQ(forward, (std::vector<int>{1, 2, 6, 7, 8, 9, 1}));
    EXPECT_EQ(backward, (std::vector<int>{9, 8, 7, 6, 2, 1, 9}));
    EXPECT_EQ(nextTabStop(std::vector<NavItem>{label("x")}, -1, false), -1);
}

TEST(Navigation, ArrowsStayInTheGroupAndPassOverDisabledControls) {
    // A group runs from an item with WS_GROUP up to the next such item. From 4, the label at 5
    // begins a new group, so the move goes round to 2; item 7 is alone because 8 begins another.
    struct Case {
        int from;
        bool back;
        int to;
    } cases[] = {
        {2, false, 4}, {4, false, 2}, {2, true, 4}, {4, true, 2},  // the disabled Green is passed over
        {7, false, 7},                                            // alone in its group
        {8, false, 9}, {9, false, 8},                             // OK and Cancel form a group
        {6, true, 6},                                             // the label of the list's group is no stop
    };
    for (const Case& c : cases) EXPECT_EQ(nextInGroup(kDialog, c.from, c.back), c.to) << c.from << (c.back ? " back" : "");
}

TEST(Navigation, MnemonicsFindTheirControlAndLabelsLeadToTheNext) {
    // The letter comes back in lower case. A doubled ampersand is a literal one and is passed over
    // as a pair, and an ampersand with nothing after it gives 0.
    EXPECT_EQ(mnemonicOf("&Name:"), 'n');
    EXPECT_EQ(mnemonicOf("Fish && &Chips"), 'c');
    EXPECT_EQ(mnemonicOf("AT&&T"), 0);
    EXPECT_EQ(mnemonicOf("Trailing&"), 0);
    // The search ignores case and goes round the end, so N from 1 finds item 0. Green is disabled,
    // so g finds nothing. For c the label at 5 is the answer, and controlAfterLabel then leads to
    // the list at 6.
    struct Case {
        int from;
        char key;
        int found;
    } cases[] = {{-1, 'n', 0}, {1, 'N', 0}, {0, 'b', 4}, {0, 'g', -1}, {1, 'c', 5}, {1, 's', 7}, {1, 'q', -1}};
    for (const Case& c : cases) EXPECT_EQ(findMnemonic(kDialog, c.from, c.key), c.found) << c.key;
    EXPECT_EQ(controlAfterLabel(kDialog, 0), 1);
    EXPECT_EQ(controlAfterLabel(kDialog, 5), 6);
}

TEST(DialogUnits, BaseUnitsAndScalingFollowWindows) {
    // 52 letters 312 pixels wide: (312 / 26 + 1) / 2 = 6; the height is the font's.
    BaseUnits u = baseUnitsOf(312, 13);
    EXPECT_EQ(u.cx, 6);
    EXPECT_EQ(u.cy, 13);
    // Across it is units * 6 / 4 and down units * 13 / 8, rounded to the nearest pixel with halves
    // going away from zero: 4 units down are 6.5, so 7, and -4 give -7.
    struct Case {
        int units;
        int x, y;
    } cases[] = {{4, 6, 7}, {10, 15, 16}, {3, 5, 5}, {0, 0, 0}, {-4, -6, -7}};
    for (const Case& c : cases) {
        EXPECT_EQ(unitsToPixelsX(c.units, u), c.x) << c.units;
        EXPECT_EQ(unitsToPixelsY(c.units, u), c.y) << c.units;
    }
    // The last two lengths are a width and a height, not edges: 145 * 6 / 4 = 217.5 gives 218, and
    // 74 * 13 / 8 = 120.25 gives 120.
    RECT r = unitsToPixels(30, 24, 145, 74, u);
    EXPECT_EQ(r.left, 45);
    EXPECT_EQ(r.top, 39);
    EXPECT_EQ(r.right, 45 + 218);
    EXPECT_EQ(r.bottom, 39 + 120);
}

TEST(DialogUnits, APlaceIsKeptOnTheScreen) {
    SIZE screen{640, 480};
    // A place too far right is pulled back to 640 - 100 = 540, and a negative one becomes 0. A
    // size larger than the screen would give 640 - 700 = -60, so the top left corner wins and it
    // is placed at 0, 0.
    struct Case {
        POINT wanted;
        SIZE size;
        POINT placed;
    } cases[] = {
        {{10, 10}, {100, 100}, {10, 10}},   {{600, 10}, {100, 100}, {540, 10}}, {{-20, 420}, {100, 100}, {0, 380}},
        {{10, 10}, {700, 500}, {0, 0}},
    };
    for (const Case& c : cases) {
        POINT p = keepOnScreen(c.wanted, c.size, screen);
        EXPECT_EQ(p.x, c.placed.x);
        EXPECT_EQ(p.y, c.placed.y);
    }
}

} // namespace
