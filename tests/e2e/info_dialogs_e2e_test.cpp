// The information, help and About dialogs of the real program under a window manager:
// each opens from its menu, by the menu's letters and by walking the menu with the arrow
// keys, and closes only as it should: Escape leaves it open, its OK closes it.
#include "tests/e2e/program_session.h"

#include <gtest/gtest.h>

namespace {

class InfoDialogsE2E : public e2e::ProgramSession {
  protected:
    void SetUp() override {
        ProgramSession::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (!e2e::HaveProgram("openbox"))
            GTEST_SKIP() << "openbox is not installed (Debian package openbox)";
        manager_ = std::make_unique<e2e::Process>(std::vector<std::string>{"openbox"},
                                                  (folder_ / "openbox.log").string());
        ASSERT_TRUE(server_->waitForWindowManager(10));
        startProgram();
    }
    void TearDown() override {
        program_.reset();
        manager_.reset();
        ProgramSession::TearDown();
    }

    static bool Shown(const std::string& title) {
        return e2e::Run({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}) == 0;
    }
    std::string Shot(const std::string& name) const {
        return e2e::SaveScreenshot(server_->screenshot(), name);
    }

    std::unique_ptr<e2e::Process> manager_;
};

TEST_F(InfoDialogsE2E, EachCommandOpensItsDialogWhichOnlyItsOkCloses) {
    struct Case {
        const char* name;
        const char* open;
        const char* title;
        const char* close; // to OK and pressing it
    };
    const Case cases[] = {
        {"information-letters", "alt+a i", "Information", "Return"},
        {"information-arrows", "alt+a Down Down Return", "Information", "Return"},
        {"help-letters", "alt+h c", "Help Biorhythm", "Tab Tab Tab Tab Return"},
        {"help-arrows", "alt+h Return", "Help Biorhythm", "Tab Tab Tab Tab Return"},
        {"about-letters", "alt+h a", "About Biorhythm", "Return"},
        {"about-arrows", "alt+h Down Return", "About Biorhythm", "Return"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Keys(c.open));
        ASSERT_TRUE(e2e::Eventually(5, [&] { return Shown(c.title); }))
            << "screenshot: " << Shot(std::string("info-dialogs-") + c.name);
        ASSERT_TRUE(Keys("Escape"));
        EXPECT_TRUE(Shown(c.title)) << "Escape does nothing";
        ASSERT_TRUE(Keys(c.close));
        EXPECT_TRUE(e2e::Eventually(5, [&] { return !Shown(c.title); }))
            << "screenshot: " << Shot(std::string("info-dialogs-") + c.name + "-closed");
    }
}

} // namespace
