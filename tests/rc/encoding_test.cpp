/*
 * Checks the conversions from UTF-8 to Johab and to Windows-1252 by comparing exact bytes. Input
 * that is malformed, or has a character the target set lacks, must give an empty optional, with no
 * substitute character.
 */
#include "tools/rc/encoding.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

TEST(RcEncoding, JohabOfHangulKeepsAscii) {
    struct Case {
        const char* utf8;
        const char* johab;
    };
    const Case cases[] = {
        {"가", "\x88\x61"},
        {"각", "\x88\x62"},
        {"한글", "\xD0\x65\x8B\x69"},
        {"a가 b\\", "a\x88\x61 b\\"}, // the backslash stays a backslash
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        std::optional<std::string> johab = ToJohab(c.utf8);
        ASSERT_TRUE(johab);
        EXPECT_EQ(*johab, c.johab);
    }
}

TEST(RcEncoding, AnsiIsWindows1252) {
    EXPECT_EQ(ToAnsi("Orvantis®"), std::optional<std::string>("Orvantis\xAE"));
    // The euro sign takes three bytes in UTF-8 and becomes the single byte 80, a position Latin-1
    // gives to a control code.
    EXPECT_EQ(ToAnsi("caf\xC3\xA9 \xE2\x82\xAC"), std::optional<std::string>("caf\xE9 \x80"));
}

TEST(RcEncoding, RefusesWhatTheSetLacks) {
    EXPECT_FALSE(ToAnsi("\xEA\xB0\x80"));   // 가
    EXPECT_FALSE(ToJohab("\xE2\x98\x83"));  // a snowman
    EXPECT_FALSE(ToAnsi("\xC3"));           // cut UTF-8
    EXPECT_FALSE(ToJohab("a\xFF"));
}

} // namespace
} // namespace rc
