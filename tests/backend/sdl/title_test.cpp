#include "platform/backend/sdl/title.h"

#include <gtest/gtest.h>

using w16::sdl::HostTitle;

TEST(HostTitle, Utf8StaysAndOtherBytesAreLatin1) {
    struct {
        std::string text;
        std::string title;
    } cases[] = {
        {"Biorhythm", "Biorhythm"},
        {"", ""},
        {"Caf\xC3\xA9", "Caf\xC3\xA9"},
        {"\xEB\xB0\x94\xEC\x9D\xB4\xEC\x98\xA4", "\xEB\xB0\x94\xEC\x9D\xB4\xEC\x98\xA4"},
        {"Caf\xE9", "Caf\xC3\xA9"},
        {"\xB0\xA1", "\xC2\xB0\xC2\xA1"},             // a two-byte Johab character
        {"\xC3", "\xC3\x83"},                         // a lead byte cut short
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},             // an overlong slash
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"}, // a surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(HostTitle(c.text), c.title) << c.text;
}
