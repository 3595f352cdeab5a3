/*
 * Calls the built-in printer drivers the way a Windows program does, by loading a library and
 * asking for an entry by ordinal, and checks what comes back in the DEVMODE record and in WIN.INI.
 * Stored settings flow from the device's profile section into the record; an input record and the
 * settings prompt can change them, and an accepted prompt writes them back. The prompt is a
 * process-wide hook that tests replace with a lambda. The last tests call the record and name
 * functions directly, without loading a driver.
 */
#include "platform/gdi/printer/printer_drivers.h"

#include "profile_fixture.h"

#include <cstring>
#include <vector>

namespace w16::printer {
namespace {

class PrinterDrivers : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        RegisterPrinterDrivers();
    }
    void TearDown() override {
        // The lambdas refer to variables of the test that set them, so none may stay installed
        // after it.
        SetSettingsPrompt(nullptr);
        ProfileTest::TearDown();
    }

    // Calls the driver as the printer setup does: through LoadLibrary and an ordinal.
    int16_t CallExtDeviceMode(const char* file, LPDEVMODE output, const char* device,
                              LPDEVMODE input, const char* profile, WORD mode) {
        HINSTANCE driver = LoadLibrary(file);
        // LoadLibrary reports failure with a value below 32, not with null.
        EXPECT_GE(driver, 32);
        // The step through void (*)() keeps compilers from warning about a cast between unrelated
        // function types.
        auto entry = reinterpret_cast<LPFNDEVMODE>(
            reinterpret_cast<void (*)()>(GetProcAddress(driver, MAKEINTRESOURCE(90))));
        EXPECT_NE(entry, nullptr);
        // A missing entry gives -1, the same as a failed call, and the library is still freed
        // below.
        int16_t result =
            entry ? entry(0, driver, output, const_cast<LPSTR>(device), const_cast<LPSTR>("PDF:"),
                          input, const_cast<LPSTR>(profile), mode)
                  : -1;
        FreeLibrary(driver);
        return result;
    }

    // Uses the two-call protocol: mode 0 with no output returns the size of the record, and
    // DM_COPY then fills a buffer of that size. The size differs between drivers, so
    // sizeof(DEVMODE) would be too small for the PDF driver. A size of zero or less gives an empty
    // buffer.
    std::vector<unsigned char> Record(const char* file, const char* device) {
        int16_t size = CallExtDeviceMode(file, nullptr, device, nullptr, nullptr, 0);
        std::vector<unsigned char> record(size > 0 ? size : 0);
        EXPECT_EQ(CallExtDeviceMode(file, Mode(record), device, nullptr, "WIN.INI", DM_COPY), 1);
        return record;
    }

    // The pointer looks into the vector and is valid only while that vector lives and keeps its
    // size.
    static LPDEVMODE Mode(std::vector<unsigned char>& bytes) {
        return reinterpret_cast<LPDEVMODE>(bytes.data());
    }
};

TEST_F(PrinterDrivers, FoundByFileNameAndOrdinalOnly) {
    OFSTRUCT info{};
    // One name is in capitals and one is not, since file names are looked up without regard to
    // case.
    for (const char* file : {"PDF.DRV", "cups.drv"}) {
        EXPECT_NE(OpenFile(file, &info, OF_EXIST), HFILE_ERROR) << file;
        HINSTANCE driver = LoadLibrary(file);
        ASSERT_GE(driver, 32) << file;
        EXPECT_NE(GetProcAddress(driver, MAKEINTRESOURCE(90)), nullptr);
        EXPECT_NE(GetProcAddress(driver, MAKEINTRESOURCE(13)), nullptr);
        EXPECT_NE(GetProcAddress(driver, "ExtDeviceMode"), nullptr);
        // Tells a lookup by ordinal from one that would return an entry for any number.
        EXPECT_EQ(GetProcAddress(driver, MAKEINTRESOURCE(91)), nullptr);
        FreeLibrary(driver);
    }
    EXPECT_EQ(OpenFile("HPPCL.DRV", &info, OF_EXIST), HFILE_ERROR);
    EXPECT_LT(LoadLibrary("HPPCL.DRV"), 32);
}

TEST_F(PrinterDrivers, CopyGivesTheStoredSettingsInTheRecord) {
    // Each device has its section under its own name. Office leaves out the orientation and has a
    // resolution that is not supported, so both come out as the defaults, Portrait and 300, while
    // its valid paper is still used.
    WriteWinIni("[PDF Printer]\nPaper=A4\nOrientation=Landscape\nResolution=150\nFolder=/srv/out\n"
                "[Office]\nPaper=Legal\nResolution=99\n");
    std::vector<unsigned char> pdf = Record("PDF.DRV", "PDF Printer");
    // The PDF driver appends kFolderBytes for the output folder, and the string starts right
    // behind the DEVMODE. The CUPS record below ends with the DEVMODE itself.
    ASSERT_EQ(pdf.size(), sizeof(DEVMODE) + kFolderBytes);
    const DEVMODE& a = *Mode(pdf);
    EXPECT_STREQ(a.dmDeviceName, "PDF Printer");
    EXPECT_EQ(a.dmSize, sizeof(DEVMODE));
    EXPECT_EQ(a.dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(a.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(a.dmPrintQuality, 150);
    EXPECT_STREQ(reinterpret_cast<const char*>(pdf.data() + sizeof(DEVMODE)), "/srv/out");

    std::vector<unsigned char> cups = Record("CUPS.DRV", "Office");
    ASSERT_EQ(cups.size(), sizeof(DEVMODE));
    EXPECT_EQ(Mode(cups)->dmPaperSize, DMPAPER_LEGAL);
    EXPECT_EQ(Mode(cups)->dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(Mode(cups)->dmPrintQuality, 300) << "an unsupported resolution keeps the default";
}

TEST_F(PrinterDrivers, PromptStartsFromTheInputAndStoresTheChoice) {
    std::vector<unsigned char> input = Record("PDF.DRV", "PDF Printer");
    Mode(input)->dmPaperSize = DMPAPER_LEGAL;
    // Only fields named here are taken from the input record; the others keep their stored values.
    Mode(input)->dmFields = DM_PAPERSIZE;
    DriverSettings shown;
    SetSettingsPrompt([&](HWND, const char* device, DriverKind kind, DriverSettings& settings) {
        EXPECT_STREQ(device, "PDF Printer");
        EXPECT_EQ(kind, DriverKind::Pdf);
        // Copied before the lambda changes anything, so shown holds what the user would have seen
        // first.
        shown = settings;
        settings.page.dpi = 600;
        settings.folder = "/home/me/Charts";
        return true;
    });
    std::vector<unsigned char> output(input.size());
    // The four flags together read the input, ask the user, fill the output and store the result.
    // So 600 must turn up both in the output record and in the profile.
    EXPECT_EQ(CallExtDeviceMode("PDF.DRV", Mode(output), "PDF Printer", Mode(input), "WIN.INI",
                                DM_UPDATE | DM_COPY | DM_PROMPT | DM_MODIFY),
              1);
    EXPECT_EQ(shown.page.paper, Paper::Legal);
    EXPECT_EQ(Mode(output)->dmPrintQuality, 600);
    EXPECT_EQ(Profile("PDF Printer", "Paper"), "Legal");
    EXPECT_EQ(Profile("PDF Printer", "Resolution"), "600");
    // Neither the input nor the prompt touched the orientation; storing writes the complete
    // settings, not just the changes.
    EXPECT_EQ(Profile("PDF Printer", "Orientation"), "Portrait");
    EXPECT_EQ(Profile("PDF Printer", "Folder"), "/home/me/Charts");
}

TEST_F(PrinterDrivers, CancelledOrMissingPromptChangesNothing) {
    WriteWinIni("[PDF Printer]\nPaper=A4\n");
    std::vector<unsigned char> output(sizeof(DEVMODE) + kFolderBytes);
    const WORD all = DM_UPDATE | DM_COPY | DM_PROMPT | DM_MODIFY;
    // With no prompt installed, a request to ask the user fails with -1 rather than going on with
    // the stored settings.
    EXPECT_EQ(CallExtDeviceMode("PDF.DRV", Mode(output), "PDF Printer", nullptr, "WIN.INI", all),
              -1);
    SetSettingsPrompt([](HWND, const char*, DriverKind, DriverSettings& settings) {
        settings.page.paper = Paper::Legal;
        return false;
    });
    // 2 is IDCANCEL, as 1 is IDOK. The lambda changed the paper before it returned false, and that
    // change must be dropped: the profile still says A4.
    EXPECT_EQ(CallExtDeviceMode("PDF.DRV", Mode(output), "PDF Printer", nullptr, "WIN.INI", all),
              2);
    EXPECT_EQ(Profile("PDF Printer", "Paper"), "A4");
}

TEST_F(PrinterDrivers, DeviceModeShowsAndStoresTheSettings) {
    SetSettingsPrompt(
        [](HWND owner, const char* device, DriverKind kind, DriverSettings& settings) {
            EXPECT_EQ(owner, 0x8123);
            EXPECT_STREQ(device, "Office");
            EXPECT_EQ(kind, DriverKind::Cups);
            settings.page.orientation = Orientation::Landscape;
            return true;
        });
    HINSTANCE driver = LoadLibrary("CUPS.DRV");
    ASSERT_GE(driver, 32);
    auto entry = reinterpret_cast<LPFNDEVICEMODE>(
        reinterpret_cast<void (*)()>(GetProcAddress(driver, MAKEINTRESOURCE(13))));
    ASSERT_NE(entry, nullptr);
    // This entry returns nothing and takes no mode flags, so the prompt's own checks and the
    // profile afterwards are the only evidence of what it did.
    entry(0x8123, driver, const_cast<LPSTR>("Office"), const_cast<LPSTR>("CUPS:"));
    FreeLibrary(driver);
    EXPECT_EQ(Profile("Office", "Orientation"), "Landscape");
    EXPECT_EQ(Profile("Office", "Paper"), "Letter");
    EXPECT_EQ(Profile("Office", "Folder"), "") << "only the PDF printer has a folder";
}

// First shows that an intact record is read back in full, so that the spoilt copies below can fail
// only through their one changed field.
TEST(DevModeRecord, ForeignRecordsChangeNothing) {
    DriverSettings defaults;
    // DevModeSize includes the driver's extra bytes, which WriteDevMode fills with the folder.
    std::vector<unsigned char> bytes(DevModeSize(DriverKind::Pdf));
    auto* record = reinterpret_cast<DEVMODE*>(bytes.data());
    DriverSettings chosen{{Paper::A4, Orientation::Landscape, 600}, "/x"};
    WriteDevMode(chosen, "PDF Printer", DriverKind::Pdf, record);

    DriverSettings read = defaults;
    ApplyDevMode(*record, DriverKind::Pdf, read);
    EXPECT_EQ(read, chosen);

    struct Spoil {
        const char* why;
        void (*apply)(DEVMODE&);
    };
    const Spoil spoils[] = {
        {"other version", [](DEVMODE& m) { m.dmSpecVersion = 0x0300; }},
        {"other size", [](DEVMODE& m) { m.dmSize = 40; }},
        {"other driver data", [](DEVMODE& m) { m.dmDriverExtra = 0; }},
    };
    for (const Spoil& spoil : spoils) {
        // Spoils a fresh copy each time, or the faults would add up and hide which one was
        // rejected.
        std::vector<unsigned char> copy = bytes;
        auto* spoilt = reinterpret_cast<DEVMODE*>(copy.data());
        spoil.apply(*spoilt);
        DriverSettings unchanged = defaults;
        ApplyDevMode(*spoilt, DriverKind::Pdf, unchanged);
        EXPECT_EQ(unchanged, defaults) << spoil.why;
    }

    // With only the orientation bit set, the paper code 999 is not looked at: Landscape is taken
    // over and the paper stays Letter.
    record->dmFields = DM_ORIENTATION;
    record->dmPaperSize = 999;
    DriverSettings onlyOrientation = defaults;
    ApplyDevMode(*record, DriverKind::Pdf, onlyOrientation);
    EXPECT_EQ(onlyOrientation.page.orientation, Orientation::Landscape);
    EXPECT_EQ(onlyOrientation.page.paper, Paper::Letter);
}

TEST(DriverNames, WithOrWithoutExtension) {
    EXPECT_EQ(DriverNamed("PDF"), DriverKind::Pdf);
    EXPECT_EQ(DriverNamed("pdf.drv"), DriverKind::Pdf);
    EXPECT_EQ(DriverNamed("CUPS.DRV"), DriverKind::Cups);
    // The whole name must match once the extension is off; a longer name is no match, and ".DRV"
    // leaves nothing to compare.
    EXPECT_EQ(DriverNamed("PDFX"), std::nullopt);
    EXPECT_EQ(DriverNamed(".DRV"), std::nullopt);
    EXPECT_EQ(DriverNamed(""), std::nullopt);
}

} // namespace
} // namespace w16::printer
