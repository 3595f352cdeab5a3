// Curve > Printer setup as a user meets it: every installed printer once per port, the
// choice that the next print uses, the driver's own settings dialog, and the messages of
// what cannot be used.
#include <cstring>
#include <filesystem>

#include "platform/gdi/printer/page_setup.h"
#include "print/print_job.h"
#include "print/printer_setup.h"
#include "tests/app/print_fixture.h"
#include "win16.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

// Control ids in the Select Printer dialog: the combo box of printers and the button that opens
// the driver's settings.
constexpr int LIST = 5021, SETUP = 10005;

// The helpers look the dialog up again on every call, because a test closes and reopens it and an
// earlier handle would no longer be valid.
class PrinterSetup : public PrintProgram {
  protected:
    // A second printer on the PDF driver with two ports, printing into a folder of its own.
    void AddPlotter() const {
        // A [devices] entry holds the driver and then its ports, so this single line produces two
        // entries in the list.
        WriteProfileString("devices", "Plotter", "PDF,LPT1:,LPT2:");
        WriteProfileString("Plotter", "Folder", PlotterFolder().c_str());
    }
    std::string PlotterFolder() const { return PrintFolder() + "/plotter"; }

    HWND Select() const { return Dialog("Select Printer"); }
    // Reads the texts in the order in which the combo box holds them, so comparing the result also
    // checks the order.
    std::vector<std::string> Entries() const {
        std::vector<std::string> entries;
        HWND list = GetDlgItem(Select(), LIST);
        for (LRESULT i = 0; i < SendMessage(list, CB_GETCOUNT, 0, 0); ++i) {
            char text[96] = {};
            SendMessage(list, CB_GETLBTEXT, static_cast<WPARAM>(i),
                        static_cast<LPARAM>(PtrToFar(text)));
            entries.push_back(text);
        }
        return entries;
    }
    std::string Selected() const {
        HWND list = GetDlgItem(Select(), LIST);
        const LRESULT at = SendMessage(list, CB_GETCURSEL, 0, 0);
        // With nothing selected CB_GETCURSEL returns the negative CB_ERR, which becomes an empty
        // string here instead of an index.
        return at < 0 ? "" : Entries()[static_cast<size_t>(at)];
    }
    void Choose(const std::string& entry) const {
        // The start index -1 searches from the top. CB_SELECTSTRING matches by prefix, so the port
        // has to be given as well: "Plotter" alone would stop at the LPT1: entry.
        SendDlgItemMessage(Select(), LIST, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                           static_cast<LPARAM>(PtrToFar(entry.c_str())));
    }
};

// Follows one choice all the way: from the list into the printer globals, back into the reopened
// dialog, and on to the confirmation and the folder of the printed document.
TEST_F(PrinterSetup, ListsEveryPortAndTheChoiceIsTheNextPrintsPrinter) {
    fs::create_directories(PlotterFolder());
    std::vector<Step> steps{
        [this] {
            AddPlotter();
            Menu("cr");
        },
        [this] {
            ASSERT_NE(Select(), 0);
            EXPECT_EQ(Entries(),
                      (std::vector<std::string>{
                          "PDF Printer on PDF:", "Plotter on LPT1:", "Plotter on LPT2:"}));
            EXPECT_EQ(Selected(), "PDF Printer on PDF:") << "the default printer";
            Choose("Plotter on LPT2:");
            ClickButton(Select(), IDOK);
        },
        [this] {
            EXPECT_EQ(Select(), 0);
            EXPECT_STREQ(achPrinter, "Plotter");
            EXPECT_STREQ(achPort, "LPT2:");
            // Selecting stores the driver with its file extension. The print started further down
            // shortens it to "PDF".
            EXPECT_STREQ(achDriver, "PDF.DRV");
            // hmemDM keeps the settings record of the chosen printer. It is a global memory
            // handle, so it is locked for reading and unlocked again.
            ASSERT_NE(hmemDM, 0);
            EXPECT_STREQ(static_cast<DEVMODE*>(GlobalLock(hmemDM))->dmDeviceName, "Plotter");
            GlobalUnlock(hmemDM);
            // The record is longer than the public structure because a driver may append private
            // data to it. Code that copies it has to use cbDM, not sizeof(DEVMODE).
            EXPECT_GT(cbDM, static_cast<int16_t>(sizeof(DEVMODE)));
            Menu("cr");
        },
        [this] {
            // A reopened dialog starts from the printer in use, although the default is still the
            // PDF printer.
            EXPECT_EQ(Selected(), "Plotter on LPT2:") << "the printer chosen";
            ClickButton(Select(), IDCANCEL);
        },
        [this] { Menu("cp"); },
        [this] {
            HWND confirm = Dialog("Biorhythm Printing Job");
            ASSERT_NE(confirm, 0);
            EXPECT_EQ(Field(confirm, 31002), "Plotter on LPT2:");
            EXPECT_STREQ(achDriver, "PDF") << "used without its extension";
            ClickButton(confirm, IDOK);
        },
        [this] { EXPECT_TRUE(fs::exists(PlotterFolder() + "/bio -- Quillon.pdf")); },
    };
    Run(steps);
}

TEST_F(PrinterSetup, ThereIsRoomForEveryInstalledPrinter) {
    std::vector<std::string> expected{"PDF Printer on PDF:"};
    for (int n = 1; n <= 60; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "Office printer %02d", n);
        expected.push_back(std::string(name) + " on PDF:");
    }
    Run({[&, this] {
             // The loop starts at 1 because the PDF printer is already installed. Each name is 17
             // characters long, so "Office printer 01 on PDF:" is cut to "Office printer 01".
             for (size_t i = 1; i < expected.size(); ++i)
                 WriteProfileString("devices", expected[i].substr(0, 17).c_str(), "PDF,PDF:");
             Menu("cr");
         },
         [&, this] {
             EXPECT_EQ(Entries(), expected);
             ClickButton(Select(), IDCANCEL);
         }});
}

// A driver without settings entries: it loads, and has nothing to show.
HMODULE RegisterBareDriver() {
    // Only the two names are set and no entry points, so loading succeeds while a request for
    // settings finds nothing to call.
    w16::BuiltinModule bare;
    bare.name = "BARE";
    bare.fileName = "BARE.DRV";
    return w16::RegisterBuiltinModule(bare);
}

// Every row runs in a program of its own. A refused choice shows a message, leaves the dialog open
// and keeps the printer names empty.
TEST_F(PrinterSetup, WhatCannotBeUsedIsSaidAndChangesNothing) {
    struct Case {
        const char* what;
        const char* entry; // nullptr: no selection
        bool dropEntry;    // the device's [devices] entry goes before the button
        int button;
        const char* told;    // nullptr: no message
        const char* printer; // achPrinter afterwards
    };
    // The last two rows differ only in the button: a driver without settings cannot be set up, yet
    // OK accepts it as the printer.
    const Case cases[] = {
        {"OK, no driver file", "Ghost on LPT3:", false, IDOK, "Can't  Access to Printer Driver",
         ""},
        {"Setup, no driver file", "Ghost on LPT3:", false, SETUP, "Can't  Access to Printer Driver",
         ""},
        {"OK, no selection", nullptr, false, IDOK, "Can't  Access to Printer Driver", ""},
        {"Setup, no selection", nullptr, false, SETUP, "Can't  Access to Printer Driver", ""},
        {"OK, entry gone", "Plotter on LPT1:", true, IDOK, "Can't  Access to Printer Driver", ""},
        {"Setup, entry gone", "Plotter on LPT1:", true, SETUP, "Can't  Access to Printer Driver",
         ""},
        {"Setup, no settings entry", "Bare on LPT1:", false, SETUP, "Can't Printer Setup !", ""},
        {"OK, no settings entry", "Bare on LPT1:", false, IDOK, nullptr, "Bare"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string told, caption;
        bool stillOpen = false;
        Run({[this] {
                 AddPlotter();
                 WriteProfileString("devices", "Ghost", "NODRV,LPT3:");
                 WriteProfileString("devices", "Bare", "BARE,LPT1:");
                 RegisterBareDriver();
                 Menu("cr");
             },
             [&, this] {
                 ASSERT_NE(Select(), 0);
                 if (c.entry)
                     Choose(c.entry);
                 else
                     SendDlgItemMessage(Select(), LIST, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
                 // A null value deletes the entry. This happens after the list was filled, so the
                 // selection names a printer that the profile no longer has.
                 if (c.dropEntry) WriteProfileString("devices", "Plotter", nullptr);
                 ClickButton(Select(), c.button);
             },
             [&, this] {
                 // When no message is expected there may be no box, and told stays empty, which is
                 // what the comparison after Run then wants.
                 if (HWND box = Dialog("Error")) {
                     told = MessageText(box);
                     Press(VK_RETURN);
                 }
             },
             [&, this] {
                 stillOpen = Select() != 0;
                 if (stillOpen) ClickButton(Select(), IDCANCEL);
             }});
        EXPECT_EQ(told, c.told ? c.told : "");
        // The dialog stays open exactly when there was a message, so the user can choose again.
        EXPECT_EQ(stillOpen, c.told != nullptr);
        EXPECT_STREQ(achPrinter, c.printer);
        // This holds for the accepted "Bare" printer too, since its driver supplies no settings
        // record.
        EXPECT_EQ(hmemDM, 0);
        Restart();
    }
}

// Setup is opened twice within one selection dialog. The second time it must show the paper chosen
// the first time, and the next print must use it.
TEST_F(PrinterSetup, TheDriversOwnDialogAndASecondSetupStartsFromTheFirst) {
    const int PAPER = 100;
    std::string secondShows;
    Run({[this] { Menu("cr"); },
         // OK first, so that the chosen printer's record is kept.
         [this] { ClickButton(Select(), IDOK); }, [this] { Menu("cr"); },
         [this] { ClickButton(Select(), SETUP); },
         [this] {
             HWND driver = Dialog("PDF Printer Setup");
             ASSERT_NE(driver, 0) << "the driver's own dialog";
             SendDlgItemMessage(driver, PAPER, CB_SETCURSEL, 1, 0); // A4
             ClickButton(driver, IDOK);
         },
         [this] {
             // The driver's dialog writes its choice into the profile section named after the
             // printer.
             EXPECT_EQ(Profile("PDF Printer", "Paper"), "A4");
             ClickButton(Select(), SETUP);
         },
         [&, this] {
             HWND driver = Dialog("PDF Printer Setup");
             ASSERT_NE(driver, 0);
             char text[64] = {};
             GetDlgItemText(driver, PAPER, text, sizeof text);
             secondShows = text;
             // Confirmed without touching anything, to show that an unchanged dialog does not put
             // the paper back to another value.
             ClickButton(driver, IDOK);
         },
         [this] {
             EXPECT_EQ(Profile("PDF Printer", "Paper"), "A4") << "confirming again kept it";
             ClickButton(Select(), IDCANCEL);
         },
         [this] { Menu("cp"); },
         [this] {
             // The page width of the new print has to match A4, so the setting reached the
             // printer's device context and not just the profile.
             EXPECT_EQ(PtCX, w16::printer::GeometryOf({w16::printer::Paper::A4}).printableWidth);
             ClickButton(Dialog("Biorhythm Printing Job"), IDCANCEL);
         }});
    // Tests only that the text begins with "A4", since the list entry may go on after the name.
    EXPECT_EQ(secondShows.rfind("A4", 0), 0u) << secondShows;
}

} // namespace
} // namespace apptest
