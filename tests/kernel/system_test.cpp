// Version, mode and free memory as the About box reads them.
#include "kernel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

TEST(System, WindowsThreePointTenInEnhancedMode) {
    DWORD version = GetVersion();
    EXPECT_EQ(LOBYTE(LOWORD(version)), 3);
    EXPECT_EQ(HIBYTE(LOWORD(version)), 10);
    DWORD flags = GetWinFlags();
    EXPECT_TRUE(flags & WF_ENHANCED);
    EXPECT_TRUE(flags & WF_PMODE);
    EXPECT_FALSE(flags & (WF_STANDARD | WF_LARGEFRAME | WF_SMALLFRAME));
}

TEST(System, FreeSpaceIsTheHostsAvailableMemory) {
    std::ifstream meminfo("/proc/meminfo");
    std::string field;
    unsigned long long kilobytes = 0;
    while (meminfo >> field >> kilobytes && field != "MemAvailable:") meminfo.ignore(256, '\n');
    ASSERT_EQ(field, "MemAvailable:");
    unsigned long long expected = std::min(kilobytes * 1024, 0xFFFF'FFFFull);
    DWORD free = GetFreeSpace(0);
    EXPECT_GT(free, 0u);
    // Memory moves while we look; a tenth either way is the same figure.
    EXPECT_NEAR(static_cast<double>(free), static_cast<double>(expected), expected / 10.0);
}
