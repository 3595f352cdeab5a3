// wsprintf: where Windows and C agree the host's snprintf is the reference; the rest pins
// the 16-bit widths and Windows' own answers.
#include "kernel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Passes its arguments on as a va_list, so tests through it cover wvsprintf, and checks for each
// call that the returned length matches the text. The buffer is larger than the 1024 characters at
// which output stops.
std::string Format(const char* format, ...) {
    char buffer[1100];
    va_list args;
    va_start(args, format);
    int16_t length = wvsprintf(buffer, format, args);
    va_end(args);
    EXPECT_EQ(static_cast<size_t>(length), std::strlen(buffer));
    return buffer;
}

TEST(Wsprintf, NumbersAgreeWithCWhereWindowsDoes) {
    const char* formats[] = {"%d", "%5d", "%-5d|", "%05d", "%.3d", "%8.3d", "%-08d|", "%i",
                             "%u", "%x", "%X", "%#x", "%#X", "%#06x", "%04X", "%.0d"};
    const int values[] = {0, 1, -1, 42, -42, 1234, 32767, -32768};
    for (const char* format : formats) {
        for (int value : values) {
            char expected[64];
            // Without 'l' a number is 16 bits, so C gets the value at that width.
            char conversion = *std::strpbrk(format, "diuxX");
            bool isSigned = conversion == 'd' || conversion == 'i';
            // With -1, "%d" gets -1 and "%x" gets 65535, which gives "ffff"; an uncut int would
            // give "ffffffff".
            if (isSigned) std::snprintf(expected, sizeof expected, format, static_cast<int16_t>(value));
            else std::snprintf(expected, sizeof expected, format, static_cast<unsigned>(static_cast<uint16_t>(value)));
            // Format gets the whole int, so cutting it to 16 bits is left to the function under
            // test.
            EXPECT_EQ(Format(format, value), expected) << format << " " << value;
        }
    }
}

TEST(Wsprintf, LongConversionsReadThirtyTwoBits) {
    // The expected texts are written out because the host's long may be wider than 32 bits.
    // Without the "l", 40000 keeps its low 16 bits and reads as 40000 - 65536 = -25536.
    const struct {
        const char* format;
        int value;
        const char* expected;
    } cases[] = {
        {"%ld", 40000, "40000"},       {"%d", 40000, "-25536"},   {"%lu", -1, "4294967295"},
        {"%u", -1, "65535"},           {"%lx", -1, "ffffffff"},   {"%x", -1, "ffff"},
        {"%lX", 0x7C6050A, "7C6050A"}, {"%06lX", 0xFF, "0000FF"}, {"%ld", -2147483647 - 1, "-2147483648"},
        {"%li", 123456, "123456"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.format, c.value), c.expected) << c.format;
}

TEST(Wsprintf, TextCharactersAndOddFormats) {
    EXPECT_EQ(Format("%04d. %02d. %02d", 1993, 5, 17), "1993. 05. 17");
    EXPECT_EQ(Format("Date Information - %04d.%02d.%02d %s", 1993, 5, 17, "Mon"),
              "Date Information - 1993.05.17 Mon");
    // Precision cuts the text before width pads it, so "%6.2s" gives four spaces and "ab".
    EXPECT_EQ(Format("[%s|%6s|%-6s|%.2s|%6.2s]", "abc", "abc", "abc", "abc", "abc"),
              "[abc|   abc|abc   |ab|    ab]");
    EXPECT_EQ(Format("%c%c%3c", 'a', 'b', 'c'), "ab  c");
    EXPECT_EQ(Format("%d%% Free", 85), "85% Free");
    EXPECT_EQ(Format("%s", static_cast<const char*>(nullptr)), "(null)");
    EXPECT_EQ(Format("%y%q"), "yq") << "an unknown conversion writes its letter";
    // A percent sign that ends the format stands for itself.
    EXPECT_EQ(Format("100%"), "100%");
    EXPECT_EQ(Format("%s KB Free", "12,345"), "12,345 KB Free");
}

TEST(Wsprintf, OutputStopsAt1024CharactersWithTheZero) {
    std::string longText(2000, 'k');
    char buffer[1100];
    // The limit of 1024 includes the zero: "ab" and 1021 of the 2000 k's make 1023.
    EXPECT_EQ(wsprintf(buffer, "ab%s", longText.c_str()), 1023);
    EXPECT_EQ(std::strlen(buffer), 1023u);
    EXPECT_EQ(std::string(buffer, 2), "ab");
    // Padding counts against the same limit as text.
    EXPECT_EQ(wsprintf(buffer, "%2000d", 5), 1023);
}

} // namespace
