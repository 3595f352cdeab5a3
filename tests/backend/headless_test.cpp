// The headless backend as tests see it: composing the screen, looking windows up, saving
// PNGs, and driving a program's own message loop from the idle handler.
#include "gdi.h"
#include "platform/gdi/region.h"
#include "platform/testing/desktop.h"
#include "user.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Turns a COLORREF, with red in the low byte, into the 0xRRGGBB form in which the surfaces hold
// their pixels.
uint32_t px(COLORREF c) {
    return (static_cast<uint32_t>(GetRValue(c)) << 16) | (static_cast<uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

// Destroying a window of this class ends the message loop with code 5, a value the loop test can
// recognise in msg.wParam.
LRESULT CALLBACK Plain(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_DESTROY) PostQuitMessage(5);
    return DefWindowProc(h, m, w, l);
}

class Headless : public ::testing::Test {
  protected:
    void SetUp() override { attach(); }
    // A fresh USER and GDI on the backend, with the class "Plain".
    void attach() {
        // attach() can run more than once in a test, and RegisterClass refuses a name that is
        // already taken, so the old USER state has to go before "Plain" is registered again.
        w16::ResetUser();
        w16::ResetGdi();
        w16::UseBackend(&backend);
        WNDCLASS wc{};
        wc.lpfnWndProc = Plain;
        // A system colour used as a class brush is given as its index plus one, so that index 0 is
        // not mistaken for no brush. Client areas therefore show COLOR_APPWORKSPACE, the colour
        // the pixel checks below expect.
        wc.hbrBackground = COLOR_APPWORKSPACE + 1;
        wc.lpszClassName = "Plain";
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    // Runs before the backend member is destroyed, so USER and GDI are cleared while the backend
    // they were using still exists.
    void TearDown() override {
        w16::ResetUser();
        w16::ResetGdi();
    }
    HWND make(const char* title, DWORD style, int x, int y, int cx, int cy, HWND parent = 0) {
        return CreateWindow("Plain", title, style, static_cast<int16_t>(x), static_cast<int16_t>(y),
                            static_cast<int16_t>(cx), static_cast<int16_t>(cy), parent, 0, 0, nullptr);
    }

    w16::TestDesktop backend{{800, 600}};
};

// Back covers x 10 to 210 and y 10 to 160, Front x 100 to 300 and y 100 to 250. The point (150,
// 110) lies in both: in Front's caption, 10 pixels below its top, but in Back's client area. Its
// colour thus tells which window is above.
TEST_F(Headless, ComposesShownWindowsInZOrderOverTheDesktop) {
    HWND back = make("Back", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 150);
    HWND front = make("Front", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 150);
    backend.runUntilIdle();
    const w16::Surface& screen = backend.screen();
    EXPECT_EQ(screen.width(), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(screen.get(700, 500), px(GetSysColor(COLOR_BACKGROUND)));
    // Where they overlap, the active window's caption shows.
    EXPECT_EQ(backend.screen().get(150, 110), px(GetSysColor(COLOR_ACTIVECAPTION)));
    SetActiveWindow(back);
    backend.runUntilIdle();
    // The stacking list runs from bottom to top, so the raised window is its last entry.
    EXPECT_EQ(backend.stacking().back(), backend.hostOf(back));
    EXPECT_EQ(backend.screen().get(150, 110), px(GetSysColor(COLOR_APPWORKSPACE)));
    ShowWindow(back, SW_HIDE);
    backend.runUntilIdle();
    EXPECT_EQ(backend.screen().get(20, 50), px(GetSysColor(COLOR_BACKGROUND)));
    EXPECT_TRUE(IsWindow(front));
}

// On its own, not attached to USER: host windows as the window manager drives them.
TEST(HeadlessAlone, ComposesHostWindowsOverTheDesktopColourItWasGiven) {
    // Two hosts of 20 by 20 overlap between 10 and 20 on a desktop of 40 by 30. The point (5, 5)
    // belongs to the red one alone, (15, 15) to both, and (35, 5) to neither.
    w16::HeadlessBackend backend{{40, 30}, RGB(0, 0, 128)};
    const w16::HostWindow back = backend.createWindow({0, 0, 20, 20}, 0);
    const w16::HostWindow front = backend.createWindow({10, 10, 30, 30}, back);
    for (auto [host, colour] : {std::pair{back, RGB(255, 0, 0)}, std::pair{front, RGB(0, 255, 0)}}) {
        ASSERT_NE(backend.host(host), nullptr);
        w16::Surface pixels(20, 20);
        pixels.fill(px(colour));
        // The region covers the whole surface and is given in the host's own coordinates, which is
        // why the same rectangle serves both hosts.
        backend.present(host, pixels, w16::Region(RECT{0, 0, 20, 20}));
        backend.showWindow(host, true);
    }
    backend.setTitle(front, "Front");
    EXPECT_EQ(backend.host(front)->title, "Front");
    EXPECT_EQ(backend.host(front)->owner, back);
    EXPECT_EQ(backend.host(99), nullptr);

    struct Case {
        int x, y;
        COLORREF expected;
    };
    for (const Case& c : {Case{5, 5, RGB(255, 0, 0)}, Case{15, 15, RGB(0, 255, 0)}, Case{35, 5, RGB(0, 0, 128)}})
        EXPECT_EQ(backend.screen().get(c.x, c.y), px(c.expected)) << c.x << "," << c.y;
    // The other host is owned by this one and is covered all the same: raising a host here does
    // not carry its owned hosts along.
    backend.raiseWindow(back);
    EXPECT_EQ(backend.screen().get(15, 15), px(RGB(255, 0, 0))) << "raised above the other";
    backend.showWindow(back, false);
    EXPECT_EQ(backend.screen().get(5, 5), px(RGB(0, 0, 128))) << "hidden, the desktop shows";
}

// Class names match without regard to case, and a null class or title matches anything. The search
// by class alone returns the frame although the child has the same class, so an outer window comes
// before those inside it.
TEST_F(Headless, FindsWindowsByClassAndTitleAtAnyDepth) {
    HWND frame = make("Biorhythm", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200);
    HWND child = make("BioCurve", WS_CHILD, 0, 0, 100, 100, frame);
    EXPECT_EQ(backend.findWindow("plain", "Biorhythm"), frame);
    EXPECT_EQ(backend.findWindow(nullptr, "BioCurve"), child);
    EXPECT_EQ(backend.findWindow("Plain", nullptr), frame);
    EXPECT_EQ(backend.findWindow("Other", nullptr), 0);
}

TEST_F(Headless, SavesTheScreenAndOneWindowAsPng) {
    HWND w = make("Saved", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 160, 120);
    backend.runUntilIdle();
    std::string dir = BIO_TEST_OUTPUT_DIR;
    ASSERT_TRUE(backend.saveScreen(dir + "/headless_screen.png"));
    ASSERT_TRUE(backend.saveWindow(w, dir + "/headless_window.png"));
    EXPECT_GT(std::filesystem::file_size(dir + "/headless_window.png"), 100u);
    std::printf("screenshots: %s/headless_screen.png, %s/headless_window.png\n", dir.c_str(), dir.c_str());
    // An unknown handle must be reported as a failure, so that a test asserting on the result
    // notices a missing window.
    EXPECT_FALSE(backend.saveWindow(0x7777, dir + "/none.png"));
}

// Another machine's screen: the next start sees its size, and the screen composes in it.
TEST_F(Headless, AResizedScreenIsWhatTheNextAttachSees) {
    backend.resizeScreen({640, 480});
    // The new size reaches GetSystemMetrics through this second attach, which stands for the next
    // start of a program.
    attach();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
    // The popup spans 600 to 640 and 440 to 480 and has no border, so its background fills the
    // last pixel of the new screen, (639, 479).
    make("Corner", WS_POPUP | WS_VISIBLE, 600, 440, 40, 40);
    backend.runUntilIdle();
    const w16::Surface& screen = backend.screen();
    EXPECT_EQ(screen.width(), 640);
    EXPECT_EQ(screen.height(), 480);
    EXPECT_EQ(screen.get(639, 479), px(GetSysColor(COLOR_APPWORKSPACE)));
}

TEST_F(Headless, TheIdleHandlerDrivesAProgramsOwnLoop) {
    HWND w = make("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 160, 120);
    int idles = 0;
    // The handler is called when the queue has run dry. The first call closes the window, which
    // leads through WM_CLOSE and WM_DESTROY to the quit message that ends the loop, so a second
    // call would mean that the close had not worked.
    backend.setIdleHandler([&] {
        if (++idles == 1) backend.hostClose(w);
    });
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    EXPECT_EQ(msg.wParam, 5);
    EXPECT_EQ(idles, 1);
    EXPECT_FALSE(IsWindow(w));
}

TEST_F(Headless, WaitingWithNothingToGiveIsATestBug) {
    // EXPECT_DEATH runs the block in a process of its own and searches its error output for the
    // given text. No idle handler is set, so GetMessage has nothing that could bring it a message.
    EXPECT_DEATH(
        {
            MSG msg;
            GetMessage(&msg, 0, 0, 0);
        },
        "waits for input");
}

// The host keeps an owned popup above its owner only when it knows the owner, also when the
// backend comes later and meets the popup first.
TEST_F(Headless, AnOwnedPopupsHostIsOwnedByItsOwnersHost) {
    HWND frame = make("Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300, 200);
    HWND popup = make("Popup", WS_POPUP | WS_CAPTION | WS_VISIBLE, 200, 50, 100, 80, frame);
    EXPECT_EQ(backend.ownerHost(frame), 0u);
    EXPECT_NE(backend.hostOf(frame), 0u);
    EXPECT_EQ(backend.ownerHost(popup), backend.hostOf(frame));

    // Puts the popup below its owner, so that a backend attached afterwards comes to it first and
    // has to find the owner's host regardless. The flags leave position, size and activation
    // alone.
    SetWindowPos(popup, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    w16::TestDesktop later{{800, 600}};
    w16::UseBackend(&later);
    EXPECT_NE(later.hostOf(frame), 0u);
    EXPECT_EQ(later.ownerHost(popup), later.hostOf(frame));
    // later ends with this test body, before TearDown runs, so USER has to be back on the
    // fixture's backend by then.
    w16::UseBackend(&backend);
}

} // namespace
