// The demo's MDI children: activation, cascade, tile, icons and their titles, restoring,
// the rebuilt system menu, closing and the client's scroll bars.
#include "tests/user/mdi/demo.h"

#include "platform/user/menus/window_menus.h"

#include <cstdio>

namespace demo {
namespace {

class Mdi : public Demo {};

TEST_F(Mdi, ActivationMovesBetweenChildren) {
    HWND one = openChild("one", 0, 0);
    HWND two = openChild("two", 40, 40);
    EXPECT_EQ(LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)), two);
    auto activated = of(two, WM_MDIACTIVATE);
    ASSERT_EQ(activated.size(), 1u);
    EXPECT_EQ(activated[0].wParam, TRUE);
    EXPECT_EQ(LOWORD(activated[0].lParam), two);
    EXPECT_EQ(HIWORD(activated[0].lParam), one);
    auto left = of(one, WM_MDIACTIVATE);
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
    EXPECT_EQ(pixel(icon.left + 1, icon.top + 1), usertest::px(GetSysColor(COLOR_APPWORKSPACE)));
    HWND title = 0;
    for (HWND h = GetWindow(client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (GetWindow(h, GW_OWNER) == child) title = h;
    ASSERT_NE(title, 0);
    RECT t;
    GetWindowRect(title, &t);
    EXPECT_GE(t.top, icon.bottom);
    EXPECT_EQ((t.left + t.right) / 2, (icon.left + icon.right) / 2);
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
    backend.setIdleHandler([&] {
        if (!saved) {
            ASSERT_TRUE(backend.saveScreen(path));
        }
        saved = true;
        backend.pressKey(VK_ESCAPE);
    });
    pump();
    backend.setIdleHandler(nullptr);
    EXPECT_TRUE(saved);
    std::printf("screenshot: %s\n", path.c_str());
}

} // namespace
} // namespace demo
