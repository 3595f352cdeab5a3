// The Partner, Colour and Setting dialogs of the real program under a window manager: each
// opens from its menu, by the menu's letters and by walking the menu with the arrow keys,
// and closes as it should: Partner and Colour with Escape, Setting only with its OK.
#include "tests/e2e/program_session.h"

#include <gtest/gtest.h>

namespace {

using PartnerSettingsE2E = e2e::ManagedProgramSession;

TEST_F(PartnerSettingsE2E, EachCommandOpensItsDialogWhichClosesAsItShould) {
    struct Case {
        const char* name;
        const char* open;
        const char* title;
        bool escapeCloses;
    };
    const Case cases[] = {
        {"partner-letters", "alt+a p", "Partner's Birthday", true},
        {"partner-arrows", "alt+a Down Return", "Partner's Birthday", true},
        {"colour-letters", "alt+t c", "Set Biograph Color", true},
        {"colour-arrows", "alt+t Return", "Set Biograph Color", true},
        {"setting-letters", "alt+t s", "Setting Biorhythm ", false},
        {"setting-arrows", "alt+t Down Return", "Setting Biorhythm ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Keys(c.open));
        ASSERT_TRUE(e2e::Eventually(5, [&] { return Shown(c.title); }))
            << "screenshot: " << Shot(std::string("partner-settings-") + c.name);
        ASSERT_TRUE(Keys("Escape"));
        if (!c.escapeCloses) {
            EXPECT_TRUE(Shown(c.title)) << "Escape does nothing";
            ASSERT_TRUE(Keys("Return"));
        }
        EXPECT_TRUE(e2e::Eventually(5, [&] { return !Shown(c.title); }))
            << "screenshot: " << Shot(std::string("partner-settings-") + c.name + "-closed");
    }
}

} // namespace
