/*
 * Drives the printer setup dialog through the driver entry points with scripted keys and clicks,
 * then checks the return code, the settings in WIN.INI and the device contexts made from them.
 * Each script is queued before the entry point is called, as the dialog's modal loop takes the
 * steps while that call is still running. FolderProblem is also called directly, without a dialog.
 * Every test starts from the fixture's new home folder, so folders and stored settings do not
 * carry over between tests.
 */
#include "platform/gdi/printer/driver_settings.h"
#include "platform/gdi/printer/page_setup.h"
#include "platform/gdi/printer/printer_drivers.h"
#include "platform/user/printing/driver_setup.h"
#include "platform/user/printing/driver_setup_ids.h"
#include "tests/user/printing/printing_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace printtest {
namespace {

using w16::printer::DriverKind;
using w16::printer::DriverSettings;
using w16::printer::Orientation;
using w16::printer::PageSetup;
using w16::printer::Paper;

constexpr char kPdf[] = "PDF Printer";
constexpr WORD kPromptAndStore = DM_PROMPT | DM_UPDATE;

DriverSettings stored(const char* device, DriverKind kind = DriverKind::Pdf) {
    return w16::printer::LoadSettings(device, kind, "WIN.INI");
}

std::string text(HWND window) {
    char buffer[1024] = {};
    GetWindowText(window, buffer, sizeof buffer);
    return buffer;
}

int16_t selection(HWND dialog, int id) {
    return static_cast<int16_t>(SendDlgItemMessage(dialog, static_cast<int16_t>(id), CB_GETCURSEL, 0, 0));
}

class DriverSetup : public PrintingTest {};

TEST_F(DriverSetup, ChoicesByKeysAndClicksReachWinIniAndTheNextPage) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int16_t result;
        PageSetup page;
    };
    const PageSetup defaults{};
    // Every case begins at Letter, portrait, 300 dpi. The paper list runs Letter, A4, Legal and
    // the resolution list 150, 300, 600, so one Down from Letter gives A4, one Down from 300 gives
    // 600, and item 0 of the resolution list gives 150.
    const Case cases[] = {
        {"paper by its mnemonic and an arrow, OK by Enter",
         {press('Z', w16::ModAlt, "z"), press(VK_DOWN), press(VK_RETURN)}, IDOK, {Paper::A4, Orientation::Portrait, 300}},
        {"resolution picked from the list, OK clicked",
         {pickItem(IDC_SETUP_RESOLUTION, 0), clickOn(IDOK)}, IDOK, {Paper::Letter, Orientation::Portrait, 150}},
        {"landscape and paper clicked",
         {clickOn(IDC_SETUP_LANDSCAPE), pickItem(IDC_SETUP_PAPER, 2), press(VK_RETURN)}, IDOK,
         {Paper::Legal, Orientation::Landscape, 300}},
        {"Tab to the resolution, then an arrow",
         {press(VK_TAB), press(VK_DOWN), press(VK_RETURN)}, IDOK, {Paper::Letter, Orientation::Portrait, 600}},
        {"Cancel keeps what was stored",
         {press('Z', w16::ModAlt, "z"), press(VK_DOWN), clickOn(IDCANCEL)}, IDCANCEL, defaults},
        {"Esc keeps what was stored", {press('L', w16::ModAlt, "l"), press(VK_ESCAPE)}, IDCANCEL, defaults},
    };
    for (const Case& c : cases) {
        // Resets the stored record, or a choice saved by one case would be the starting point of
        // the next.
        w16::printer::StoreSettings(kPdf, DriverKind::Pdf, "WIN.INI", DriverSettings{});
        script(c.steps);
        EXPECT_EQ(extDeviceMode("PDF.DRV", kPdf, kPromptAndStore), c.result) << c.name;
        EXPECT_TRUE(scriptDone()) << c.name;
        EXPECT_EQ(stored(kPdf).page, c.page) << c.name;
        EXPECT_TRUE(IsWindowEnabled(owner)) << c.name;

        // A device context made after the dialog has closed shows that the stored choice reaches
        // printing; after a cancel it must still measure as the default page.
        HDC dc = CreateDC("PDF", kPdf, "PDF:", nullptr);
        ASSERT_NE(dc, 0) << c.name;
        const w16::printer::PageGeometry page = w16::printer::GeometryOf(c.page);
        EXPECT_EQ(GetDeviceCaps(dc, HORZRES), page.printableWidth) << c.name;
        EXPECT_EQ(GetDeviceCaps(dc, VERTRES), page.printableHeight) << c.name;
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), c.page.dpi) << c.name;
        DeleteDC(dc);
    }
}

TEST_F(DriverSetup, StartsFromTheRecordItIsGivenAndCopiesTheChoiceOut) {
    DriverSettings start;
    start.page = {Paper::A4, Orientation::Landscape, 600};
    // The record's size is asked for at run time and depends on the driver kind, so both records
    // live in byte buffers and are viewed through LPDEVMODE.
    std::vector<unsigned char> input(w16::printer::DevModeSize(DriverKind::Pdf));
    w16::printer::WriteDevMode(start, kPdf, DriverKind::Pdf, reinterpret_cast<LPDEVMODE>(input.data()));
    std::vector<unsigned char> output(input.size());

    // The record given differs from the defaults in paper, orientation and resolution, so these
    // values show that it was read: A4 is item 1 and 600 dpi item 2.
    script({look([](HWND dialog) {
                EXPECT_EQ(selection(dialog, IDC_SETUP_PAPER), 1);
                EXPECT_EQ(selection(dialog, IDC_SETUP_RESOLUTION), 2);
                EXPECT_TRUE(IsDlgButtonChecked(dialog, IDC_SETUP_LANDSCAPE));
                EXPECT_FALSE(IsDlgButtonChecked(dialog, IDC_SETUP_PORTRAIT));
            }),
            press('P', w16::ModAlt, "p"), press(VK_RETURN)});
    // DM_MODIFY takes the input record as the start, DM_PROMPT shows the dialog, DM_COPY fills the
    // output record and DM_UPDATE saves to WIN.INI.
    EXPECT_EQ(extDeviceMode("PDF.DRV", kPdf, DM_UPDATE | DM_COPY | DM_PROMPT | DM_MODIFY,
                            reinterpret_cast<LPDEVMODE>(output.data()), reinterpret_cast<LPDEVMODE>(input.data())),
              IDOK);

    // Alt+P changed only the orientation, so A4 and 600 dpi must survive in both the copied record
    // and the stored one.
    DriverSettings copied;
    w16::printer::ApplyDevMode(*reinterpret_cast<LPDEVMODE>(output.data()), DriverKind::Pdf, copied);
    const PageSetup portrait{Paper::A4, Orientation::Portrait, 600};
    EXPECT_EQ(copied.page, portrait);
    EXPECT_EQ(stored(kPdf).page, portrait);
}

TEST_F(DriverSetup, DeviceModeOpensTheSameDialog) {
    script({press('L', w16::ModAlt, "l"), press(VK_RETURN)});
    deviceMode("PDF.DRV", kPdf);
    EXPECT_TRUE(scriptDone());
    EXPECT_EQ(stored(kPdf).page.orientation, Orientation::Landscape);
}

TEST_F(DriverSetup, RefusesAFolderThatCannotTakeDocumentsAndStaysOpen) {
    std::filesystem::create_directories(home() / "Prints");
    // Remembers the dialog's handle, which tells the message box apart from the dialog and later
    // proves that the same dialog is still open.
    HWND setup = 0;
    size_t beepsBefore = backend.beeps().size();
    script({look([&](HWND dialog) { setup = dialog; }),
            press('F', w16::ModAlt, "f"), typeText("No Such Folder"), press(VK_RETURN),
            look([&](HWND box) {
                EXPECT_NE(box, setup) << "no message box";
                EXPECT_EQ(text(box), "Printer Setup");
                ASSERT_EQ(backend.beeps().size(), beepsBefore + 1);
                EXPECT_EQ(backend.beeps().back(), static_cast<UINT>(MB_ICONEXCLAMATION));
            }),
            press(VK_RETURN),
            look([&](HWND dialog) {
                EXPECT_EQ(dialog, setup) << "the dialog closed";
                EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_SETUP_FOLDER));
            }),
            // The refused text is selected, so typing replaces it.
            typeText("~/Prints"), press(VK_RETURN)});
    EXPECT_EQ(extDeviceMode("PDF.DRV", kPdf, kPromptAndStore), IDOK);
    EXPECT_TRUE(scriptDone());
    // The folder is stored as typed, with the tilde left in place.
    EXPECT_EQ(stored(kPdf).folder, "~/Prints");
}

TEST_F(DriverSetup, FolderProblems) {
    const std::filesystem::path folder = home() / "Prints";
    std::filesystem::create_directories(folder);
    std::ofstream(home() / "notes.txt") << "not a folder";
    const std::filesystem::path locked = home() / "Locked";
    std::filesystem::create_directories(locked);
    // Read and search permission without write: the folder exists but no document can be created
    // in it.
    chmod(locked.c_str(), 0555);

    struct Case {
        std::string typed;
        bool refused;
    };
    // A folder must exist already: Prints was created above and passes in its absolute, tilde and
    // plain forms, while Missing and Deeper are refused. notes.txt exists but is a file.
    std::vector<Case> cases = {
        {"", false},
        {folder.string(), false},
        {"~", false},
        {"~/Prints", false},
        {"Prints", false}, // from the home folder, as the printer reads it
        {"Missing", true},
        {(home() / "Prints" / "Deeper").string(), true},
        {"notes.txt", true},
        {std::string(w16::printer::kFolderBytes, 'a'), true},
    };
    // Permissions do not stop the superuser.
    if (geteuid() != 0) cases.push_back({"Locked", true});
    for (const Case& c : cases) {
        auto problem = w16::printui::FolderProblem(c.typed);
        EXPECT_EQ(problem.has_value(), c.refused) << c.typed;
        // A message for a short entry must quote what was typed; longer entries need only be
        // refused.
        if (problem && c.typed.size() < 100) {
            EXPECT_NE(problem->find(c.typed), std::string::npos) << *problem;
        }
    }
    chmod(locked.c_str(), 0755);
}

TEST_F(DriverSetup, CupsQueuesHaveNoFolder) {
    RECT pdfFrame{}, cupsFrame{};
    script({look([&](HWND dialog) {
                GetWindowRect(dialog, &pdfFrame);
                EXPECT_EQ(text(dialog), "PDF Printer Setup");
                EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_SETUP_FOLDER)));
                auto saved = backend.saveWindow(dialog, pngPath("driver_setup_pdf.png"));
                EXPECT_TRUE(saved) << saved.error();
                std::printf("PDF printer settings: %s\n", pngPath("driver_setup_pdf.png").c_str());
            }),
            press(VK_ESCAPE)});
    EXPECT_EQ(extDeviceMode("PDF.DRV", kPdf, kPromptAndStore), IDCANCEL);

    script({look([&](HWND dialog) {
                GetWindowRect(dialog, &cupsFrame);
                EXPECT_EQ(text(dialog), "Office Setup");
                EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_SETUP_FOLDER)));
                EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_SETUP_FOLDER_LABEL)));
                auto saved = backend.saveWindow(dialog, pngPath("driver_setup_cups.png"));
                EXPECT_TRUE(saved) << saved.error();
                std::printf("CUPS queue settings: %s\n", pngPath("driver_setup_cups.png").c_str());
            }),
            // The folder's mnemonic goes nowhere once it is hidden.
            press('F', w16::ModAlt, "f"), press(VK_DOWN), press(VK_RETURN)});
    EXPECT_EQ(extDeviceMode("CUPS.DRV", "Office", kPromptAndStore), IDOK);
    // Without the folder row the dialog is shorter but no narrower.
    EXPECT_LT(cupsFrame.bottom - cupsFrame.top, pdfFrame.bottom - pdfFrame.top);
    EXPECT_EQ(cupsFrame.right - cupsFrame.left, pdfFrame.right - pdfFrame.left);
    // A4 shows that the Down arrow still reached the paper list after Alt+F.
    EXPECT_EQ(stored("Office", DriverKind::Cups).page.paper, Paper::A4);
}

} // namespace
} // namespace printtest
