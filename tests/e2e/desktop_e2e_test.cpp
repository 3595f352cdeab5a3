// The real program on a real desktop, driven with xdotool as a user drives it: under a window
// manager (openbox) and on a bare X server. Shortcuts that open windows, the exit question,
// caption clicks, a marker drag, a second display and the end of the session.
#include "tests/e2e/program_session.h"
#include "tests/e2e/screen_scan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr uint32_t kActiveCaption = 0x000080;
constexpr uint32_t kIntellectCurve = 0x0000FF;

// A point of a dialog given in its dialog units, on the screen. The dialogs here have a modal
// frame and a caption; their client area holds the template's size.
POINT InDialog(const RECT& dialog, SIZE templateSize, int x, int y) {
    constexpr int kFrame = 4, kCaption = 20;
    const int width = dialog.right - dialog.left - 2 * kFrame;
    const int height = dialog.bottom - dialog.top - 2 * kFrame - kCaption;
    return {static_cast<int16_t>(dialog.left + kFrame + x * width / templateSize.cx),
            static_cast<int16_t>(dialog.top + kFrame + kCaption + y * height / templateSize.cy)};
}

POINT Pointer() {
    POINT p{};
    FILE* out = popen("xdotool getmouselocation --shell", "r");
    if (!out) return p;
    char line[64];
    int value = 0;
    while (fgets(line, sizeof(line), out)) {
        if (std::sscanf(line, "X=%d", &value) == 1) p.x = static_cast<int16_t>(value);
        if (std::sscanf(line, "Y=%d", &value) == 1) p.y = static_cast<int16_t>(value);
    }
    pclose(out);
    return p;
}

bool Mouse(const std::vector<std::string>& words) {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), words.begin(), words.end());
    const bool done = e2e::Run(command) == 0;
    usleep(200 * 1000);
    return done;
}

std::string Number(int value) { return std::to_string(value); }

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The day marker of the first curve window: the track is a band of the caption colour a
// dozen rows high, and the marker button, ten pixels wide, interrupts it on its middle row.
std::optional<POINT> Marker(const w16::Surface& shot) {
    int top = -1;
    for (int y = 0; y < shot.height(); ++y) {
        const bool track = e2e::RowHasRun(shot, kActiveCaption, 300, y);
        if (track && top < 0) top = y;
        if (track || top < 0) continue;
        const int middle = (top + y) / 2;
        if (y - top < 8 || y - top > 14) {
            top = -1;
            continue;
        }
        for (int x = 1; x < shot.width(); ++x)
            if (shot.get(x, middle) != kActiveCaption && shot.get(x - 1, middle) == kActiveCaption)
                return POINT{static_cast<int16_t>(x + 5), static_cast<int16_t>(middle)};
        top = -1;
    }
    return std::nullopt;
}

class Desktop : public e2e::ProgramSession, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        ProgramSession::SetUp();
        if (!IsSkipped() && !HasFatalFailure() && GetParam()) startWindowManager();
    }

    static bool Appears(const std::string& title) { return e2e::Eventually(5, [&] { return Shown(title); }); }
    static bool Goes(const std::string& title) { return e2e::Eventually(5, [&] { return !Shown(title); }); }

    // The Birthday dialog, with a new year typed over the stored one.
    void changeBirthday() {
        ASSERT_TRUE(Keys("alt+c b"));
        ASSERT_TRUE(Appears("Birthday"));
        ASSERT_EQ(e2e::Run({"xdotool", "type", "1991"}), 0);
        ASSERT_TRUE(Keys("Return"));
        ASSERT_TRUE(Goes("Birthday"));
    }

    std::string shot(const std::string& name) const { return Shot(name + (GetParam() ? "-openbox" : "-bare")); }
};

// The Alt of Alt+N is let go in the dialog that the shortcut opened; the dialog must not take
// it for a press of Alt alone and go into menu mode.
TEST_P(Desktop, AShortcutsDialogTakesItsFirstKeyAndItsFirstClick) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(Keys("alt+n"));
    ASSERT_TRUE(Appears("New Prediction"));
    ASSERT_TRUE(Keys("Escape"));
    EXPECT_TRUE(Goes("New Prediction")) << "one Escape closes it; screenshot: " << shot("shortcut-escape");

    ASSERT_TRUE(Keys("alt+n"));
    ASSERT_TRUE(Appears("New Prediction"));
    const RECT dialog = *e2e::HostWindowRect("^New Prediction$");
    constexpr SIZE kTemplate{145, 74};
    // The year box, and the up arrow of the spin beside the date boxes.
    const POINT yearFrom = InDialog(dialog, kTemplate, 23, 40), yearTo = InDialog(dialog, kTemplate, 44, 51);
    const POINT up = InDialog(dialog, kTemplate, 86, 41);
    const auto year = [&] {
        const w16::Surface screen = server_->screenshot();
        std::vector<uint32_t> pixels;
        for (int y = yearFrom.y; y < yearTo.y; ++y)
            for (int x = yearFrom.x; x < yearTo.x; ++x) pixels.push_back(screen.get(x, y));
        return pixels;
    };
    const std::vector<uint32_t> before = year();
    ASSERT_TRUE(Mouse({"mousemove", Number(up.x), Number(up.y), "click", "1"}));
    EXPECT_TRUE(e2e::Eventually(3, [&] { return year() != before; }))
        << "one click on the spin steps the year; screenshot: " << shot("shortcut-spin");
    ASSERT_TRUE(Keys("Escape"));
    EXPECT_TRUE(Goes("New Prediction"));
}

TEST_P(Desktop, TheExitQuestionTakesYesAndNoStraightAfterAltF4) {
    struct Case {
        const char* answer;
        const char* stored;
    } cases[] = {{"y", "SuperUserBirthday=1991,05,10"}, {"n", "SuperUserBirthday=1990,5,10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        writeSettings("[Biorhythm]\nSuperUserBirthday=1990,5,10\n");
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_NO_FATAL_FAILURE(changeBirthday());
        ASSERT_TRUE(Keys("alt+F4"));
        ASSERT_TRUE(Appears("Exit Biorhythm"));
        ASSERT_TRUE(Keys(c.answer));
        ASSERT_EQ(program_->waitForExit(10), std::optional<int>(0)) << "screenshot: " << shot("exit");
        EXPECT_NE(settingsText().find(c.stored), std::string::npos) << settingsText();
        EXPECT_EQ(programErrors(), "") << "a normal session prints nothing, sound card or not";
    }
}

// A touchpad tap on the caption: press and release within a few milliseconds.
TEST_P(Desktop, AQuickClickOnTheCaptionLeavesTheFrameWhereItWas) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const std::optional<RECT> before = e2e::HostWindowRect("^Biorhythm$");
    ASSERT_TRUE(before);
    const int captionY = before->top + 10, captionX = (before->left + before->right) / 2;
    ASSERT_TRUE(Mouse({"mousemove", Number(captionX), Number(captionY), "mousedown", "1", "mouseup", "1"}));
    // The pointer goes on with no button held: a move left running would take the frame along.
    ASSERT_TRUE(Mouse({"mousemove", Number(captionX + 120), Number(captionY + 150)}));
    const std::optional<RECT> after = e2e::HostWindowRect("^Biorhythm$");
    ASSERT_TRUE(after);
    EXPECT_TRUE(SameRect(*before, *after)) << after->left << "," << after->top << "; screenshot: " << shot("caption-click");
    // Nor is the next key taken by a move.
    ASSERT_TRUE(Keys("alt+n"));
    EXPECT_TRUE(Appears("New Prediction"));
    ASSERT_TRUE(Keys("Escape"));
}

// The marker confines the pointer to its track's row: a hand moving up or down stays on it.
TEST_P(Desktop, AMarkerDragKeepsThePointerOnTheTrackRow) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    std::optional<POINT> marker;
    ASSERT_TRUE(e2e::Eventually(5, [&] { return (marker = Marker(server_->screenshot())).has_value(); }))
        << "no marker found; screenshot: " << shot("marker-none");
    ASSERT_TRUE(Mouse({"mousemove", Number(marker->x), Number(marker->y), "mousedown", "1"}));
    ASSERT_TRUE(Mouse({"mousemove_relative", "--", "6", "0"}));
    const int row = Pointer().y;
    EXPECT_LE(std::abs(row - marker->y), 6) << "the row of the track";
    // A pointer that got past the host's confinement is put back as soon as the program hears.
    const auto onRow = [&](int y) { return e2e::Eventually(2, [&] { return Pointer().y == y; }); };
    for (int step = 0; step < 5; ++step) {
        ASSERT_TRUE(Mouse({"mousemove_relative", "--", "0", "-10"}));
        EXPECT_TRUE(onRow(row)) << "step " << step << ": " << Pointer().y;
    }
    ASSERT_TRUE(Mouse({"mousemove_relative", "--", "3", "20"}));
    EXPECT_TRUE(onRow(row)) << Pointer().y;
    ASSERT_TRUE(Mouse({"mouseup", "1"}));
    // Let go, the pointer is free again.
    ASSERT_TRUE(Mouse({"mousemove_relative", "--", "0", "-40"}));
    EXPECT_TRUE(onRow(row - 40)) << Pointer().y;
}

// Absolute moves that land a pixel off the row, as a tablet or a remote desktop sends them,
// still carry the marker along.
TEST_P(Desktop, AMarkerDragFollowsAbsoluteMovesOffTheRow) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    std::optional<POINT> marker;
    ASSERT_TRUE(e2e::Eventually(5, [&] { return (marker = Marker(server_->screenshot())).has_value(); }))
        << "no marker found; screenshot: " << shot("marker-none");
    const POINT start = *marker;
    ASSERT_TRUE(Mouse({"mousemove", Number(start.x), Number(start.y), "mousedown", "1"}));
    ASSERT_TRUE(Mouse({"mousemove_relative", "--", "2", "0"}));
    const POINT held = Pointer();
    for (int step = 1; step <= 10; ++step)
        ASSERT_TRUE(Mouse({"mousemove", Number(held.x + 2 * step), Number(held.y + (step % 2 ? -1 : 1))}));
    EXPECT_TRUE(e2e::Eventually(2, [&] { return Pointer().x == held.x + 20 && Pointer().y == held.y; }))
        << Pointer().x << "," << Pointer().y;
    ASSERT_TRUE(Mouse({"mouseup", "1"}));
    std::optional<POINT> moved;
    EXPECT_TRUE(e2e::Eventually(2, [&] {
        moved = Marker(server_->screenshot());
        return moved && std::abs(moved->x - (held.x + 20)) <= 1; // the button's middle
    })) << (moved ? moved->x : -1) << " after " << held.x << "; screenshot: " << shot("marker-absolute");
}

TEST_P(Desktop, AStartOnAnotherDisplayOpensItsOwnWindowThere) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    std::string why;
    // It takes over DISPLAY for this process and its children until it goes.
    std::unique_ptr<e2e::XServer> other = e2e::XServer::start(800, 600, why);
    ASSERT_TRUE(other) << why;
    auto second = std::make_unique<e2e::Process>(std::vector<std::string>{BIORHYTHM_EXECUTABLE});
    ASSERT_TRUE(second->started());
    EXPECT_TRUE(e2e::Eventually(10, [&] { return e2e::CountColour(other->screenshot(), kIntellectCurve) > 50; }))
        << "screenshot: " << e2e::SaveScreenshot(other->screenshot(), "second-display");
    EXPECT_FALSE(second->waitForExit(0)) << "the second start runs on";
    EXPECT_FALSE(program_->waitForExit(0)) << "and so does the first";
    second.reset();
    other.reset();
    setenv("DISPLAY", server_->display().c_str(), 1);
}

TEST_P(Desktop, ASignalWithTheExitQuestionOpenEndsTheProgramWithAWholeSettingsFile) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(changeBirthday());
    ASSERT_TRUE(Keys("alt+F4"));
    ASSERT_TRUE(Appears("Exit Biorhythm"));
    // A bound, not a speed: a program waiting for the answer never ends at all.
    EXPECT_EQ(program_->terminate(), std::optional<int>(0)) << "screenshot: " << shot("signal");
    const std::string settings = settingsText();
    EXPECT_EQ(settings.rfind("[Biorhythm]\n", 0), 0u) << settings;
    EXPECT_NE(settings.find("SaveInformation=1\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("SuperUserBirthday=1990,5,10\n"), std::string::npos) << "as answered No";
    EXPECT_EQ(settings.back(), '\n');
}

// With no birthday stored the first thing shown is the Birthday dialog, above the frame.
TEST_P(Desktop, TheFirstStartShowsTheBirthdayDialogAboveTheFrame) {
    writeSettings("");
    program_ = std::make_unique<e2e::Process>(std::vector<std::string>{BIORHYTHM_EXECUTABLE});
    ASSERT_TRUE(Appears("Birthday"));
    const RECT dialog = *e2e::HostWindowRect("^Birthday$");
    const POINT caption{static_cast<int16_t>((dialog.left + dialog.right) / 2), static_cast<int16_t>(dialog.top + 8)};
    EXPECT_TRUE(e2e::Eventually(5, [&] { return server_->screenshot().get(caption.x, caption.y) == kActiveCaption; }))
        << "screenshot: " << shot("first-start");
}

INSTANTIATE_TEST_SUITE_P(Hosts, Desktop, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? "UnderOpenbox" : "OnBareX"; });

} // namespace
