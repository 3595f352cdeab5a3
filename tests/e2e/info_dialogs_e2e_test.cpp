// The information, help and About dialogs of the real program under a window manager:
// each opens from its menu, by the menu's letters and by walking the menu with the arrow
// keys, and closes only as it should: Escape leaves it open, its OK closes it.
#include "tests/e2e/program_session.h"

#include <gtest/gtest.h>

namespace {

using InfoDialogsE2E = e2e::ManagedProgramSession;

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
