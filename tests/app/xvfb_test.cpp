// The real executable on a private X server: several curve windows and the toolbox opened
// with the keyboard, a screenshot of the session, and an exit that writes the settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "tests/e2e/screen_scan.h"
#include "tests/e2e/xserver.h"

namespace {

constexpr uint32_t ACTIVE_CAPTION = 0x000080;
// Longer than any highlighted menu entry, shorter than a caption beside its title.
constexpr int CAPTION_RUN = 80;

using e2e::CountColour;

// The top of the active MDI child's caption, below the frame's; -1 when there is none.
int ActiveChildCaptionTop(const w16::Surface& shot) {
    std::vector<int> tops = e2e::BandTops(shot, ACTIVE_CAPTION, CAPTION_RUN);
    return tops.size() >= 2 ? tops[1] : -1;
}

class Xvfb : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/bio-xvfb-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        std::filesystem::create_directories(folder_ / "config" / "biorhythm");
        std::ofstream(folder_ / "config" / "biorhythm" / "BIOINFO.INI")
            << "[Biorhythm]\nSuperUserBirthday=1990,5,10\n";
        setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
        unsetenv("GDK_SCALE");
        std::string why;
        server_ = e2e::XServer::start(1024, 768, why);
        if (!server_) GTEST_SKIP() << why;
        if (!e2e::HaveProgram("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    }
    void TearDown() override {
        program_.reset();
        server_.reset();
        std::filesystem::remove_all(folder_);
    }
    // One key at a time, with time for the menus to open between them.
    bool Key(const std::string& keys) {
        std::istringstream words(keys);
        for (std::string word; words >> word;) {
            if (e2e::Run({"xdotool", "key", word}) != 0) return false;
            usleep(300 * 1000);
        }
        return true;
    }
    std::string Ini() const {
        std::ifstream file(folder_ / "config" / "biorhythm" / "BIOINFO.INI");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path folder_;
    std::unique_ptr<e2e::XServer> server_;
    std::unique_ptr<e2e::Process> program_;
};

TEST_F(Xvfb, ASessionWithSeveralCurveWindowsAndTheToolbox) {
    program_ = std::make_unique<e2e::Process>(std::vector<std::string>{BIORHYTHM_EXECUTABLE});
    ASSERT_TRUE(program_->started());
    // Red, green and blue: the three curves of the first window.
    ASSERT_TRUE(e2e::Eventually(10, [&] { return CountColour(server_->screenshot(), 0x0000FF) > 50; }))
        << "no curve window appeared";
    const int windows = server_->viewableWindowCount();
    // Each new curve window cascades below the last and takes the active caption.
    int caption = ActiveChildCaptionTop(server_->screenshot());
    ASSERT_GE(caption, 0);
    for (const char* keys : {"alt+a v b", "alt+a v f"}) {
        ASSERT_TRUE(Key(keys));
        const int below = caption;
        EXPECT_TRUE(e2e::Eventually(5, [&] {
            caption = ActiveChildCaptionTop(server_->screenshot());
            return caption > below;
        })) << keys << " opened no window";
    }
    // A menu left open would close with Escape; the toolbox stays.
    ASSERT_TRUE(Key("alt+t t Escape Escape"));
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

    ASSERT_TRUE(Key("alt+F4"));
    ASSERT_EQ(program_->waitForExit(10), std::optional<int>(0));
    EXPECT_NE(Ini().find("SaveInformation=1"), std::string::npos);
    EXPECT_NE(Ini().find("IncreaseDays=30,30"), std::string::npos);
}

} // namespace
