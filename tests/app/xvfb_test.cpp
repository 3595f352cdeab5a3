// The real executable on a private X server: several curve windows and the toolbox opened
// with the keyboard, a screenshot of the session, and an exit that writes the settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "tests/e2e/xserver.h"

namespace {

constexpr uint32_t ACTIVE_CAPTION = 0x000080;

int Count(const w16::Surface& shot, uint32_t colour) {
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            n += shot.get(x, y) == colour;
    return n;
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
    ASSERT_TRUE(e2e::Eventually(10, [&] { return Count(server_->screenshot(), 0x0000FF) > 50; }))
        << "no curve window appeared";
    ASSERT_TRUE(Key("alt+a v b"));
    ASSERT_TRUE(Key("alt+a v f"));
    ASSERT_TRUE(Key("alt+t t"));
    bool shown = e2e::Eventually(10, [&] {
        w16::Surface shot = server_->screenshot();
        return Count(shot, 0x008000) > 300 && Count(shot, ACTIVE_CAPTION) > 1000;
    });
    ASSERT_TRUE(shown);
    w16::Surface shot = server_->screenshot();
    std::printf("screenshot: %s\n", e2e::SaveScreenshot(shot, "biorhythm-session").c_str());
    EXPECT_GT(Count(shot, 0xFF0000), 10) << "the body curves, mostly covered";
    EXPECT_GT(Count(shot, 0xC0C0C0), 400) << "baselines, ticks and markers";

    ASSERT_TRUE(Key("alt+F4"));
    ASSERT_EQ(program_->waitForExit(10), std::optional<int>(0));
    EXPECT_NE(Ini().find("SaveInformation=1"), std::string::npos);
    EXPECT_NE(Ini().find("IncreaseDays=30,30"), std::string::npos);
}

} // namespace
