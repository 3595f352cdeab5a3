// The demo executable on a private X server, driven with xdotool as a user would.
#include "platform/backend/headless/headless.h"
#include "tests/e2e/xserver.h"
#include "tools/demo/demo.h"
#include "user.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr uint32_t kActiveCaption = 0x000080;
constexpr uint32_t kInactiveCaption = 0xFFFFFF;
// Logical points of the demo's layout: its frame caption, and inside the popup's client area.
constexpr int kFrameCaptionX = 150, kFrameCaptionY = 43;
constexpr int kToolsClientX = 500, kToolsClientY = 100;
// Everything the demo draws lies inside this logical area.
constexpr int kDemoWidth = 640, kDemoHeight = 450;

class DemoE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test has its own runtime folder, so demos of parallel tests never meet.
        char pattern[] = "/tmp/demo-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        runtime_ = pattern;
        setenv("XDG_RUNTIME_DIR", pattern, 1);
        unsetenv("GDK_SCALE");
    }
    void TearDown() override {
        demo_.reset();
        server_.reset();
        std::filesystem::remove_all(runtime_);
    }

    void startServer() {
        std::string why;
        server_ = e2e::XServer::start(1280, 900, why);
        if (!server_) GTEST_SKIP() << why;
        if (!e2e::HaveProgram("xdotool"))
            GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    }

    uint32_t logicalPixel(const w16::Surface& shot, int x, int y, int scale = 1) const {
        return shot.get(x * scale, y * scale);
    }

    // Starts the demo and waits until its frame shows, active.
    void startDemo(int scale = 1) {
        demo_ = std::make_unique<e2e::Process>(std::vector<std::string>{DEMO_EXECUTABLE});
        ASSERT_TRUE(demo_->started());
        ASSERT_TRUE(e2e::Eventually(10, [&] {
            return logicalPixel(server_->screenshot(), kFrameCaptionX, kFrameCaptionY, scale) ==
                   kActiveCaption;
        })) << "the demo's frame did not appear";
    }

    // The screen once two shots in a row agree, so nothing is half painted.
    w16::Surface settledScreen() {
        w16::Surface last = server_->screenshot();
        for (int tries = 0; tries < 20; ++tries) {
            usleep(100 * 1000);
            w16::Surface next = server_->screenshot();
            if (next.bytes() == last.bytes()) return next;
            last = std::move(next);
        }
        return last;
    }

    bool titled(const std::string& title) {
        return e2e::Run({"xdotool", "search", "--name", "^" + title + "$"}) == 0;
    }

    std::filesystem::path runtime_;
    std::unique_ptr<e2e::XServer> server_;
    std::unique_ptr<e2e::Process> demo_;
};

TEST_F(DemoE2E, AtTwiceTheScaleEveryPixelIsACrispSquareOfTheSameScreen) {
    startServer();
    startDemo();
    const w16::Surface single = settledScreen();
    std::cout << "screenshot: " << e2e::SaveScreenshot(single, "demo-1x") << "\n";
    demo_.reset();

    setenv("GDK_SCALE", "2", 1);
    startDemo(2);
    const w16::Surface twice = settledScreen();
    std::cout << "screenshot: " << e2e::SaveScreenshot(twice, "demo-2x") << "\n";

    int wrong = 0;
    for (int y = 0; y < kDemoHeight && wrong < 5; ++y)
        for (int x = 0; x < kDemoWidth && wrong < 5; ++x)
            for (int part = 0; part < 4; ++part) {
                const uint32_t seen = twice.get(2 * x + part % 2, 2 * y + part / 2);
                if (seen == single.get(x, y)) continue;
                ++wrong;
                ADD_FAILURE() << "logical pixel " << x << "," << y << " is " << std::hex
                              << single.get(x, y) << " at 1x but " << seen << " at 2x";
                break;
            }
}

TEST_F(DemoE2E, TheWindowsLookTheSameAsOnTheHeadlessScreen) {
    startServer();
    startDemo();
    const w16::Surface real = settledScreen();

    w16::HeadlessBackend headless{{1280, 900}};
    w16::UseBackend(&headless);
    HWND frame = CreateDemoWindows(0, SW_SHOWNORMAL);
    ASSERT_NE(frame, 0);
    headless.runUntilIdle();
    const w16::Surface& virtualScreen = headless.screen();
    // The two desktops differ; the windows must not.
    for (HWND window : {frame, headless.findWindow("DemoTools", nullptr)}) {
        RECT r;
        GetWindowRect(window, &r);
        int wrong = 0;
        for (int y = r.top; y < r.bottom && wrong < 5; ++y)
            for (int x = r.left; x < r.right && wrong < 5; ++x)
                if (real.get(x, y) != virtualScreen.get(x, y)) {
                    ++wrong;
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex
                                  << real.get(x, y) << " under X, " << virtualScreen.get(x, y)
                                  << " headless";
                }
    }
    w16::UseBackend(nullptr);
    w16::ResetUser();
}

TEST_F(DemoE2E, TypingReachesTheProgramAndEscapeEndsIt) {
    startServer();
    startDemo();
    ASSERT_EQ(e2e::Run({"xdotool", "key", "b"}), 0);
    EXPECT_TRUE(e2e::Eventually(5, [&] { return titled("Layer Demo - typed b"); }));
    ASSERT_EQ(e2e::Run({"xdotool", "key", "Escape"}), 0);
    EXPECT_EQ(demo_->waitForExit(10), 0);
}

TEST_F(DemoE2E, ASecondStartRaisesTheFirstAndEndsAtOnce) {
    startServer();
    startDemo();
    // Clicking the popup makes it the active window; the frame's caption goes inactive.
    ASSERT_EQ(e2e::Run({"xdotool", "mousemove", std::to_string(kToolsClientX),
                        std::to_string(kToolsClientY), "click", "1"}),
              0);
    ASSERT_TRUE(e2e::Eventually(5, [&] {
        return logicalPixel(server_->screenshot(), kFrameCaptionX, kFrameCaptionY) ==
               kInactiveCaption;
    }));

    e2e::Process second({DEMO_EXECUTABLE});
    EXPECT_EQ(second.waitForExit(10), 0);
    EXPECT_TRUE(e2e::Eventually(5, [&] {
        return logicalPixel(server_->screenshot(), kFrameCaptionX, kFrameCaptionY) ==
               kActiveCaption;
    })) << "the first demo's frame was not activated";
    EXPECT_FALSE(demo_->waitForExit(0)) << "the first demo keeps running";
}

TEST_F(DemoE2E, WithoutADisplayItSaysSoAndFails) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    const std::string errors = (runtime_ / "stderr").string();
    e2e::Process demo({DEMO_EXECUTABLE}, errors);
    EXPECT_EQ(demo.waitForExit(10), 1);
    std::stringstream text;
    text << std::ifstream(errors).rdbuf();
    EXPECT_NE(text.str().find("needs a graphical display"), std::string::npos) << text.str();
}

} // namespace
