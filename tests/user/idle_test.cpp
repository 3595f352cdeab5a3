// Work put off at start (DeferProfileUpdate) runs from the message loop once the queue is
// empty, the frame is on the screen, and the host has stayed quiet for a moment; input
// that keeps coming holds it back. The start's fonts end at that moment too.
#include "fixture.h"
#include "kernel.h"
#include "platform/gdi/fonts.h"

#include <filesystem>
#include <unistd.h>

namespace usertest {
namespace {

class Idle : public UserTest {
  protected:
    void Defer() {
        w16::DeferProfileUpdate("WIN.INI", [this] { ++runs; });
    }
    int runs = 0;
};

TEST_F(Idle, DeferredWorkRunsAfterTheFirstFrameShowsAndTheHostIsQuiet) {
    Defer();
    make(WS_POPUP | WS_VISIBLE, 10, 10, 50, 50);
    const uint32_t windowColour = px(GetSysColor(COLOR_WINDOW));
    std::vector<std::pair<int, bool>> waits; // runs so far, and whether the window showed
    backend.setIdleHandler([&] {
        waits.emplace_back(runs, pixel(30, 30) == windowColour);
        if (waits.size() == 3) PostQuitMessage(0);
    });
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0))
        DispatchMessage(&msg);

    ASSERT_EQ(waits.size(), 3u);
    EXPECT_EQ(waits[0], std::make_pair(0, true)) << "the frame first, the work not yet";
    EXPECT_EQ(waits[1].first, 1) << "the work once the host was quiet";
    EXPECT_EQ(waits[2].first, 1) << "and only once";
    EXPECT_FALSE(w16::ProfileUpdateDeferred());
}

TEST_F(Idle, InputDuringTheQuietWaitHoldsTheWorkBack) {
    Defer();
    make(WS_POPUP | WS_VISIBLE, 10, 10, 50, 50);
    int waits = 0;
    backend.setIdleHandler([&] {
        ++waits;
        if (waits <= 3) {
            EXPECT_EQ(runs, 0) << "wait " << waits;
            backend.mouseMove(20 + waits, 20);
        } else if (runs == 1 || waits > 10) {
            PostQuitMessage(0);
        }
    });
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0))
        DispatchMessage(&msg);
    EXPECT_EQ(runs, 1);
}

TEST_F(Idle, TheStartsFontsAreKeptForTheNextStartAtThatMomentToo) {
    const std::filesystem::path cache =
        std::filesystem::temp_directory_path() / ("idle-fonts-" + std::to_string(::getpid()));
    w16::UseFontCache(cache.string());
    HWND hwnd = make(WS_POPUP | WS_VISIBLE, 10, 10, 50, 50);
    HDC dc = GetDC(hwnd);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    TextOut(dc, 0, 0, "Start", 5);
    ReleaseDC(hwnd, dc);
    std::vector<bool> recording;
    backend.setIdleHandler([&] {
        recording.push_back(w16::RecordingStartFonts());
        if (recording.size() == 2) PostQuitMessage(0);
    });
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0))
        DispatchMessage(&msg);
    EXPECT_EQ(recording, (std::vector<bool>{true, false}));
    EXPECT_TRUE(std::filesystem::exists(cache));
    std::filesystem::remove(cache);
}

} // namespace
} // namespace usertest
