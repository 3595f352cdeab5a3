// Built-in modules, LoadLibrary and GetProcAddress, and the heap figures of GDI and USER.
#include "kernel.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Packs figures the way GetHeapSpaces returns them, free in the low word and size in the high
// word: Spaces(70, 100) is 0x00640046.
constexpr DWORD Spaces(WORD free, WORD size) { return DWORD(size) << 16 | free; }

// The tests compare these two by address and never call them. Their different results also keep a
// linker that folds identical functions from giving both one address.
int ExtDeviceModeStub() { return 90; }
int DeviceModeStub() { return 13; }

class Modules : public ::testing::Test {
  protected:
    void SetUp() override {
        // Registrations outlive a reset, so from the second test on in one process the call below
        // registers the module again and gets the same handle back.
        w16::ResetKernel();
        driver_ = w16::RegisterBuiltinModule(
            {"TESTDRV", "TESTDRV.DRV", {{90, "ExtDeviceMode", ExtDeviceModeStub}, {13, "DeviceMode", DeviceModeStub}}});
    }
    void TearDown() override {
        // The reporters set by the resources test capture a loop variable by reference, so they
        // must be gone before anything asks for heap figures again.
        w16::SetHeapReporter("GDI", nullptr);
        w16::SetHeapReporter("USER", nullptr);
        w16::ResetKernel();
    }
    HMODULE driver_ = 0;
};

TEST_F(Modules, SystemModulesAreAlwaysThere) {
    HMODULE gdi = GetModuleHandle("GDI");
    HMODULE user = GetModuleHandle("user");
    // LoadLibrary uses values below 32 as error codes, so a real module handle has to be 32 or
    // more.
    EXPECT_GE(gdi, 32);
    EXPECT_GE(user, 32);
    EXPECT_NE(gdi, user);
    EXPECT_EQ(GetModuleHandle("GDI.EXE"), gdi);
    EXPECT_NE(GetModuleHandle("KERNEL"), 0);
    EXPECT_EQ(GetModuleHandle("NOSUCH"), 0);
    EXPECT_EQ(GetModuleHandle(nullptr), 0);
    EXPECT_GE(w16::ApplicationInstance(), 32);
}

TEST_F(Modules, DriversLoadByFileNameAndExportByNameAndOrdinal) {
    EXPECT_GE(driver_, 32);
    // Registering gives the module a handle and makes it loadable, but a lookup by name answers 0
    // until LoadLibrary has been called.
    EXPECT_EQ(GetModuleHandle("TESTDRV"), 0) << "not loaded yet";
    // Four loads, the first name being repeated at the end, take the load count to 4, so the loop
    // of frees below needs all four before the module is gone. The folder in the third name does
    // not keep the driver from being found.
    const char* names[] = {"TESTDRV.DRV", "testdrv.drv", "\\some\\folder\\TESTDRV.DRV", "TESTDRV.DRV"};
    for (const char* name : names) EXPECT_EQ(LoadLibrary(name), driver_) << name;
    EXPECT_EQ(GetModuleHandle("TESTDRV"), driver_);

    EXPECT_EQ(GetProcAddress(driver_, "ExtDeviceMode"), ExtDeviceModeStub);
    EXPECT_EQ(GetProcAddress(driver_, "EXTDEVICEMODE"), ExtDeviceModeStub);
    // An ordinal travels as a small number in the pointer itself, so 90 and the name ExtDeviceMode
    // lead to the same export.
    EXPECT_EQ(GetProcAddress(driver_, MAKEINTRESOURCE(90)), ExtDeviceModeStub);
    EXPECT_EQ(GetProcAddress(driver_, MAKEINTRESOURCE(13)), DeviceModeStub);
    EXPECT_EQ(GetProcAddress(driver_, MAKEINTRESOURCE(14)), nullptr);
    EXPECT_EQ(GetProcAddress(driver_, "Missing"), nullptr);

    char path[512], system[512];
    GetSystemDirectory(system, sizeof system);
    GetModuleFileName(driver_, path, sizeof path);
    EXPECT_EQ(std::string(path), std::string(system) + "\\TESTDRV.DRV");

    for (size_t i = 0; i < std::size(names); ++i) FreeLibrary(driver_);
    EXPECT_EQ(GetModuleHandle("TESTDRV"), 0);
    EXPECT_EQ(GetProcAddress(driver_, "ExtDeviceMode"), nullptr) << "unloaded";
    FreeLibrary(driver_);
    EXPECT_EQ(LoadLibrary("TESTDRV.DRV"), driver_) << "an extra free does no harm";
}

TEST_F(Modules, UnknownFilesFailBelow32) {
    // TESTDRV without its extension is refused, although GetModuleHandle takes that form for a
    // loaded module.
    for (const char* name : {"NOSUCH.DRV", "TESTDRV", "", static_cast<const char*>(nullptr)})
        EXPECT_LT(LoadLibrary(name), 32) << (name ? name : "null");
}

TEST_F(Modules, RegisteringAgainReplacesTheExportsAndKeepsTheHandle) {
    // The new list replaces the old one and is not merged into it: ordinal 90 now leads to the
    // other function, and 13, which the list lacks, is gone. The module is recognised although its
    // file name is in lower case this time.
    EXPECT_EQ(w16::RegisterBuiltinModule({"TESTDRV", "testdrv.drv", {{90, "ExtDeviceMode", DeviceModeStub}}}), driver_);
    LoadLibrary("TESTDRV.DRV");
    EXPECT_EQ(GetProcAddress(driver_, MAKEINTRESOURCE(90)), DeviceModeStub);
    EXPECT_EQ(GetProcAddress(driver_, MAKEINTRESOURCE(13)), nullptr);
}

TEST_F(Modules, ResetUnloadsDriversButKeepsThem) {
    LoadLibrary("TESTDRV.DRV");
    w16::ResetKernel();
    EXPECT_EQ(GetModuleHandle("TESTDRV"), 0);
    EXPECT_EQ(LoadLibrary("TESTDRV.DRV"), driver_);
}

TEST_F(Modules, ResourcesComeFromTheReportedTables) {
    // Each HeapUsage is written as used, then room. The percentages are the free share, and the
    // system figure is the smaller of the two: 30 of 100 and 10 of 40 leave 70 and 75, so system
    // is 70. A table with no room at all counts as 100 free.
    struct Case {
        w16::HeapUsage gdi, user;
        UINT system, gdiFree, userFree;
        // Tables too large for a WORD are scaled so that the size becomes 65535 and the free share
        // is kept: 100000 free of 200000 gives 32767 of 65535.
        DWORD gdiSpaces;
    } cases[] = {
        {{30, 100}, {10, 40}, 70, 70, 75, Spaces(70, 100)},
        {{0, 100}, {40, 40}, 0, 100, 0, Spaces(100, 100)},
        {{100000, 200000}, {0, 0}, 50, 50, 100, Spaces(32767, 65535)},
        {{5, 4}, {0, 10}, 0, 0, 100, Spaces(0, 4)}, // more used than room counts as full
    };
    for (const auto& c : cases) {
        w16::SetHeapReporter("GDI", [&] { return c.gdi; });
        w16::SetHeapReporter("USER", [&] { return c.user; });
        EXPECT_EQ(GetFreeSystemResources(GFSR_SYSTEMRESOURCES), c.system);
        EXPECT_EQ(GetFreeSystemResources(GFSR_GDIRESOURCES), c.gdiFree);
        EXPECT_EQ(GetFreeSystemResources(GFSR_USERRESOURCES), c.userFree);
        EXPECT_EQ(GetHeapSpaces(GetModuleHandle("GDI")), c.gdiSpaces);
    }
    // KERNEL has a valid handle but gives 0 like an unknown one, unlike USER, which reads as
    // wholly free when it has no reporter.
    EXPECT_EQ(GetHeapSpaces(GetModuleHandle("KERNEL")), 0u);
    EXPECT_EQ(GetHeapSpaces(0x0FFF), 0u);
}

TEST_F(Modules, UnreportedTablesReadAsFree) {
    EXPECT_EQ(GetFreeSystemResources(GFSR_SYSTEMRESOURCES), 100);
    EXPECT_EQ(GetHeapSpaces(GetModuleHandle("USER")), Spaces(0xFFFF, 0xFFFF));
}

} // namespace
