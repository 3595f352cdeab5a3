// The demo's menus driven by the mouse and the keyboard, its accelerators, and the bar's
// layout inside the frame.
#include "platform/user/menus/menu.h"
#include "tests/user/mdi/demo.h"

#include <functional>
#include <memory>

namespace demo {
namespace {

using Names = std::vector<std::string>;
using w16::ModAlt;
using w16::ModControl;
using w16::ModShift;

// Positions of top-level items in the five-item bar, counted from 0. They serve both as indices
// into barItems() and as positions for GetSubMenu.
constexpr int kCurve = 0, kControl = 2, kWindow = 3, kHelp = 4;

// Adds mouse helpers and a scripted pump to the demo program. The clicks only queue input; nothing
// reacts until run() or pump() processes messages, so a test may click first and set up its steps
// afterwards.
class MenuLoop : public Demo {
  protected:
    HMENU bar() const { return GetMenu(frame); }
    HMENU popupOf(int index) const { return GetSubMenu(bar(), static_cast<int16_t>(index)); }
    void clickBar(int index) {
        POINT p = centre(barItems()[static_cast<size_t>(index)]);
        backend.click(p.x, p.y);
    }
    void clickItem(HMENU menu, int index) {
        POINT p = centre(popupItem(menu, index));
        backend.click(p.x, p.y);
    }
    // Pumps the program; each time the menu loop waits for input the next step runs (it
    // looks at the open menus and gives more input). When the steps are used up the
    // menus are left with Esc.
    void run(std::vector<std::function<void()>> steps) {
        // std::function needs a copyable callable, and copies of the handler must share one list
        // of steps. The shared pointer gives both.
        auto left = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
        backend.setIdleHandler([this, left] {
            if (left->empty()) {
                // Leaving takes one Esc for each open level, as an open popup needs one and the
                // bar another. Three also cover a submenu opened from a popup.
                for (int i = 0; i < 3; ++i) backend.pressKey(VK_ESCAPE);
                return;
            }
            // The step is taken off the list before it runs, so if the handler is entered again
            // during the step it goes on to the next one instead of repeating this one.
            auto step = left->front();
            left->erase(left->begin());
            step();
        });
        pump();
        // The steps capture the test's locals by reference, so the handler must not stay installed
        // once this call returns.
        backend.setIdleHandler(nullptr);
    }
};

TEST_F(MenuLoop, TheClassMenuIsTheFramesBarAndHelpSitsAtTheRightEnd) {
    ASSERT_NE(bar(), 0);
    EXPECT_EQ(GetMenuItemCount(bar()), 5);
    std::vector<RECT> items = barItems();
    ASSERT_EQ(items.size(), 5u);
    RECT window;
    GetWindowRect(frame, &window);
    int border = GetSystemMetrics(SM_CXFRAME);
    EXPECT_EQ(items[kHelp].right, window.right - border);
    EXPECT_LT(items[kWindow].right, items[kHelp].left);
    // The loop stops before the last item: all the others touch their left neighbour, while Help
    // stands apart at the right end.
    for (size_t i = 1; i + 1 < items.size(); ++i) EXPECT_EQ(items[i].left, items[i - 1].right);
}

TEST_F(MenuLoop, SetMenuChangesTheBarAndTheWindowTakesItsMenuAlong) {
    HMENU classMenu = bar();
    RECT with;
    GetClientRect(frame, &with);
    ASSERT_TRUE(SetMenu(frame, 0));
    RECT without;
    GetClientRect(frame, &without);
    // Without a menu the client area gains the bar's single row and one more pixel.
    EXPECT_EQ(without.bottom - with.bottom, GetSystemMetrics(SM_CYMENU) + 1);
    RECT inner;
    GetClientRect(client, &inner);
    EXPECT_EQ(inner.bottom, without.bottom);  // the frame heard WM_SIZE and resized its client
    EXPECT_TRUE(barItems().empty());
    EXPECT_TRUE(IsMenu(classMenu));  // taken off, it is the program's again
    // A handle that is no menu is refused, and the frame stays without one.
    EXPECT_FALSE(SetMenu(frame, 0x1234));

    HMENU other = CreateMenu();
    AppendMenu(other, MF_STRING, 7, "&Only");
    ASSERT_TRUE(SetMenu(frame, other));
    EXPECT_EQ(GetMenu(frame), other);
    EXPECT_EQ(barItems().size(), 1u);
    // Destroying a window destroys only the menu attached to it at that moment. The class menu was
    // taken off earlier, so it survives and the test has to destroy it itself.
    DestroyWindow(frame);
    EXPECT_FALSE(IsMenu(other));
    EXPECT_TRUE(IsMenu(classMenu));
    DestroyMenu(classMenu);
}

TEST_F(MenuLoop, ANarrowFrameWrapsTheBarAndTheClientShrinks) {
    RECT wide;
    GetClientRect(frame, &wide);
    MoveWindow(frame, 0, 0, 200, 480, TRUE);
    backend.runUntilIdle();
    RECT narrow;
    GetClientRect(frame, &narrow);
    std::vector<RECT> items = barItems();
    // Items are in bar order, so the last one's bottom less the first one's top is the height of
    // all rows together.
    int rows = items.back().bottom - items.front().top;
    EXPECT_GT(rows, GetSystemMetrics(SM_CYMENU));
    // The client loses exactly the added rows. The extra pixel seen when a menu is removed is
    // present before and after, so it cancels out.
    EXPECT_EQ(wide.bottom - narrow.bottom, rows - GetSystemMetrics(SM_CYMENU));
    // The client follows the frame's client area.
    RECT inner;
    GetClientRect(client, &inner);
    EXPECT_EQ(inner.bottom, narrow.bottom);
}

TEST_F(MenuLoop, ClickingABarItemOpensItsPopupAndAnItemSendsItsCommand) {
    HWND child = openChild("one", 0, 0);
    openChild("two", 30, 30);
    clearLog();
    clickBar(kWindow);
    // The click on the bar is still queued here. Pumping opens the popup, the menu loop then goes
    // idle, and only at that point does the step run and find the item to click.
    run({[&] { clickItem(popupOf(kWindow), 1); }});  // Tile
    EXPECT_EQ(commands, (std::vector<WPARAM>{IDM_TILE}));
    EXPECT_TRUE(popups().empty());
    RECT area;
    GetClientRect(client, &area);
    EXPECT_EQ(rectInClient(child).right, area.right);  // tiled: the full width
}

TEST_F(MenuLoop, TheOwnerHearsInitMenuPopupAndMenuSelect) {
    clearLog();
    clickBar(kWindow);
    // The single step only looks; after it the handler's Esc keys close the menus, so no command
    // may arrive.
    run({[&] { EXPECT_EQ(popups().size(), 1u); }});
    EXPECT_EQ(of(frame, WM_INITMENU).size(), 1u);
    auto init = of(frame, WM_INITMENUPOPUP);
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].wParam, popupOf(kWindow));
    // The low word of lParam is the popup's position in the bar, the high word tells whether it is
    // the system menu.
    EXPECT_EQ(LOWORD(init[0].lParam), kWindow);
    EXPECT_EQ(HIWORD(init[0].lParam), 0);  // not the system menu
    auto select = of(frame, WM_MENUSELECT);
    ASSERT_GE(select.size(), 2u);
    EXPECT_EQ(select.front().wParam, popupOf(kWindow));  // a bar item names its popup
    EXPECT_EQ(HIWORD(select.front().lParam), bar());
    // The final WM_MENUSELECT carries 0xFFFF as its flags, which tells the owner that the menus
    // are closed.
    EXPECT_EQ(LOWORD(select.back().lParam), 0xFFFF);  // the loop ended
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(popups().empty());
}

// A key as a test types it: the virtual key, the modifiers and the text it makes.
struct Key {
    WORD vk;
    WORD modifiers = 0;
    const char* text = "";
};

// Each case queues all its keys before pumping. In the first, Alt selects item 0, three Rights
// reach item 3, the first Down opens the popup on its first item and two more reach the third,
// Arrange. From F10, one Left goes to the system menu and the next to Help.
TEST_F(MenuLoop, TheKeyboardWalksTheBarAndItsPopups) {
    const Key alt{VK_MENU}, right{VK_RIGHT}, left{VK_LEFT}, down{VK_DOWN}, enter{VK_RETURN}, esc{VK_ESCAPE};
    struct Case {
        const char* what;
        std::vector<Key> keys;
        std::vector<WPARAM> commands;
    } cases[] = {
        {"Alt alone, arrows and Enter", {alt, right, right, right, down, down, down, enter}, {IDM_ARRANGE}},
        {"F10, and Left wraps past the system menu", {{VK_F10}, left, left, down, enter}, {IDM_ABOUT}},
        {"Alt+letter opens by mnemonic, a letter chooses", {{'W', ModAlt, "w"}, {'T', 0, "t"}}, {IDM_TILE}},
        {"Right opens a submenu", {{'A', ModAlt, "a"}, right, enter}, {IDM_VIEW}},
        {"Up wraps to the last item", {{'C', ModAlt, "c"}, {VK_UP}, enter}, {IDM_EXIT}},
        {"Esc closes the popup, then leaves", {alt, down, esc, esc}, {}},
        {"Alt again leaves", {alt, down, alt}, {}},
        {"a greyed item is not chosen", {{'C', ModAlt, "c"}, {'G', 0, "g"}, enter, esc, esc}, {}},
    };
    for (const Case& c : cases) {
        // The cases share one frame, so commands left from the previous case would spoil the
        // comparison.
        commands.clear();
        for (const Key& k : c.keys) backend.pressKey(k.vk, k.modifiers, k.text);
        // No steps are given, so once the typed keys are used up the Esc keys close whatever a
        // case left open.
        run({});
        EXPECT_EQ(commands, c.commands) << c.what;
        EXPECT_TRUE(popups().empty()) << c.what;
    }
}

TEST_F(MenuLoop, AnUnknownMnemonicBeepsAndOpensNothing) {
    backend.pressKey('Q', ModAlt, "q");
    // pump() is enough without the scripted Esc keys, because an unknown letter must not leave a
    // menu waiting for input.
    pump();
    EXPECT_EQ(backend.beeps().size(), 1u);
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(popups().empty());
}

TEST_F(MenuLoop, DraggingFromTheBarToAnItemChoosesIt) {
    POINT bar = centre(barItems()[kWindow]);
    // The button goes down here and comes up only in the step, over the item. A press alone has to
    // open the popup, or the step would find no item to move to.
    backend.mouseDown(bar.x, bar.y);
    run({[&] {
        POINT item = centre(popupItem(popupOf(kWindow), 0));
        // Moves straight down from the bar item first and then across, so the pointer doesn't pass
        // over a neighbouring bar item and switch popups.
        backend.mouseMove(bar.x, item.y);
        backend.mouseMove(item.x, item.y);
        backend.mouseUp(item.x, item.y);
    }});
    EXPECT_EQ(commands, (std::vector<WPARAM>{IDM_CASCADE}));
}

TEST_F(MenuLoop, AGreyedItemIgnoresClicksAndAClickOutsideLeaves) {
    clickBar(kCurve);
    // The second step can run only if the menu loop is still waiting after the click on the greyed
    // item. Its own click lands outside the menus and ends the loop.
    run({[&] { clickItem(popupOf(kCurve), 3); },  // "&Grey"
         [&] {
             EXPECT_EQ(popups().size(), 1u);  // still open
             backend.click(600, 400);
         }});
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(popups().empty());
}

TEST_F(MenuLoop, MovingAlongTheBarSwitchesTheOpenPopup) {
    clickBar(kCurve);
    HMENU shown = 0;
    // The pointer moves with no button held. By the next idle moment the Window popup has to have
    // replaced the Curve popup, so exactly one is open.
    run({[&] {
             POINT p = centre(barItems()[kWindow]);
             backend.mouseMove(p.x, p.y);
         },
         [&] {
             EXPECT_EQ(popups().size(), 1u);
             shown = popupOf(kWindow);
             clickItem(shown, 4);  // Close all
         }});
    EXPECT_EQ(commands, (std::vector<WPARAM>{IDM_CLOSEALL}));
}

TEST_F(MenuLoop, TheToolItemTogglesByPosition) {
    HMENU control = popupOf(kControl);
    // The command goes straight to the frame without the menu loop. The popup is fetched once
    // before that and remains valid, since only the item inside it changes.
    SendMessage(frame, WM_COMMAND, IDM_TOOL, 0);
    char text[32];
    GetMenuString(control, 2, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "Hide &tool");
    // Looking the item up by IDM_TOOL also shows that it kept its command when its text changed.
    EXPECT_EQ(GetMenuState(control, IDM_TOOL, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED));
    SendMessage(frame, WM_COMMAND, IDM_TOOL, 0);
    GetMenuString(control, 2, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "Show &tool");
}

TEST_F(MenuLoop, TheSystemBoxOpensTheSystemMenuAndADoubleClickCloses) {
    RECT window;
    GetWindowRect(frame, &window);
    // Four pixels inside the sizing border at the top left corner lands on the system box.
    int16_t x = static_cast<int16_t>(window.left + GetSystemMetrics(SM_CXFRAME) + 4);
    int16_t y = static_cast<int16_t>(window.top + GetSystemMetrics(SM_CYFRAME) + 4);
    backend.click(x, y);
    HMENU system = GetSystemMenu(frame, FALSE);
    run({[&] {
        ASSERT_EQ(popups().size(), 1u);
        // Greyed by the frame's state: it is neither minimized nor maximized.
        EXPECT_EQ(GetMenuState(system, SC_RESTORE, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED));
        EXPECT_EQ(GetMenuState(system, SC_SIZE, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_ENABLED));
        // The box shows inverted while its menu is down.
        EXPECT_EQ(pixel(x - 2, y - 2), usertest::px(GetSysColor(COLOR_BTNFACE)) ^ 0xFFFFFFu);
    }});
    // Lets pending painting finish, so that the next pixel shows the box back in its normal
    // colour.
    backend.runUntilIdle();
    EXPECT_EQ(pixel(x - 2, y - 2), usertest::px(GetSysColor(COLOR_BTNFACE)));
    auto init = of(frame, WM_INITMENUPOPUP);
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].wParam, system);
    EXPECT_EQ(HIWORD(init[0].lParam), 1);
    EXPECT_TRUE(IsWindow(frame));
    // The earlier single click only opened the menu and left the window alive; the double click
    // has to destroy it.
    backend.doubleClick(x, y);
    pump();
    EXPECT_FALSE(IsWindow(frame));
}

TEST_F(MenuLoop, APopupNearTheScreensEdgesStaysOnTheScreen) {
    // The frame's bar sits at the bottom right: the Curve popup cannot drop below it.
    MoveWindow(frame, 1024 - 300, 768 - 60, 300, 60, TRUE);
    // The move must be fully processed before the bar item's rectangle is read, as later checks
    // compare the popup with it.
    backend.runUntilIdle();
    RECT item = barItems()[kCurve];
    clickBar(kCurve);
    RECT shown{};
    run({[&] {
        ASSERT_EQ(popups().size(), 1u);
        GetWindowRect(popups()[0], &shown);
    }});
    EXPECT_LE(shown.right, 1024);
    // The frame's top is at 768 - 60 = 708, which leaves too little room below the bar. The
    // popup's bottom must therefore be no lower than the item's top, with the left edges still
    // aligned.
    EXPECT_LE(shown.bottom, item.top);  // flipped above its bar item
    EXPECT_EQ(shown.left, item.left);
}

TEST_F(MenuLoop, APopupDrawsHighlightGreyTextAndCheckMarks) {
    HMENU curve = popupOf(kCurve);
    CheckMenuItem(curve, IDM_OPEN, MF_BYCOMMAND | MF_CHECKED);
    // Opening by keyboard selects the first item, so item 0 is the highlighted one, while item 1
    // shows a tick and item 3 is grey.
    backend.pressKey('C', ModAlt, "c");
    // Counts pixels of exactly one colour. Text and tick checks use a minimum count, so they don't
    // depend on the exact shape of the glyphs.
    auto count = [&](const RECT& r, COLORREF colour) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += pixel(x, y) == usertest::px(colour);
        return n;
    };
    run({[&] {
        RECT hot = popupItem(curve, 0), open = popupItem(curve, 1), grey = popupItem(curve, 3);
        RECT separator = popupItem(curve, 2);
        // Two pixels in from the corner is background rather than text, so this tests the fill
        // colour alone.
        EXPECT_EQ(pixel(hot.left + 2, hot.top + 2), usertest::px(GetSysColor(COLOR_HIGHLIGHT)));
        EXPECT_GT(count(hot, GetSysColor(COLOR_HIGHLIGHTTEXT)), 10);
        EXPECT_EQ(pixel(open.left + 2, open.top + 2), usertest::px(GetSysColor(COLOR_MENU)));
        // The leftmost 16 pixels are the check mark column. Limiting the count to it keeps the
        // label, drawn in the same colour, from being taken for the tick.
        RECT margin{open.left, open.top, static_cast<int16_t>(open.left + 16), open.bottom};
        EXPECT_GT(count(margin, GetSysColor(COLOR_MENUTEXT)), 5);  // the tick
        EXPECT_GT(count(grey, GetSysColor(COLOR_GRAYTEXT)), 10);
        EXPECT_EQ(count(grey, GetSysColor(COLOR_MENUTEXT)), 0);
        int middle = (separator.top + separator.bottom) / 2;
        EXPECT_EQ(pixel((separator.left + separator.right) / 2, middle), usertest::px(GetSysColor(COLOR_MENUTEXT)));
        // The selected bar item is highlighted too.
        RECT title = barItems()[kCurve];
        EXPECT_EQ(pixel(title.left + 2, title.top + 2), usertest::px(GetSysColor(COLOR_HIGHLIGHT)));
    }});
    RECT title = barItems()[kCurve];
    // Once the loop has ended, the bar item must be repainted without its highlight.
    backend.runUntilIdle();
    EXPECT_EQ(pixel(title.left + 2, title.top + 2), usertest::px(GetSysColor(COLOR_MENU)));
}

TEST_F(MenuLoop, AcceleratorsSendTheirCommands) {
    struct Case {
        const char* what;
        Key key;
        std::vector<WPARAM> commands;
    } cases[] = {
        {"Alt+N", {'N', ModAlt}, {IDM_NEW}},
        {"Shift+F5", {VK_F5, ModShift}, {IDM_CASCADE}},
        {"Shift+F4", {VK_F4, ModShift}, {IDM_TILE}},
        {"F5 alone is nothing", {VK_F5}, {}},
        {"a greyed item's key is swallowed", {'G', ModControl}, {}},
    };
    // Ctrl+G belongs to a greyed item, so its key gives no command, just like the unassigned plain
    // F5. The log is cleared per case so each result stands alone.
    for (const Case& c : cases) {
        commands.clear();
        backend.pressKey(c.key.vk, c.key.modifiers);
        pump();
        EXPECT_EQ(commands, c.commands) << c.what;
    }
    // The accelerator marks itself: HIWORD(lParam) is 1.
    clearLog();
    backend.pressKey('N', ModAlt);
    pump();
    auto sent = of(frame, WM_COMMAND);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(HIWORD(sent[0].lParam), 1);
}

// The owner destroys itself on one of the loop's messages; the loop ends cleanly.
class MenuLoopOwnerGone : public MenuLoop, public ::testing::WithParamInterface<UINT> {};

// The handler destroys the window from inside the message the menu loop is sending. The loop must
// notice that its owner is gone and return by itself, since no idle handler is set to send Esc,
// and it must take its popups along.
TEST_P(MenuLoopOwnerGone, TheLoopEndsAndItsPopupsGo) {
    UINT fatal = GetParam();
    handler = [fatal](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == fatal) DestroyWindow(hwnd);
        return std::nullopt;
    };
    clickBar(kWindow);
    pump();
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_TRUE(popups().empty());
}

// The three messages strike at different stages: when the loop starts, before a popup is shown,
// and when the selection changes.
INSTANTIATE_TEST_SUITE_P(Messages, MenuLoopOwnerGone,
                         ::testing::Values(UINT(WM_INITMENU), UINT(WM_INITMENUPOPUP), UINT(WM_MENUSELECT)));

} // namespace
} // namespace demo
