// An update put off with DeferProfileUpdate runs once: before its file is next read or
// written through any profile call, or when asked to; other files do not set it off.
#include "tempconfig.h"

namespace {

class DeferredUpdate : public TempConfig {
  protected:
    // Puts off writing [Printers] Updated=1 into WIN.INI, counting the runs.
    void DeferMarker() {
        w16::DeferProfileUpdate("WIN.INI", [this] {
            ++runs_;
            // This writes to the very file the update is waiting on, so the update must no longer
            // count as waiting while it runs, or the write would set it off again.
            WriteProfileString("Printers", "Updated", "1");
        });
    }
    // Reading the marker is itself a use of WIN.INI, so a waiting update would run before the
    // answer is given.
    std::string Marker() {
        char value[8] = {};
        GetProfileString("Printers", "Updated", "", value, sizeof value);
        return value;
    }
    int runs_ = 0;
};

TEST_F(DeferredUpdate, RunsBeforeAnyUseOfItsFileSeesIt) {
    struct Use {
        const char* name;
        std::function<void()> act;
    };
    char buffer[64];
    // The last two uses name the file explicitly, one in lower case and one as a flush without
    // section, key or value; both have to be recognised as touching the deferred file.
    const Use uses[] = {
        {"GetProfileString", [&] { GetProfileString("Other", "Key", "", buffer, sizeof buffer); }},
        {"GetProfileInt", [] { GetProfileInt("Other", "Key", 0); }},
        {"WriteProfileString", [] { WriteProfileString("Other", "Key", "2"); }},
        {"a private call naming win.ini",
         [&] { GetPrivateProfileString("Other", nullptr, "", buffer, sizeof buffer, "win.ini"); }},
        {"a flush", [] { WritePrivateProfileString(nullptr, nullptr, nullptr, "WIN.INI"); }},
    };
    for (const Use& use : uses) {
        SCOPED_TRACE(use.name);
        // The reset and the removal clear what the previous round left, so that an Updated=1 found
        // below can only come from this round.
        w16::ResetKernel();
        std::filesystem::remove(windowsDir() / "WIN.INI");
        runs_ = 0;
        DeferMarker();
        use.act();
        EXPECT_EQ(runs_, 1);
        // The bytes are read straight from the disk, because a profile call here would set off the
        // update it is meant to check.
        EXPECT_NE(ReadBytes(windowsDir() / "WIN.INI").find("Updated=1"), std::string::npos);
        EXPECT_FALSE(w16::ProfileUpdateDeferred());
    }
}

TEST_F(DeferredUpdate, WaitsWhileOnlyOtherFilesAreUsedThenRunsWhenAsked) {
    DeferMarker();
    WritePrivateProfileString("Biorhythm", "Key", "1", "BIOINFO.INI");
    char buffer[8];
    GetPrivateProfileString("Biorhythm", "Key", "", buffer, sizeof buffer, "BIOINFO.INI");
    EXPECT_EQ(runs_, 0);
    EXPECT_TRUE(w16::ProfileUpdateDeferred());
    EXPECT_FALSE(std::filesystem::exists(windowsDir() / "WIN.INI"));

    w16::RunDeferredProfileUpdate();
    // The second call finds nothing waiting and must do nothing.
    w16::RunDeferredProfileUpdate();
    EXPECT_EQ(runs_, 1);
    EXPECT_EQ(Marker(), "1");
}

TEST_F(DeferredUpdate, DeferringAnotherRunsTheOneWaitingFirst) {
    DeferMarker();
    // There is room for one waiting update. Deferring a second runs the first at once, so runs_ is
    // already 1 here while the new one still waits.
    w16::DeferProfileUpdate("WIN.INI",
                            [this] { EXPECT_EQ(runs_, 1) << "the first update runs first"; });
    EXPECT_EQ(runs_, 1);
    EXPECT_TRUE(w16::ProfileUpdateDeferred());
}

TEST_F(DeferredUpdate, AResetDropsItUnrun) {
    DeferMarker();
    w16::ResetKernel();
    EXPECT_FALSE(w16::ProfileUpdateDeferred());
    // This read would run a waiting update, so an empty answer, with runs_ still 0 afterwards,
    // shows that the update was dropped.
    EXPECT_EQ(Marker(), "");
    EXPECT_EQ(runs_, 0);
}

} // namespace
