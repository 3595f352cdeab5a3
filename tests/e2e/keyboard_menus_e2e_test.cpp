// The program's menus driven from the keyboard through a real X server: Alt with a letter
// opens a menu of the bar and letters pick items in the open popups, while the focus moves
// between the frame and the popups' host windows.
#include "tests/e2e/screen_scan.h"
#include "tests/e2e/xserver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

constexpr uint32_t kActiveCaption = 0x000080;
constexpr uint32_t kIntellectCurve = 0x0000FF;
// Longer than any highlighted menu entry, shorter than a caption beside its title.
constexpr int kCaptionRun = 80;

class KeyboardMenus : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/bio-keys-XXXXXX";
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
        program_ = std::make_unique<e2e::Process>(std::vector<std::string>{BIORHYTHM_EXECUTABLE});
        ASSERT_TRUE(program_->started());
        ASSERT_TRUE(e2e::Eventually(10, [&] {
            return e2e::CountColour(server_->screenshot(), kIntellectCurve) > 50;
        })) << "no curve window appeared";
    }
    void TearDown() override {
        program_.reset();
        server_.reset();
        std::filesystem::remove_all(folder_);
    }
    // One key at a time, with time for the menus to open between them.
    static bool Keys(const std::string& keys) {
        std::istringstream words(keys);
        for (std::string word; words >> word;) {
            if (e2e::Run({"xdotool", "key", word}) != 0) return false;
            usleep(300 * 1000);
        }
        return true;
    }
    // The top of the active MDI child's caption, below the frame's; -1 when there is none.
    int activeChildCaptionTop() const {
        std::vector<int> tops = e2e::BandTops(server_->screenshot(), kActiveCaption, kCaptionRun);
        return tops.size() >= 2 ? tops[1] : -1;
    }

    std::filesystem::path folder_;
    std::unique_ptr<e2e::XServer> server_;
    std::unique_ptr<e2e::Process> program_;
};

TEST_F(KeyboardMenus, AltWithALetterOpensItsMenuAndLettersPickItemsInTheOpenPopups) {
    const int first = activeChildCaptionTop();
    ASSERT_GE(first, 0);
    ASSERT_TRUE(Keys("alt+a v b"));
    // The new window cascades below the first and takes the active caption.
    EXPECT_TRUE(e2e::Eventually(5, [&] { return activeChildCaptionTop() > first; }))
        << "screenshot: " << e2e::SaveScreenshot(server_->screenshot(), "keyboard-menus-body");
}

TEST_F(KeyboardMenus, AnItemPickedByItsLetterLeavesNoMenuOpen) {
    const int before = server_->viewableWindowCount();
    ASSERT_TRUE(Keys("alt+t t"));
    // A menu still open would close with these; the toolbox stays.
    ASSERT_TRUE(Keys("Escape Escape"));
    EXPECT_EQ(server_->viewableWindowCount(), before + 1)
        << "screenshot: " << e2e::SaveScreenshot(server_->screenshot(), "keyboard-menus-toolbox");
}

} // namespace
