#include <gtest/gtest.h>

#include <cstring>

#include "dialogs/add_comma.h"
#include "dialogs/percent_bar.h"

namespace {

TEST(PercentBar, LengthInProportionToThePercentage) {
    struct Case {
        int16_t width, percent, length;
    };
    for (const Case& c : {Case{52, 0, 0}, Case{52, 100, 52}, Case{52, 50, 26}, Case{52, 34, 18},
                          Case{52, 1, 0}, Case{52, 99, 52}, Case{117, 3, 3}, Case{0, 50, 0}}) {
        const RECT area{0, 0, c.width, 9};
        EXPECT_EQ(PercentBarLength(area, c.percent), c.length)
            << c.width << " wide, " << c.percent << "%";
    }
}

TEST(AddComma, InsertsThousandsSeparators) {
    struct Case {
        const char* digits;
        const char* result;
    };
    for (const Case& c : {Case{"1234567", "1,234,567"}, Case{"123", "123"}, Case{"1000", "1,000"},
                          Case{"100000", "100,000"}, Case{"1000000", "1,000,000"},
                          Case{"12345", "12,345"}, Case{"1", "1"}, Case{"", ""}}) {
        char buffer[32];
        std::strcpy(buffer, c.digits);
        EXPECT_EQ(addComma(buffer, sizeof buffer), buffer);
        EXPECT_STREQ(buffer, c.result);
    }
}

TEST(AddComma, LeavesTheTextUnchangedWhenTheResultWouldNotFit) {
    char buffer[10] = "1234567"; // needs 10 characters with the terminating zero
    EXPECT_STREQ(addComma(buffer, 9), "1234567");
    EXPECT_STREQ(addComma(buffer, sizeof buffer), "1,234,567");
}

} // namespace
