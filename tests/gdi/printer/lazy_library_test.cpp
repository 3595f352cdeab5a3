// A library loaded on its first call: the real function is found, and a library or
// function that is missing ends the program saying which.
#include "platform/gdi/printer/lazy_library.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using w16::printer::LazyLibrary;

TEST(LazyLibrary, FindsTheRealFunction) {
    LazyLibrary c{"libc.so.6"};
    auto length = reinterpret_cast<size_t (*)(const char*)>(c.function("strlen"));
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("lazy"), 4u);
}

TEST(LazyLibraryDeathTest, AMissingLibraryOrFunctionEndsTheProgramSayingWhich) {
    EXPECT_DEATH(LazyLibrary{"libw16-absent.so.9"}.function("f"), "cannot load libw16-absent.so.9");
    EXPECT_DEATH(LazyLibrary{"libc.so.6"}.function("w16_absent_function"),
                 "cannot load w16_absent_function");
}

} // namespace
