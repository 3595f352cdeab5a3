// The dialogs of the real program under a window manager: each opens from its menu, by the
// menu's letters and by walking the menu with the arrow keys, and closes only as it should:
// Partner and Colour with Escape, the others only with their OK.
#include "tests/e2e/program_session.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    const char* open;
    const char* title;
    const char* close; // to OK and pressing it; null when Escape closes the dialog
};

class DialogsE2E : public e2e::ManagedProgramSession {
  protected:
    void OpenAndClose(const Case& c) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Keys(c.open));
        ASSERT_TRUE(e2e::Eventually(5, [&] { return Shown(c.title); }))
            << "screenshot: " << Shot(std::string("dialogs-") + c.name);
        ASSERT_TRUE(Keys("Escape"));
        if (c.close) {
            EXPECT_TRUE(Shown(c.title)) << "Escape does nothing";
            ASSERT_TRUE(Keys(c.close));
        }
        EXPECT_TRUE(e2e::Eventually(5, [&] { return !Shown(c.title); }))
            << "screenshot: " << Shot(std::string("dialogs-") + c.name + "-closed");
    }
};

TEST_F(DialogsE2E, InformationHelpAndAboutOpenFromTheirMenusAndOnlyTheirOkCloses) {
    for (const Case& c : {
             Case{"information-letters", "alt+a i", "Information", "Return"},
             Case{"information-arrows", "alt+a Down Down Return", "Information", "Return"},
             Case{"help-letters", "alt+h c", "Help Biorhythm", "Tab Tab Tab Tab Return"},
             Case{"help-arrows", "alt+h Return", "Help Biorhythm", "Tab Tab Tab Tab Return"},
             Case{"about-letters", "alt+h a", "About Biorhythm", "Return"},
             Case{"about-arrows", "alt+h Down Return", "About Biorhythm", "Return"},
         }) {
        OpenAndClose(c);
        if (HasFatalFailure()) return;
    }
}

TEST_F(DialogsE2E, PartnerColourAndSettingOpenFromTheirMenusAndCloseAsTheyShould) {
    for (const Case& c : {
             Case{"partner-letters", "alt+a p", "Partner's Birthday", nullptr},
             Case{"partner-arrows", "alt+a Down Return", "Partner's Birthday", nullptr},
             Case{"colour-letters", "alt+t c", "Set Biograph Color", nullptr},
             Case{"colour-arrows", "alt+t Return", "Set Biograph Color", nullptr},
             Case{"setting-letters", "alt+t s", "Setting Biorhythm ", "Return"},
             Case{"setting-arrows", "alt+t Down Return", "Setting Biorhythm ", "Return"},
         }) {
        OpenAndClose(c);
        if (HasFatalFailure()) return;
    }
}

} // namespace
