/*
 * Checks the table that links each child window to its kind and marker position. STOREMDIWINDOW
 * takes the first free slot, GETMDIWINDOW finds a slot by handle, and DELETEMDIWINDOW frees it for
 * reuse.
 */
#include "state/registry.h"

#include <gtest/gtest.h>

namespace {

class Registry : public ::testing::Test {
  protected:
    void SetUp() override { ResetRegistry(); }
    void TearDown() override { ResetRegistry(); }
};

TEST_F(Registry, SlotsAreTakenInOrderWithTheMarkerOnTheForecastDay) {
    EXPECT_EQ(STOREMDIWINDOW(0x8001, 7), 1);
    EXPECT_EQ(STOREMDIWINDOW(0x8002, 1), 1);
    EXPECT_EQ(GETMDIWINDOW(0x8001), 0);
    EXPECT_EQ(GETMDIWINDOW(0x8002), 1);
    EXPECT_EQ(Ginfo[1].kind, 1);
    EXPECT_EQ(Ginfo[1].markX, MARK_FORECAST);
    EXPECT_EQ(GETMDIWINDOW(0x8003), -1);
}

TEST_F(Registry, AFreedSlotIsReusedAndKeepsItsMarkerUntilThen) {
    STOREMDIWINDOW(0x8001, 7);
    STOREMDIWINDOW(0x8002, 1);
    // A marker off its start value shows that deleting leaves it alone and that storing sets it
    // back.
    Ginfo[0].markX = 100;
    EXPECT_EQ(DELETEMDIWINDOW(0x8001), 1);
    EXPECT_EQ(Ginfo[0].hwnd, 0);
    EXPECT_EQ(Ginfo[0].kind, 0);
    EXPECT_EQ(Ginfo[0].markX, 100);
    EXPECT_EQ(DELETEMDIWINDOW(0x8001), 0);
    STOREMDIWINDOW(0x8004, 2);
    EXPECT_EQ(GETMDIWINDOW(0x8004), 0);
    EXPECT_EQ(Ginfo[0].markX, MARK_FORECAST);
}

TEST_F(Registry, AFullRegistryRefusesAndTheNullWindowIsNeverFound) {
    // The handles 0x8001 to 0x800A fill all ten slots.
    for (HWND w = 0x8001; w <= 0x800A; ++w)
        EXPECT_EQ(STOREMDIWINDOW(w, 1), 1);
    EXPECT_EQ(STOREMDIWINDOW(0x800B, 1), 0);
    EXPECT_EQ(GETMDIWINDOW(0x800B), -1);
    ResetRegistry();
    // A free slot holds handle 0, so a plain search for 0 would find one; it must report -1
    // instead.
    EXPECT_EQ(GETMDIWINDOW(0), -1);
    EXPECT_EQ(DELETEMDIWINDOW(0), 0);
}

TEST_F(Registry, AnUnregisteredWindowHasKindZeroAndTheForecastMarker) {
    EXPECT_EQ(KindOf(0x8001), 0);
    EXPECT_EQ(MarkOf(0x8001), MARK_FORECAST);
    STOREMDIWINDOW(0x8001, 0x27);
    Ginfo[0].markX = 200;
    EXPECT_EQ(KindOf(0x8001), 0x27);
    EXPECT_EQ(MarkOf(0x8001), 200);
}

} // namespace
