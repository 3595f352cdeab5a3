/*
 * Checks the conversion between one-byte ANSI text and UTF-8 in both directions, each case serving
 * as input and expected result in turn.
 */
#include "platform/backend/text.h"

#include <gtest/gtest.h>

using w16::AnsiFromUtf8;
using w16::Utf8FromAnsi;

TEST(HostText, AnsiTextBecomesUtf8AndBack) {
    struct {
        std::string ansi;
        std::string utf8;
    } cases[] = {
        {"Biorhythm", "Biorhythm"},
        {"", ""},
        {"Caf\xE9", "Caf\xC3\xA9"},
        {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
        {"\xC3\xA9", "\xC3\x83\xC2\xA9"},  // two ANSI characters, not one in UTF-8
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8FromAnsi(c.ansi), c.utf8) << c.ansi;
        EXPECT_EQ(AnsiFromUtf8(c.utf8), c.ansi) << c.ansi;
    }
}

// The literal is split after \xAC because a hex escape would otherwise swallow the following b.
TEST(HostText, CharactersBeyondLatin1AreLeftOut) {
    EXPECT_EQ(AnsiFromUtf8("a\xE2\x82\xAC" "b\xF0\x9F\x98\x80" "c"), "abc");  // a euro sign and an emoji
}
