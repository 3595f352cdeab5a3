// The program's menus driven from the keyboard through a real X server: Alt with a letter
// opens a menu of the bar and letters pick items in the open popups, while the focus moves
// between the frame and the popups' host windows.
#include "tests/e2e/program_session.h"

#include <gtest/gtest.h>

namespace {

class KeyboardMenus : public e2e::ProgramSession {
  protected:
    void SetUp() override {
        ProgramSession::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        startProgram();
    }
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
