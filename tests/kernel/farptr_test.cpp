/*
 * Checks that pointers turned into 32-bit numbers come back unchanged, that null maps to 0, and
 * that a number never given out yields null.
 */
#include "wintypes.h"

#include <gtest/gtest.h>

TEST(FarPointer, NullIsZeroAndPointersRoundTrip) {
    EXPECT_EQ(PtrToFar(nullptr), 0u);
    EXPECT_EQ(FarToPtr(0), nullptr);

    char text[] = "Biorhythm";
    int number = 7;
    DWORD farText = PtrToFar(text);
    DWORD farNumber = PtrToFar(&number);
    EXPECT_NE(farText, 0u);
    EXPECT_NE(farText, farNumber);
    EXPECT_EQ(PtrToFar(text), farText) << "the same pointer keeps its number";
    EXPECT_EQ(FarToPtr<char>(farText), text);
    EXPECT_EQ(FarToPtr<int>(farNumber), &number);

    // LPARAM is signed, so a number with its top bit set would turn negative here and must still
    // convert back.
    LPARAM asParam = static_cast<LPARAM>(farText);
    EXPECT_EQ(FarToPtr<char>(asParam), text) << "survives a trip through a signed LPARAM";
}

TEST(FarPointer, UnknownNumberIsNull) { EXPECT_EQ(FarToPtr(0x7FFFFFF0u), nullptr); }
