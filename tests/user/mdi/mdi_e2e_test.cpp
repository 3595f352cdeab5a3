// The demo on the SDL backend under a private X server: cascaded children, one of them an
// icon, and a menu opened by a real click, as the X server shows them.
#include "platform/backend/sdl/sdlbackend.h"
#include "platform/user/menus/window_menus.h"
#include "platform/user/window.h"
#include "tests/e2e/xserver.h"
#include "tests/user/mdi/demo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

void pumpUntil(const std::atomic<bool>& done) {
    while (!done) {
        MSG m;
        while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void pumpFor(int milliseconds) {
    std::atomic<bool> done = false;
    std::thread timer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        done = true;
    });
    pumpUntil(done);
    timer.join();
}

TEST(MdiOnX, CascadedChildrenAnIconAndAnOpenMenu) {
    std::string why;
    auto server = e2e::XServer::start(800, 600, why);
    if (!server) GTEST_SKIP() << why;
    if (!e2e::HaveProgram("xdotool")) GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    w16::ResetUser();
    w16::ResetGdi();
    auto opened = w16::sdl::SdlBackend::open(1);
    ASSERT_TRUE(opened) << opened.error();
    w16::UseBackend(opened.value().get());
    ASSERT_TRUE(demo::RegisterProgram());

    HWND frame = demo::CreateFrame(20, 20);
    HWND client = GetWindow(frame, GW_CHILD);
    const char* titles[] = {"first", "second", "third", "fourth"};
    HWND second = 0;
    for (int i = 0; i < 4; ++i) {
        HWND child = demo::OpenChild(client, titles[i], 20 * i, 20 * i);
        if (i == 1) second = child;
    }
    SendMessage(client, WM_MDICASCADE, 0, 0);
    ShowWindow(second, SW_MINIMIZE);
    pumpFor(500);

    RECT item = w16::menus::barItemRects(*w16::user::find(frame))[3];
    int x = (item.left + item.right) / 2, y = (item.top + item.bottom) / 2;
    w16::Surface shot(1, 1);
    std::atomic<bool> done = false;
    // Another thread acts as the user and looks, while this one runs the menu loop.
    std::thread user([&] {
        e2e::Run({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        shot = server->screenshot();
        e2e::Run({"xdotool", "key", "Escape", "Escape"});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        done = true;
    });
    pumpUntil(done);
    user.join();
    std::string path = e2e::SaveScreenshot(shot, "mdi_cascade_icon_menu_xvfb");
    std::printf("screenshot: %s\n", path.c_str());

    auto px = [](COLORREF c) {
        return (static_cast<uint32_t>(GetRValue(c)) << 16) | (static_cast<uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
    };
    // The bar item is highlighted and its popup hangs below it.
    EXPECT_EQ(shot.get(item.left + 2, item.top + 2), px(GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_EQ(shot.get(item.left + 4, item.bottom + 4), px(GetSysColor(COLOR_MENU)));
    // The icon's picture: a red disc.
    RECT icon;
    GetWindowRect(second, &icon);
    EXPECT_EQ(shot.get(icon.left + 16, icon.top + 16), px(RGB(255, 0, 0)));

    w16::ResetUser();
    w16::UseBackend(nullptr);
}

} // namespace
