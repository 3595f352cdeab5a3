// The real executable on a private X server: several curve windows and the toolbox opened
// with the keyboard, a screenshot of the session, and an exit that writes the settings.
#include <gtest/gtest.h>

#include "tests/e2e/program_session.h"
#include "tests/e2e/screen_scan.h"

namespace {

constexpr uint32_t ACTIVE_CAPTION = 0x000080;

using e2e::CountColour;
using Xvfb = e2e::ProgramSession;

TEST_F(Xvfb, ASessionWithSeveralCurveWindowsAndTheToolbox) {
    // Red, green and blue: the three curves of the first window.
    startProgram();
    if (HasFatalFailure()) return;
    const int windows = server_->viewableWindowCount();
    // Each new curve window cascades below the last and takes the active caption.
    int caption = activeChildCaptionTop();
    ASSERT_GE(caption, 0);
    for (const char* keys : {"alt+a v b", "alt+a v f"}) {
        ASSERT_TRUE(Keys(keys));
        const int below = caption;
        EXPECT_TRUE(e2e::Eventually(5, [&] {
            caption = activeChildCaptionTop();
            return caption > below;
        })) << keys << " opened no window";
    }
    // A menu left open would close with Escape; the toolbox stays.
    ASSERT_TRUE(Keys("alt+t t Escape Escape"));
    EXPECT_EQ(server_->viewableWindowCount(), windows + 1) << "no toolbox";
    bool shown = e2e::Eventually(10, [&] {
        w16::Surface shot = server_->screenshot();
        return CountColour(shot, 0x008000) > 300 && CountColour(shot, ACTIVE_CAPTION) > 1000;
    });
    ASSERT_TRUE(shown);
    w16::Surface shot = server_->screenshot();
    std::printf("screenshot: %s\n", e2e::SaveScreenshot(shot, "biorhythm-session").c_str());
    EXPECT_GT(CountColour(shot, 0xFF0000), 10) << "the body curves, mostly covered";
    EXPECT_GT(CountColour(shot, 0xC0C0C0), 400) << "baselines, ticks and markers";

    ASSERT_TRUE(Keys("alt+F4"));
    ASSERT_EQ(program_->waitForExit(10), std::optional<int>(0));
    EXPECT_NE(settingsText().find("SaveInformation=1"), std::string::npos);
    EXPECT_NE(settingsText().find("IncreaseDays=30,30"), std::string::npos);
}

} // namespace
