// The demo executable on a private X server, driven with xdotool as a user would.
#include "platform/testing/desktop.h"
#include "tests/e2e/xserver.h"
#include "tools/demo/demo.h"
#include "user.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr uint32_t kActiveCaption = 0x000080;
constexpr uint32_t kInactiveCaption = 0xFFFFFF;
// A logical point on the demo's frame caption.
constexpr int kFrameCaptionX = 150, kFrameCaptionY = 43;
// Everything the demo draws lies inside this logical area.
constexpr int kDemoWidth = 640, kDemoHeight = 450;

// Each test has its own runtime folder, so demos of parallel tests never meet, and keeps
// its font cache there.
class DemoRuntime : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/demo-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        runtime_ = pattern;
        setenv("XDG_RUNTIME_DIR", pattern, 1);
        setenv("XDG_CACHE_HOME", pattern, 1);
        unsetenv("GDK_SCALE");
    }
    void TearDown() override { std::filesystem::remove_all(runtime_); }

    std::filesystem::path runtime_;
};

class DemoE2E : public DemoRuntime {
  protected:
    void SetUp() override {
        DemoRuntime::SetUp();
        std::string why;
        server_ = e2e::XServer::start(1280, 900, why);
        if (!server_) GTEST_SKIP() << why;
        if (!e2e::HaveProgram("xdotool"))
            GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    }
    void TearDown() override {
        demo_.reset();
        server_.reset();
        DemoRuntime::TearDown();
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

    // An active caption is drawn before the X server moves the keyboard focus; keys typed in
    // between go to the root window.
    bool hasKeyboardFocus() {
        FILE* out = popen("xdotool getwindowfocus getwindowname 2>/dev/null", "r");
        if (!out) return false;
        char name[128] = "";
        const bool read = fgets(name, sizeof(name), out) != nullptr;
        pclose(out);
        return read && std::string(name) == "Layer Demo\n";
    }

    std::unique_ptr<e2e::XServer> server_;
    std::unique_ptr<e2e::Process> demo_;
};

TEST_F(DemoE2E, AtTwiceTheScaleEveryPixelIsACrispSquareOfTheSameScreen) {
    ASSERT_NO_FATAL_FAILURE(startDemo());
    const w16::Surface single = settledScreen();
    std::cout << "screenshot: " << e2e::SaveScreenshot(single, "demo-1x") << "\n";
    EXPECT_EQ(demo_->terminate(), 0) << "SIGTERM closes the main window and the program ends";

    setenv("GDK_SCALE", "2", 1);
    ASSERT_NO_FATAL_FAILURE(startDemo(2));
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
    ASSERT_NO_FATAL_FAILURE(startDemo());
    const w16::Surface real = settledScreen();

    w16::TestDesktop headless{{1280, 900}};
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
    ASSERT_NO_FATAL_FAILURE(startDemo());
    ASSERT_TRUE(e2e::Eventually(5, [&] { return hasKeyboardFocus(); }));
    ASSERT_EQ(e2e::Run({"xdotool", "key", "b"}), 0);
    EXPECT_TRUE(e2e::Eventually(5, [&] { return titled("Layer Demo - typed b"); }));
    ASSERT_EQ(e2e::Run({"xdotool", "key", "Escape"}), 0);
    EXPECT_EQ(demo_->waitForExit(10), 0);
}

TEST_F(DemoE2E, ADoubleClickOnTheCaptionMaximizesAndRestores) {
    ASSERT_NO_FATAL_FAILURE(startDemo());
    const auto doubleClick = [](int x, int y) {
        return e2e::Run({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click",
                         "--repeat", "2", "--delay", "100", "1"});
    };
    // Beyond the frame's right edge the screen is empty until the frame fills it.
    const auto frameFillsTheScreen = [&] {
        return logicalPixel(server_->screenshot(), 1000, 10) == kActiveCaption;
    };
    ASSERT_FALSE(frameFillsTheScreen());
    ASSERT_EQ(doubleClick(kFrameCaptionX, kFrameCaptionY), 0);
    EXPECT_TRUE(e2e::Eventually(5, frameFillsTheScreen)) << "not maximized";
    ASSERT_EQ(doubleClick(1000, 10), 0);
    EXPECT_TRUE(e2e::Eventually(5, [&] {
        return !frameFillsTheScreen() && logicalPixel(server_->screenshot(), kFrameCaptionX,
                                                      kFrameCaptionY) == kActiveCaption;
    })) << "not restored";
}

TEST_F(DemoE2E, ASecondStartRaisesTheFirstAndEndsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(startDemo());
    // Another program takes the focus; the demo's frame caption goes inactive.
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const Window other =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 700, 500, 100, 100, 0, 0, 0);
    XMapWindow(display, other);
    XSync(display, False);
    XSetInputFocus(display, other, RevertToParent, CurrentTime);
    XSync(display, False);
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
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    EXPECT_NE(focus, other) << "the host's focus came back to the demo";
    EXPECT_FALSE(demo_->waitForExit(0)) << "the first demo keeps running";
    XCloseDisplay(display);
}

// The demo frame's rectangle as the host has it.
RECT FrameOnHost() { return e2e::HostWindowRect("^Layer Demo$").value_or(RECT{}); }

// A press at one point, moved in steps to another and let go there, as a hand drags.
int Drag(int fromX, int fromY, int toX, int toY) {
    const auto at = [](int x, int y) {
        return std::vector<std::string>{"mousemove", std::to_string(x), std::to_string(y)};
    };
    std::vector<std::string> command{"xdotool"};
    for (const auto& step : {at(fromX, fromY),
                             {"mousedown", "1", "sleep", "0.2"},
                             at((fromX + toX) / 2, (fromY + toY) / 2),
                             {"sleep", "0.2"},
                             at(toX, toY),
                             {"sleep", "0.2", "mouseup", "1"}})
        command.insert(command.end(), step.begin(), step.end());
    return e2e::Run(command);
}

// Under a real window manager the caption moves the frame and its corner sizes it, and the
// host window follows.
TEST_F(DemoE2E, UnderAWindowManagerTheCaptionMovesAndTheFrameSizes) {
    if (!e2e::HaveProgram("openbox"))
        GTEST_SKIP() << "openbox is not installed (Debian package openbox)";
    e2e::Process manager({"openbox"}, (runtime_ / "openbox.log").string());
    ASSERT_TRUE(server_->waitForWindowManager(10));
    ASSERT_NO_FATAL_FAILURE(startDemo());
    const auto drag = Drag;
    const auto pixel = [&](int x, int y) { return server_->screenshot().get(x, y); };

    // The frame is at (40, 30)-(600, 430); its caption moves it by about (100, 80).
    ASSERT_EQ(drag(kFrameCaptionX, kFrameCaptionY, kFrameCaptionX + 100, kFrameCaptionY + 80), 0);
    RECT moved{};
    EXPECT_TRUE(e2e::Eventually(5, [&] {
        moved = FrameOnHost();
        return moved.left > 40 + 90 && moved.top > 30 + 70;
    })) << "the frame did not move";
    EXPECT_EQ(moved.right - moved.left, 560);

    // Its bottom-right corner sizes it; the status line, kept at the bottom of the client area
    // by WM_SIZE, shows where the program thinks the bottom is.
    constexpr uint32_t kButtonFace = 0xC0C0C0, kWorkspace = 0xFFFFFF;
    const int statusX = moved.right - 40, oldStatusY = moved.bottom - 12; // clear of its text
    ASSERT_TRUE(e2e::Eventually(5, [&] { return pixel(statusX, oldStatusY) == kButtonFace; }))
        << "the moved frame was not shown again";
    ASSERT_EQ(drag(moved.right - 2, moved.bottom - 2, moved.right + 58, moved.bottom + 48), 0);
    RECT sized{};
    EXPECT_TRUE(e2e::Eventually(5, [&] {
        sized = FrameOnHost();
        return sized.bottom > moved.bottom + 30 &&
               pixel(statusX, sized.bottom - 12) == kButtonFace &&
               pixel(statusX, oldStatusY) == kWorkspace;
    })) << "the frame was not sized, or the program did not follow";
    std::cout << "screenshot: " << e2e::SaveScreenshot(server_->screenshot(), "demo-openbox")
              << "\n";
}

// Windows keeps a maximized window where it is: dragging its caption moves nothing.
TEST_F(DemoE2E, UnderAWindowManagerAMaximizedFrameStaysInPlace) {
    if (!e2e::HaveProgram("openbox"))
        GTEST_SKIP() << "openbox is not installed (Debian package openbox)";
    e2e::Process manager({"openbox"}, (runtime_ / "openbox.log").string());
    ASSERT_TRUE(server_->waitForWindowManager(10));
    ASSERT_NO_FATAL_FAILURE(startDemo());
    // The maximize box, at the right end of the frame's caption.
    ASSERT_EQ(e2e::Run({"xdotool", "mousemove", "588", std::to_string(kFrameCaptionY), "click", "1"}), 0);
    ASSERT_TRUE(e2e::Eventually(5, [&] { return logicalPixel(server_->screenshot(), 1000, 10) == kActiveCaption; }))
        << "not maximized";
    settledScreen();
    const RECT maximized = FrameOnHost();

    ASSERT_EQ(Drag(1000, 10, 1100, 90), 0);
    const w16::Surface after = settledScreen();
    const RECT now = FrameOnHost();
    EXPECT_EQ(now.left, maximized.left);
    EXPECT_EQ(now.top, maximized.top);
    EXPECT_EQ(now.right, maximized.right);
    EXPECT_EQ(now.bottom, maximized.bottom);
    EXPECT_EQ(logicalPixel(after, 1000, 10), kActiveCaption);
}

TEST_F(DemoRuntime, WithoutADisplayTheDemoSaysSoAndFails) {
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
