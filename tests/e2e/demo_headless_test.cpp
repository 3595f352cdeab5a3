// The demo on the headless backend: the same windows as under X, without a display.
#include "gdi.h"
#include "platform/testing/desktop.h"
#include "tools/demo/demo.h"
#include "user.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// COLORREF keeps red in its lowest byte, while the screen's pixels compare as 0xRRGGBB, so red and
// blue trade places: RGB(0, 0, 128) is 0x800000 as a COLORREF and comes out as 0x000080.
uint32_t Pixel(COLORREF c) {
    return static_cast<uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c);
}

class DemoHeadless : public ::testing::Test {
  protected:
    // The backend must be in place before the windows are created, and the queue is run dry so
    // that each test starts with their pending messages handled.
    void SetUp() override {
        w16::ResetUser();
        w16::ResetGdi();
        w16::UseBackend(&backend);
        frame = CreateDemoWindows(0, SW_SHOWNORMAL);
        ASSERT_NE(frame, 0);
        backend.runUntilIdle();
    }
    // The backend is a member of the fixture and dies after this, so the library must let go of
    // its pointer here.
    void TearDown() override {
        w16::ResetUser();
        w16::ResetGdi();
        w16::UseBackend(nullptr);
    }

    w16::TestDesktop backend{{800, 500}};
    HWND frame = 0;
};

TEST_F(DemoHeadless, ShowsAFrameWithChildrenAndAnInactiveOwnedPopup) {
    const std::string path = (std::filesystem::path(E2E_SCREENSHOT_DIR) / "demo-headless.png");
    std::filesystem::create_directories(E2E_SCREENSHOT_DIR);
    // Saved ahead of the window checks, so a failure in them still leaves a picture to look at.
    ASSERT_TRUE(backend.saveScreen(path));
    std::cout << "screenshot: " << path << "\n";

    HWND tools = backend.findWindow("DemoTools", "Tools");
    ASSERT_NE(tools, 0);
    EXPECT_EQ(GetParent(backend.findWindow("DemoCurves", "Curves")), frame);
    EXPECT_EQ(GetParent(backend.findWindow("DemoNotes", "Notes")), frame);
    EXPECT_EQ(GetWindow(tools, GW_OWNER), frame);
    EXPECT_EQ(GetActiveWindow(), frame) << "the popup is shown without taking activation";
    EXPECT_TRUE(backend.hostVisible(tools));

    RECT frameRect, toolsRect;
    GetWindowRect(frame, &frameRect);
    GetWindowRect(tools, &toolsRect);
    const w16::Surface& screen = backend.screen();
    const int captionY = frameRect.top + GetSystemMetrics(SM_CYFRAME) + 2;
    // Single pixels are compared exactly, so both sample points must fall on plain caption
    // background, clear of title text and buttons.
    EXPECT_EQ(screen.get((frameRect.left + frameRect.right) / 2 - 80, captionY),
              Pixel(GetSysColor(COLOR_ACTIVECAPTION)));
    EXPECT_EQ(screen.get(toolsRect.left + 40, toolsRect.top + 4),
              Pixel(GetSysColor(COLOR_INACTIVECAPTION)));
}

TEST_F(DemoHeadless, TypingShowsInTheTitleAndEscapeEnds) {
    backend.typeText("q");
    backend.runUntilIdle();
    EXPECT_EQ(backend.title(frame), std::string(kDemoTitle) + " - typed q");
    HWND status = backend.findWindow("DemoStatus", nullptr);
    char text[64];
    GetWindowText(status, text, sizeof(text));
    EXPECT_STREQ(text, "Last key: 'q'");

    backend.pressKey(VK_ESCAPE, 0, "\x1B");
    backend.runUntilIdle();
    EXPECT_FALSE(IsWindow(frame));
    MSG msg;
    // Running until idle must leave WM_QUIT in the queue for this call, which returns at once if
    // nothing is there.
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
}

} // namespace
