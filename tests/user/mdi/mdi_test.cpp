// The demo's MDI children: activation, cascade, tile, icons and their titles, restoring,
// the rebuilt system menu, closing and the client's scroll bars.
#include "tests/user/mdi/demo.h"

#include "platform/user/mdi/arrange.h"
#include "platform/user/mdi/client.h"
#include "platform/user/menus/window_menus.h"

#include <algorithm>

#include <cstdio>

namespace demo {
namespace {

class Mdi : public Demo {};

TEST_F(Mdi, ActivationMovesBetweenChildren) {
    HWND one = openChild("one", 0, 0);
    HWND two = openChild("two", 40, 40);
    // The answer packs two values: the active child in the low word and, in the high word, whether
    // it is maximized.
    EXPECT_EQ(LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)), two);
    auto activated = of(two, WM_MDIACTIVATE);
    ASSERT_EQ(activated.size(), 1u);
    // wParam says whether the receiver gains or loses the activation; lParam names the child
    // gaining it in the low word and the one losing it in the high word.
    EXPECT_EQ(activated[0].wParam, TRUE);
    EXPECT_EQ(LOWORD(activated[0].lParam), two);
    EXPECT_EQ(HIWORD(activated[0].lParam), one);
    auto left = of(one, WM_MDIACTIVATE);
    // The first of these came when "one" was opened and the second when "two" took over, so index
    // 1 is the loss.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[1].wParam, FALSE);
    EXPECT_EQ(GetFocus(), two);
}

TEST_F(Mdi, AMinimizedChildShowsItsClassIconAndAnOwnedTitle) {
    HWND child = openChild("body", 10, 10);
    ShowWindow(child, SW_MINIMIZE);
    backend.runUntilIdle();
    ASSERT_TRUE(IsIconic(child));
    RECT icon;
    GetWindowRect(child, &icon);
    EXPECT_EQ(icon.right - icon.left, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(pixel(icon.left + 16, icon.top + 16), usertest::px(RGB(255, 0, 0)));  // the disc
    // This corner is transparent in the icon, so the client's background has to show through.
    EXPECT_EQ(pixel(icon.left + 1, icon.top + 1), usertest::px(GetSysColor(COLOR_APPWORKSPACE)));
    HWND title = 0;
    // A title is a sibling of its icon within the client, tied to it by ownership, so it is found
    // by walking the client's windows.
    for (HWND h = GetWindow(client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (GetWindow(h, GW_OWNER) == child) title = h;
    ASSERT_NE(title, 0);
    RECT t;
    GetWindowRect(title, &t);
    EXPECT_GE(t.top, icon.bottom);
    // One pixel of tolerance allows for the halves being rounded.
    EXPECT_NEAR((t.left + t.right) / 2, (icon.left + icon.right) / 2, 1);
    // Titles stay under the children: the first window of the client is a child proper.
    HWND other = openChild("other", 100, 10);
    EXPECT_EQ(GetWindow(other, GW_HWNDFIRST), other);
    EXPECT_EQ(GetWindow(other, GW_HWNDLAST), title);

    // A click that does not drag the icon opens its system menu.
    backend.click(icon.left + 5, icon.top + 5);
    size_t open = 0;
    // The menu runs its own loop inside pump, so the popup can be counted only from the idle
    // handler. Escape then ends that loop and lets pump return.
    backend.setIdleHandler([&] {
        open = popups().size();
        backend.pressKey(VK_ESCAPE);
    });
    pump();
    // The handler refers to locals of this test and has to be removed before they go out of scope.
    backend.setIdleHandler(nullptr);
    EXPECT_EQ(open, 1u);
    EXPECT_TRUE(IsIconic(child));
}

RECT clientArea(HWND client) {
    RECT r;
    GetClientRect(client, &r);
    return r;
}

bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(Mdi, CascadeStepsTheChildrenWithTheActiveOneInFront) {
    HWND one = openChild("one", 5, 5), two = openChild("two", 50, 10), three = openChild("three", 100, 20);
    // The key takes the whole route: accelerator table, WM_COMMAND to the frame, then
    // WM_MDICASCADE to the client.
    backend.pressKey(VK_F5, w16::ModShift);
    pump();
    RECT area = clientArea(client);
    int16_t step = static_cast<int16_t>(GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME));
    std::vector<RECT> expected = w16::mdi::cascadeRects(3, area.right, area.bottom, step);
    // Cascade hands out its places from the bottom of the z-order, so the last and frontmost place
    // goes to the active child.
    HWND bottomToTop[] = {one, two, three};
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(sameRect(rectInClient(bottomToTop[i]), expected[i])) << i;
    EXPECT_EQ(children().front(), three);
    // With three children the steps do not wrap, so the last one reaches the client's right edge.
    EXPECT_EQ(expected[2].right, area.right);
}

TEST_F(Mdi, TileFillsTheClientAndThePanesStayPut) {
    HWND one = openChild("one", 5, 5), two = openChild("two", 50, 10), three = openChild("three", 100, 20);
    // Tiling resizes the child, but its panes have a fixed size and place that must not change.
    HWND pane = GetWindow(one, GW_CHILD);
    RECT before;
    GetWindowRect(pane, &before);
    RECT oneBefore;
    GetWindowRect(one, &oneBefore);
    backend.pressKey(VK_F4, w16::ModShift);
    pump();
    RECT area = clientArea(client);
    std::vector<RECT> expected = w16::mdi::tileRects(3, area.right, area.bottom, false);
    // Tiling goes from the top of the z-order down, the reverse of the cascade.
    HWND topFirst[] = {three, two, one};
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(sameRect(rectInClient(topFirst[i]), expected[i])) << i;
    RECT after, oneAfter;
    GetWindowRect(pane, &after);
    GetWindowRect(one, &oneAfter);
    // The child itself has moved, so the pane's place is compared relative to the child's corner
    // and not on the screen.
    EXPECT_EQ(after.left - oneAfter.left, before.left - oneBefore.left);
    EXPECT_EQ(after.top - oneAfter.top, before.top - oneBefore.top);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
}

TEST_F(Mdi, HorizontalTilingCanSkipDisabledChildren) {
    HWND one = openChild("one", 5, 5), two = openChild("two", 50, 10), three = openChild("three", 100, 20);
    EnableWindow(two, FALSE);
    RECT kept = rectInClient(two);
    // With "two" skipped there are two windows to place, so they get the two halves of the client
    // side by side: "three", on top, the left one and "one" the right one.
    SendMessage(client, WM_MDITILE, MDITILE_HORIZONTAL | MDITILE_SKIPDISABLED, 0);
    RECT area = clientArea(client);
    std::vector<RECT> expected = w16::mdi::tileRects(2, area.right, area.bottom, true);
    EXPECT_TRUE(sameRect(rectInClient(three), expected[0]));
    EXPECT_TRUE(sameRect(rectInClient(one), expected[1]));
    EXPECT_TRUE(sameRect(rectInClient(two), kept));
}

TEST_F(Mdi, ArrangeIconsPutsIconsInSlotsAndTheirTitlesFollow) {
    HWND one = openChild("one", 5, 5), two = openChild("two", 50, 10);
    // Stays a normal window, so just two slots are filled.
    openChild("three", 100, 20);
    ShowWindow(one, SW_MINIMIZE);
    ShowWindow(two, SW_MINIMIZE);
    // Moves one icon out of its place, so that arranging has something to put right. The zero size
    // is ignored because of SWP_NOSIZE.
    SetWindowPos(one, 0, 300, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    backend.runUntilIdle();
    SendMessage(frame, WM_COMMAND, IDM_ARRANGE, 0);
    backend.runUntilIdle();
    RECT area = clientArea(client);
    int16_t spacing = GetSystemMetrics(SM_CXICONSPACING), size = GetSystemMetrics(SM_CXICON);
    std::vector<RECT> placed = {rectInClient(one), rectInClient(two)};
    // Which icon gets which slot is left open, so the two are compared from left to right.
    std::sort(placed.begin(), placed.end(), [](const RECT& a, const RECT& b) { return a.left < b.left; });
    for (int slot = 0; slot < 2; ++slot) {
        POINT p = w16::mdi::iconPlace(slot, area.right, area.bottom, spacing, size);
        EXPECT_EQ(placed[slot].left, p.x) << slot;
        EXPECT_EQ(placed[slot].top, p.y) << slot;
    }
    for (HWND icon : {one, two}) {
        HWND title = w16::mdi::iconTitleOf(icon);
        ASSERT_NE(title, 0);
        RECT t = rectInClient(title), i = rectInClient(icon);
        EXPECT_GE(t.top, i.bottom);
        EXPECT_NEAR((t.left + t.right) / 2, (i.left + i.right) / 2, 1);
    }
}

// A long title, as a curve window's caption with its date, stays on one line in its icon's
// row: cut to the icon spacing while the icon is inactive, whole while it is active, and the
// client needs no scroll bar for it.
TEST_F(Mdi, AnIconTitleStaysOnOneLineInsideTheIconRow) {
    HWND icon = openChild("BioCurve  -  1993, 05, 01", 30, 30);
    HWND other = openChild("body", 60, 60);
    ShowWindow(icon, SW_MINIMIZE);
    SendMessage(frame, WM_COMMAND, IDM_ARRANGE, 0);
    pump();
    const RECT area = clientArea(client);
    for (bool active : {false, true}) {
        // Activating the other child makes the icon inactive, which is the state with the
        // shortened title.
        SendMessage(client, WM_MDIACTIVATE, active ? icon : other, 0);
        pump();
        HWND title = w16::mdi::iconTitleOf(icon);
        ASSERT_NE(title, 0);
        const RECT t = rectInClient(title), i = rectInClient(icon);
        const int lineHeight = t.bottom - t.top;
        // A title that wrapped would be taller; half the vertical icon spacing is the limit taken
        // for a single line.
        EXPECT_LE(lineHeight, GetSystemMetrics(SM_CYICONSPACING) / 2) << "one line; active " << active;
        EXPECT_LE(t.bottom, area.bottom) << active;
        EXPECT_GE(t.left, 0) << active;
        EXPECT_LE(t.right, area.right) << active;
        const int spacing = GetSystemMetrics(SM_CXICONSPACING);
        if (active)
            EXPECT_GT(t.right - t.left, spacing) << "the whole title";
        else
            EXPECT_LE(t.right - t.left, spacing);
        EXPECT_GE(t.top, i.bottom);
        int16_t low = 0, high = 0;
        GetScrollRange(client, SB_VERT, &low, &high);
        // An empty scroll range, with both ends equal, means that the client sees nothing to
        // scroll to.
        EXPECT_EQ(high, low) << "no vertical scrolling; active " << active;
    }
}

TEST_F(Mdi, AnIconIsRestoredByDoubleClickOnItOrItsTitleOrByOpenIcon) {
    enum Way { OnIcon, OnTitle, ByOpenIcon };
    for (Way way : {OnIcon, OnTitle, ByOpenIcon}) {
        HWND child = openChild("child", 30, 30);
        // Kept from before minimizing, because restoring has to bring back this exact place and
        // size.
        RECT normal = rectInClient(child);
        ShowWindow(child, SW_MINIMIZE);
        backend.runUntilIdle();
        ASSERT_TRUE(IsIconic(child));
        HWND title = w16::mdi::iconTitleOf(child);
        ASSERT_NE(title, 0);
        RECT r;
        // For a double click the target is the middle of the title or of the icon. OpenIcon uses
        // no position.
        GetWindowRect(way == OnTitle ? title : child, &r);
        if (way == ByOpenIcon)
            OpenIcon(child);
        else
            backend.doubleClick((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        pump();
        EXPECT_FALSE(IsIconic(child)) << way;
        EXPECT_TRUE(sameRect(rectInClient(child), normal)) << way;
        EXPECT_FALSE(IsWindow(title)) << way;  // the title goes with the icon
        // Each way starts without the child of the previous round.
        DestroyWindow(child);
    }
}

TEST_F(Mdi, TheRebuiltSystemMenuMinimizesRestoresAndMoves) {
    HWND child = openChild("body", 40, 30);
    HMENU system = GetSystemMenu(child, FALSE);
    // Five commands and two separators, as OpenChild appends them; separators count as items, so
    // Minimize is at position 2.
    ASSERT_EQ(GetMenuItemCount(system), 7);
    EXPECT_EQ(GetMenuItemID(system, 2), SC_MINIMIZE);
    const std::string minus = "-";
    // Both keys are queued before pump runs, since the first opens a menu whose own loop then has
    // to find the second one waiting.
    auto systemMenuKey = [&](WORD vk, const char* text) {
        backend.pressKey(0xBD, w16::ModAlt, minus);  // Alt+'-': the child's own system menu
        backend.pressKey(vk, 0, text);
        pump();
    };
    systemMenuKey('N', "n");  // Mi&nimize
    ASSERT_TRUE(IsIconic(child));
    EXPECT_NE(w16::mdi::iconTitleOf(child), 0);
    systemMenuKey('R', "r");  // &Restore
    ASSERT_FALSE(IsIconic(child));
    EXPECT_EQ(w16::mdi::iconTitleOf(child), 0);
    // Keyboard move: eight pixels a key, Enter keeps the place.
    RECT before = rectInClient(child);
    // The move also runs a loop of its own, so the full sequence up to Enter is queued in advance.
    // Two steps right make 16 pixels and one step down makes 8.
    backend.pressKey(0xBD, w16::ModAlt, minus);
    backend.pressKey('M', 0, "m");
    backend.pressKey(VK_RIGHT);
    backend.pressKey(VK_RIGHT);
    backend.pressKey(VK_DOWN);
    backend.pressKey(VK_RETURN);
    pump();
    RECT after = rectInClient(child);
    EXPECT_EQ(after.left - before.left, 16);
    EXPECT_EQ(after.top - before.top, 8);
    // Opened on a normal window, the menu greyed Restore by its command.
    EXPECT_EQ(GetMenuState(system, SC_RESTORE, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED));
    EXPECT_EQ(GetMenuState(system, SC_MINIMIZE, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_ENABLED));
    // Close, by the menu's mouse path: click the system box, then the item.
    RECT box;
    GetWindowRect(child, &box);
    backend.click(box.left + 5, box.top + 5);
    // The popup exists only while pump is running, so the item's place is worked out from the idle
    // handler. Item 4 is Close: Restore, Move, Minimize and a separator come before it.
    backend.setIdleHandler([&] {
        POINT p = centre(popupItem(system, 4));
        backend.click(p.x, p.y);
    });
    pump();
    backend.setIdleHandler(nullptr);
    EXPECT_FALSE(IsWindow(child));
}

TEST_F(Mdi, ControlF6CyclesAndControlF4ClosesTheActiveChild) {
    HWND one = openChild("one", 0, 0), two = openChild("two", 30, 30), three = openChild("three", 60, 60);
    // The z-order starts as three, two, one. The first Ctrl+F6 activates "two" and sends "three"
    // to the bottom, giving two, one, three; the second activates "one" and gives one, three, two.
    backend.pressKey(VK_F6, w16::ModControl);
    pump();
    EXPECT_EQ(LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)), two);
    EXPECT_EQ(children().back(), three);  // the one left goes to the bottom
    backend.pressKey(VK_F6, w16::ModControl);
    pump();
    EXPECT_EQ(LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)), one);
    backend.pressKey(VK_F4, w16::ModControl);
    pump();
    EXPECT_FALSE(IsWindow(one));
    HWND active = LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0));
    // Either remaining child may become active; what is fixed is that the active one stands in
    // front.
    EXPECT_TRUE(active == two || active == three);
    EXPECT_EQ(children().front(), active);
}

TEST_F(Mdi, CaptionsShowWhichChildIsActive) {
    // Children are 200 wide, so at x = 250 the second does not cover the first, and both captions
    // can be read and clicked.
    HWND one = openChild("one", 0, 0), two = openChild("two", 250, 150);
    auto captionPixel = [&](HWND child) {
        RECT r;
        GetWindowRect(child, &r);
        // Samples the caption just right of the system box and near its top edge.
        return pixel(r.left + GetSystemMetrics(SM_CXSIZE) + 6, r.top + 3);
    };
    EXPECT_EQ(captionPixel(two), usertest::px(GetSysColor(COLOR_ACTIVECAPTION)));
    EXPECT_EQ(captionPixel(one), usertest::px(GetSysColor(COLOR_INACTIVECAPTION)));
    RECT r;
    GetWindowRect(one, &r);
    // Activation has to work from a click on a pane, a window nested inside the MDI child, and not
    // just from its caption.
    backend.click(r.left + 60, r.top + 60);  // into a pane of the inactive child
    pump();
    EXPECT_EQ(LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)), one);
    EXPECT_EQ(captionPixel(one), usertest::px(GetSysColor(COLOR_ACTIVECAPTION)));
    EXPECT_EQ(captionPixel(two), usertest::px(GetSysColor(COLOR_INACTIVECAPTION)));
}

TEST_F(Mdi, CloseAllDestroysChildrenAndIconTitles) {
    HWND one = openChild("one", 0, 0);
    openChild("two", 30, 30);
    HWND three = openChild("three", 60, 60);
    ShowWindow(one, SW_MINIMIZE);
    ShowWindow(three, SW_MINIMIZE);
    backend.runUntilIdle();
    ASSERT_NE(w16::mdi::iconTitleOf(one), 0);
    SendMessage(frame, WM_COMMAND, IDM_CLOSEALL, 0);
    backend.runUntilIdle();
    // Asks for the first window of the client directly instead of using children(), which leaves
    // titles out and would miss one left behind.
    EXPECT_EQ(GetWindow(client, GW_CHILD), 0);
    EXPECT_EQ(SendMessage(client, WM_MDIGETACTIVE, 0, 0), 0);
    // closeAll hides the client while it works, so this confirms that it was shown again.
    EXPECT_TRUE(IsWindowVisible(client));
    // A new child opens as before.
    HWND again = openChild("again", 0, 0);
    EXPECT_EQ(LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)), again);
}

TEST_F(Mdi, ScrollBarsAppearWhenAChildReachesPastTheEdges) {
    HWND child = openChild("far", 0, 0);
    EXPECT_FALSE(GetWindowLong(client, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL));
    RECT area = clientArea(client);
    // Puts the child's left edge 50 pixels inside the right edge. Of its 200 pixels, 150 then lie
    // beyond the client, and that is the upper end of the range checked below.
    SetWindowPos(child, 0, static_cast<int16_t>(area.right - 50), 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    backend.runUntilIdle();
    EXPECT_TRUE(GetWindowLong(client, GWL_STYLE) & WS_HSCROLL);
    EXPECT_FALSE(GetWindowLong(client, GWL_STYLE) & WS_VSCROLL);
    int16_t low = 0, high = 0;
    GetScrollRange(client, SB_HORZ, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, kChildWidth - 50);
    // Scrolling moves the children the other way.
    RECT before = rectInClient(child);
    SendMessage(client, WM_HSCROLL, SB_LINEDOWN, 0);
    // One line is 16 pixels: the view moves right, so the children move left by that amount.
    EXPECT_EQ(rectInClient(child).left, before.left - 16);
    SetWindowPos(child, 0, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    backend.runUntilIdle();
    EXPECT_FALSE(GetWindowLong(client, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL));
    // A child closed past the edge takes the bars with it.
    SetWindowPos(child, 0, 10, static_cast<int16_t>(area.bottom - 20), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // No idle run comes before this check, so the bar must already be there when SetWindowPos
    // returns. The same holds for its removal after DestroyWindow.
    EXPECT_TRUE(GetWindowLong(client, GWL_STYLE) & WS_VSCROLL);
    DestroyWindow(child);
    EXPECT_FALSE(GetWindowLong(client, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL));
}

TEST_F(Mdi, AWindowMenuListsTheChildrenAndChoosesOne) {
    HMENU window = GetSubMenu(GetMenu(frame), 3);
    int16_t fixed = GetMenuItemCount(window);
    // The high word of lParam is the menu that receives the list; 0 in the low word leaves the
    // frame's menu bar as it is.
    SendMessage(client, WM_MDISETMENU, 0, MAKELPARAM(0, window));
    HWND one = openChild("one", 0, 0), two = openChild("two", 30, 30);
    // Two children add three items: a separator and one entry for each.
    ASSERT_EQ(GetMenuItemCount(window), fixed + 3);
    EXPECT_EQ(GetMenuState(window, static_cast<UINT>(fixed), MF_BYPOSITION), UINT(MF_SEPARATOR));
    char text[32];
    // Ids count from 8000 in the order of opening, so 8001 is the second child. Its label starts
    // with its number as the mnemonic.
    GetMenuString(window, 8001, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&2 two");
    EXPECT_EQ(GetMenuState(window, 8001, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED));
    EXPECT_EQ(GetMenuState(window, 8000, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_UNCHECKED));
    // Choosing an entry has to restore an icon as well as activate it, so "one" is minimized
    // first.
    ShowWindow(one, SW_MINIMIZE);
    backend.pressKey('W', w16::ModAlt, "w");
    backend.pressKey('1', 0, "1");
    pump();
    EXPECT_EQ(LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)), one);
    EXPECT_FALSE(IsIconic(one));
    DestroyWindow(one);
    ASSERT_EQ(GetMenuItemCount(window), fixed + 2);
    // The list is renumbered when a child goes: "two" moves from 8001 to 8000 and from 2 to 1.
    // With the last child the separator disappears as well.
    GetMenuString(window, 8000, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&1 two");
    DestroyWindow(two);
    EXPECT_EQ(GetMenuItemCount(window), fixed);
}

TEST_F(Mdi, AMaximizedChildFillsTheClientAndLendsTheFrameItsBoxes) {
    openChild("zero", 10, 10);
    HWND child = openChild("one", 30, 30);
    RECT before = rectInClient(child);
    // Kept to measure how far the bar's items shift to make room for the child's system box.
    int16_t firstItemLeft = barItems()[0].left;
    SendMessage(client, WM_MDIMAXIMIZE, child, 0);
    backend.runUntilIdle();
    ASSERT_TRUE(IsZoomed(child));
    EXPECT_EQ(HIWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)), 1);
    RECT inner, area = clientArea(client);
    GetClientRect(child, &inner);
    // It is the child's client area that matches the MDI client. The window itself is larger, so
    // its caption and borders lie outside and are clipped.
    EXPECT_EQ(inner.right, area.right);
    EXPECT_EQ(inner.bottom, area.bottom);
    EXPECT_LT(rectInClient(child).top, 0);  // the caption is out of sight
    char title[64];
    GetWindowText(frame, title, sizeof title);
    EXPECT_STREQ(title, "Demo - [one]");
    // The box takes SM_CXSIZE pixels plus one, and the items move right by that much until the
    // child is restored.
    EXPECT_EQ(barItems()[0].left, firstItemLeft + GetSystemMetrics(SM_CXSIZE) + 1);

    // Its system menu opens from the bar with Alt+'-' and restores it.
    backend.pressKey(0xBD, w16::ModAlt, "-");
    backend.pressKey('R', 0, "r");
    pump();
    EXPECT_FALSE(IsZoomed(child));
    EXPECT_TRUE(sameRect(rectInClient(child), before));
    GetWindowText(frame, title, sizeof title);
    EXPECT_STREQ(title, "Demo");
    EXPECT_EQ(barItems()[0].left, firstItemLeft);

    // The restore button at the bar's right end does the same.
    SendMessage(client, WM_MDIMAXIMIZE, child, 0);
    backend.runUntilIdle();
    RECT bar = barItems()[4];
    RECT frameRect;
    GetWindowRect(frame, &frameRect);
    // Measured back from the frame's right edge: past the sizing border and 4 pixels further, into
    // the button. The last bar item supplies the height to click at.
    int16_t x = static_cast<int16_t>(frameRect.right - GetSystemMetrics(SM_CXFRAME) - 4);
    backend.click(x, (bar.top + bar.bottom) / 2);
    pump();
    EXPECT_FALSE(IsZoomed(child));

    // And so does WM_MDIRESTORE.
    SendMessage(client, WM_MDIMAXIMIZE, child, 0);
    // No idle run is needed, as the maximizing is complete when SendMessage returns.
    ASSERT_TRUE(IsZoomed(child));
    SendMessage(client, WM_MDIRESTORE, child, 0);
    EXPECT_FALSE(IsZoomed(child));
    EXPECT_TRUE(sameRect(rectInClient(child), before));
}

TEST_F(Mdi, MinimizingAChildRepaintsThePaneItCovered) {
    HWND under = openChild("under", 0, 0);
    HWND over = openChild("over", 30, 30);
    RECT pane, r;
    GetWindowRect(GetDlgItem(under, 10), &pane);
    GetWindowRect(over, &r);
    // A point in the upper child's caption that also lies over the lower child's pane. The
    // assertion below checks this overlap, without which the pixel test would prove nothing.
    POINT inCaption{static_cast<int16_t>(r.left + 60), static_cast<int16_t>(r.top + 5)};
    ASSERT_TRUE(PtInRect(&pane, inCaption));
    ShowWindow(over, SW_MINIMIZE);
    backend.runUntilIdle();
    // COLOR_WINDOW is the background of the pane's class, while the child around it uses
    // COLOR_BTNFACE, so this colour shows that the pane itself was repainted.
    EXPECT_EQ(pixel(inCaption.x, inCaption.y), usertest::px(GetSysColor(COLOR_WINDOW)));
}

TEST_F(Mdi, ScreenshotOfCascadedChildrenAnIconAndAnOpenMenu) {
    openChild("first", 0, 0);
    HWND second = openChild("second", 20, 20);
    openChild("third", 40, 40);
    openChild("fourth", 60, 60);
    SendMessage(client, WM_MDICASCADE, 0, 0);
    ShowWindow(second, SW_MINIMIZE);
    backend.runUntilIdle();
    std::vector<RECT> items = w16::menus::barItemRects(*w16::user::find(frame));
    POINT p = centre(items[3]);
    backend.click(p.x, p.y);
    std::string path = pngPath("mdi_cascade_icon_menu.png");
    bool saved = false;
    // The idle handler may run more than once. The flag keeps the first picture, taken while the
    // menu is open, and later runs just press Escape again.
    backend.setIdleHandler([&] {
        if (!saved) {
            ASSERT_TRUE(backend.saveScreen(path));
        }
        saved = true;
        backend.pressKey(VK_ESCAPE);
    });
    pump();
    backend.setIdleHandler(nullptr);
    // Shows that the idle handler ran and the picture was written.
    EXPECT_TRUE(saved);
    std::printf("screenshot: %s\n", path.c_str());
}

} // namespace
} // namespace demo
