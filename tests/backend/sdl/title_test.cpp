/*
 * Checks that HostTitle turns ANSI window text into UTF-8, byte by byte, even where the bytes
 * already look like UTF-8.
 */
#include "platform/backend/sdl/title.h"

#include <gtest/gtest.h>

using w16::sdl::HostTitle;

TEST(HostTitle, AnsiTextBecomesUtf8) {
    struct {
        std::string text;
        std::string title;
    } cases[] = {
        {"Biorhythm", "Biorhythm"},
        {"", ""},
        {"Caf\xE9", "Caf\xC3\xA9"},
        {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
        {"\xC3\xA9", "\xC3\x83\xC2\xA9"},  // two ANSI characters, not one in UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(HostTitle(c.text), c.title) << c.text;
}
