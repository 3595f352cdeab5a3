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

constexpr int kCurve = 0, kControl = 2, kWindow = 3, kHelp = 4;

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
        auto left = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
        backend.setIdleHandler([this, left] {
            if (left->empty()) {
                for (int i = 0; i < 3; ++i) backend.pressKey(VK_ESCAPE);
                return;
            }
            auto step = left->front();
            left->erase(left->begin());
            step();
        });
        pump();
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
    for (size_t i = 1; i + 1 < items.size(); ++i) EXPECT_EQ(items[i].left, items[i - 1].right);
}

TEST_F(MenuLoop, ANarrowFrameWrapsTheBarAndTheClientShrinks) {
    RECT wide;
    GetClientRect(frame, &wide);
    MoveWindow(frame, 0, 0, 200, 480, TRUE);
    backend.runUntilIdle();
    RECT narrow;
    GetClientRect(frame, &narrow);
    std::vector<RECT> items = barItems();
    int rows = items.back().bottom - items.front().top;
    EXPECT_GT(rows, GetSystemMetrics(SM_CYMENU));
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
    run({[&] { EXPECT_EQ(popups().size(), 1u); }});
    EXPECT_EQ(of(frame, WM_INITMENU).size(), 1u);
    auto init = of(frame, WM_INITMENUPOPUP);
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].wParam, popupOf(kWindow));
    EXPECT_EQ(LOWORD(init[0].lParam), kWindow);
    EXPECT_EQ(HIWORD(init[0].lParam), 0);  // not the system menu
    auto select = of(frame, WM_MENUSELECT);
    ASSERT_GE(select.size(), 2u);
    EXPECT_EQ(select.front().wParam, popupOf(kWindow));  // a bar item names its popup
    EXPECT_EQ(HIWORD(select.front().lParam), bar());
    EXPECT_EQ(LOWORD(select.back().lParam), 0xFFFF);  // the loop ended
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(popups().empty());
}

} // namespace
} // namespace demo
