// Printing the chart as a user does: Curve > Print, the confirmation, the progress box, the
// page that comes out; the layout dialogs and the printer selection.
#include <cstdio>
#include <filesystem>

#include "kernel.h"
#include "print/chart_state.h"
#include "print/print_job.h"
#include "state/globals.h"
#include "state/registry.h"
#include "tests/app/print_fixture.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

// Pads the date the way the confirmation dialog shows it, so 17 May 1990 becomes "1990. 05. 17".
std::string DateText(YMD date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d. %02d. %02d", date.year, date.month, date.day);
    return text;
}

using Printing = PrintProgram;

// Each step runs at the program's next wait for input, so a dialog opened by one step can only be
// examined in the following one.
TEST_F(Printing, TheChartComesOutOfThePdfPrinterThroughTheMenu) {
    std::vector<Step> steps{[this] { Menu("cp"); },
                            [this] {
                                HWND dialog = Dialog("Biorhythm Printing Job");
                                ASSERT_NE(dialog, 0);
                                EXPECT_EQ(Field(dialog, 31000), "1990. 05. 17");
                                EXPECT_EQ(Field(dialog, 31001), DateText(PredictionDay));
                                EXPECT_EQ(Field(dialog, 31002), "PDF Printer on PDF:");
                                // Return confirms the dialog. Its effect is checked in the next
                                // step, once the job has run.
                                Press(VK_RETURN);
                            },
                            [this] {
                                // A finished job leaves nothing behind: the progress box is gone,
                                // the frame takes input again and the printer's device context is
                                // released. The page size in PtCX and PtCY stays readable
                                // afterwards.
                                EXPECT_EQ(Dialog("bio - printing"), 0);
                                EXPECT_TRUE(IsWindowEnabled(hWndFrame));
                                EXPECT_EQ(hPtrDC, 0);
                                EXPECT_EQ(PtCX, 2400);
                                EXPECT_EQ(PtCY, 3150);
                                ExpectChartPrinted("printed-chart.png");
                            }};
    Run(steps);
}

// The printer names are empty until the first print fills them from the default device. From then
// on they are kept, even when that print was cancelled.
TEST_F(Printing, TheFirstPrintTakesTheDefaultPrinterAndKeepsIt) {
    Run({[this] {
             EXPECT_STREQ(achPrinter, "");
             Menu("cp");
         },
         [this] {
             EXPECT_STREQ(achPrinter, "PDF Printer");
             EXPECT_STREQ(achDriver, "PDF");
             EXPECT_STREQ(achPort, "PDF:");
             // Cancel prints nothing and still lets the printer go.
             ClickButton(Dialog("Biorhythm Printing Job"), IDCANCEL);
         },
         [this] {
             EXPECT_EQ(hPtrDC, 0);
             EXPECT_TRUE(Prints().empty());
             // This default has no driver or port and could not be printed on. If the second print
             // read the setting again, an error box would appear instead of the confirmation.
             WriteProfileString("windows", "device", "Lonely");
             Menu("cp");
         },
         [this] {
             HWND confirm = Dialog("Biorhythm Printing Job");
             ASSERT_NE(confirm, 0) << "the names kept, the setting not read again";
             EXPECT_EQ(Field(confirm, 31002), "PDF Printer on PDF:");
             ClickButton(confirm, IDCANCEL);
         }});
}

// The second number of InfoTextPos is the zero under test. The file has to exist before Run, and
// the page is compared with a picture of its own because the layout differs from the default.
TEST_F(Printing, AZeroDateGapFromTheSettingsFileDividesNothing) {
    WriteIni("[Biorhythm]\nSuperUserBirthday=1990,5,17\n[Printer]\nInfoTextPos=3,0\n");
    Run({[this] { Menu("cp"); }, [this] { ClickButton(Dialog("Biorhythm Printing Job"), IDOK); },
         [this] { ExpectChartPrinted("printed-chart-zero-gap.png"); }});
}

TEST_F(Printing, TheJobReportsItsProgressInOrder) {
    // The order is part of the expectation, including the step back from 38 to 36, so the values
    // must not be sorted.
    const std::vector<int> page = {5, 10, 12, 15, 20, 25, 30, 34, 38, 36, 45, 55, 65, 75, 80, 82};
    struct Case {
        bool cancel;
        size_t prints;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.cancel ? "cancelled while spooling" : "printed");
        std::vector<int> values;
        Run({[&] { values = PrintWatched(c.cancel); }});
        std::vector<int> expected = page;
        // Both cases share this tail: a job cancelled while spooling still reports up to 100, and
        // only the number of documents tells the two apart.
        expected.insert(expected.end(), {85, 96, 100});
        EXPECT_EQ(values, expected);
        EXPECT_EQ(Prints().size(), c.prints);
        // Without this the cancelled case would find the first case's document and count 1 instead
        // of 0. Restart then creates the folder again.
        fs::remove_all(PrintFolder());
        Restart();
    }
}

TEST_F(Printing, TheProgressBoxFillsItsBarAndCancelOnlyStopsTheJob) {
    Run({[this] {
        // The box is created directly, with no job behind it, so the test can send any percentage
        // and examine the bar after each one.
        HWND box = CreateDialog(hInst, "PrintAbort", hWndFrame, PRINTABORTDLG);
        ASSERT_NE(box, 0);
        EXPECT_EQ(Field(box, 31000), "0 %");
        HWND bar = GetDlgItem(box, 31001);
        RECT area{};
        GetClientRect(bar, &area);
        // The bar's filled share after each value: it never shrinks.
        struct Report {
            int percent;
            int filledTo;
        };
        // The second report is lower than the first: the text follows it down to "36 %" while the
        // bar stays filled to 38.
        for (const Report step :
             {Report{38, 38}, Report{36, 38}, Report{82, 82}, Report{100, 100}}) {
            SCOPED_TRACE(step.percent);
            SendMessage(box, WM_USER, static_cast<WPARAM>(step.percent), 0);
            EXPECT_EQ(Field(box, 31000), std::to_string(step.percent) + " %");
            HDC dc = GetDC(bar);
            // On a bar 200 pixels wide, for example, 38 percent gives an edge at 76. Pixel 73 must
            // then be blue and pixel 79 must not; the three pixels on either side leave room for
            // rounding.
            const int edge = area.right * step.filledTo / 100;
            EXPECT_EQ(GetPixel(dc, static_cast<int16_t>(edge - 3), 4), RGB(0, 0, 255));
            // At 100 percent the edge is the bar's right end, so there is no unfilled part to
            // sample.
            if (step.filledTo < 100) {
                EXPECT_NE(GetPixel(dc, static_cast<int16_t>(edge + 3), 4), RGB(0, 0, 255));
            }
            ReleaseDC(bar, dc);
        }
        // Cancel is signalled by this flag going to 0, so it starts at 1 to make the change
        // visible.
        bAbortPrinting = 1;
        SendMessage(box, WM_COMMAND, IDCANCEL, 0);
        EXPECT_EQ(bAbortPrinting, 0);
        EXPECT_TRUE(IsWindow(box)) << "the job closes the box when it is wound down";
        DestroyWindow(box);
    }});
}

TEST_F(Printing, CancelInTheProgressBoxAbandonsTheJob) {
    // Enter has to stop the job just as Escape does.
    for (WORD key : {VK_ESCAPE, VK_RETURN}) {
        SCOPED_TRACE(key == VK_ESCAPE ? "Escape" : "Enter");
        Run({[this] { Menu("cp"); },
             [this, key] {
                 ASSERT_NE(Dialog("Biorhythm Printing Job"), 0);
                 // The second key reaches the progress box while the page spools.
                 Press(VK_RETURN);
                 // Both keys are sent within one step. Waiting for the next step would be too
                 // late, since the job would already be over.
                 Press(key);
             },
             [this] {
                 EXPECT_EQ(bAbortPrinting, 0);
                 EXPECT_TRUE(Prints().empty());
                 EXPECT_EQ(Dialog("bio - printing"), 0);
                 EXPECT_TRUE(IsWindowEnabled(hWndFrame));
             }});
        Restart();
    }
}

TEST_F(Printing, WithoutAUsablePrinterNothingIsPrinted) {
    // The first device lacks a driver and a port. The second is complete in form but names a
    // driver that is not installed.
    for (const char* device : {"Lonely", "Nowhere,NODRIVER,LPT1:"}) {
        SCOPED_TRACE(device);
        std::string told;
        Run({[this, device] {
                 WriteProfileString("windows", "device", device);
                 Menu("cp");
             },
             [this, &told] {
                 HWND box = Dialog("Error");
                 ASSERT_NE(box, 0);
                 told = MessageText(box);
                 // The error box has to be closed here so that the next step can see that no
                 // confirmation follows it.
                 Press(VK_RETURN);
             },
             [this] {
                 EXPECT_EQ(Dialog("Biorhythm Printing Job"), 0);
                 EXPECT_EQ(hPtrDC, 0);
                 EXPECT_TRUE(Prints().empty());
             }});
        EXPECT_EQ(told, "Can't use Printer - Not Equiped.");
        EXPECT_FALSE(backend.beeps().empty());
        Restart();
    }
}

} // namespace
} // namespace apptest
