// Global memory blocks.
#include "kernel.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Kernel state is shared by the whole process, so it is reset on both sides of a test: blocks left
// by a failed assertion do not reach the next one.
class Memory : public ::testing::Test {
  protected:
    void SetUp() override { w16::ResetKernel(); }
    void TearDown() override { w16::ResetKernel(); }
};

TEST_F(Memory, BlocksAreZeroedOnRequestSizedAndHandledInTheKernelRange) {
    for (UINT flags : {GHND, GPTR, GMEM_MOVEABLE, GMEM_FIXED}) {
        SCOPED_TRACE(flags);
        // The sum is 82224, so a size cut to 16 bits would show up as 16688.
        const DWORD size = 382 * 32 + 70000; // beyond 64 KB: sizes are 32-bit
        HGLOBAL block = GlobalAlloc(flags, size);
        ASSERT_NE(block, 0);
        EXPECT_GE(block, 0x0001);
        EXPECT_LE(block, 0x0FFF);
        EXPECT_EQ(GlobalSize(block), size);
        auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
        ASSERT_NE(bytes, nullptr);
        if (flags & GMEM_ZEROINIT) {
            for (DWORD i = 0; i < size; ++i) ASSERT_EQ(bytes[i], 0) << i;
        }
        std::memset(bytes, 0xAB, size);
        // The second lock brings the count to 2, so the unlocks below leave 1, then 0, and the
        // third must not take it lower.
        EXPECT_EQ(GlobalLock(block), bytes) << "blocks never move";
        EXPECT_TRUE(GlobalUnlock(block)) << "still locked once";
        EXPECT_FALSE(GlobalUnlock(block));
        EXPECT_FALSE(GlobalUnlock(block)) << "the count stays at zero";
        EXPECT_EQ(GlobalFree(block), 0);
    }
}

TEST_F(Memory, SizesWindowsCannotGiveFail) {
    // This is 16711680 bytes, the largest size accepted. One byte more is refused, and sizes near
    // the top of the 32-bit range must not wrap round to small ones.
    const DWORD largestBlock = 16u * 1024 * 1024 - 64 * 1024;
    for (DWORD size : {largestBlock + 1, 0x8000'0000u, 0xFFFF'FFFFu}) {
        EXPECT_EQ(GlobalAlloc(GHND, size), 0) << size;
    }
    HGLOBAL largest = GlobalAlloc(GHND, largestBlock);
    EXPECT_NE(largest, 0);
    GlobalFree(largest);
}

TEST_F(Memory, AnEmptyBlockStillLocks) {
    HGLOBAL block = GlobalAlloc(GHND, 0);
    ASSERT_NE(block, 0);
    EXPECT_EQ(GlobalSize(block), 0u);
    // A null address means a refused handle, so even a block of 0 bytes has to give a real one.
    EXPECT_NE(GlobalLock(block), nullptr);
    GlobalFree(block);
}

TEST_F(Memory, FreedAndUnknownHandlesAreRefused) {
    HGLOBAL block = GlobalAlloc(GHND, 16);
    EXPECT_EQ(GlobalFree(block), 0);
    for (HGLOBAL handle : {block, HGLOBAL(0), HGLOBAL(0x8001)}) {
        // GlobalFree answers 0 on success and the handle itself on failure; for handle 0 the two
        // look alike, so the calls below have to tell.
        EXPECT_EQ(GlobalFree(handle), handle);
        EXPECT_EQ(GlobalLock(handle), nullptr);
        EXPECT_FALSE(GlobalUnlock(handle));
        EXPECT_EQ(GlobalSize(handle), 0u);
    }
}

TEST_F(Memory, ResetFreesEveryBlock) {
    HGLOBAL block = GlobalAlloc(GHND, 16);
    w16::ResetKernel();
    EXPECT_EQ(GlobalLock(block), nullptr);
}

} // namespace
