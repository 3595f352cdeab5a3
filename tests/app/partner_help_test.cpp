// The partner help dialog: its caption and text, what closes it, and what it does when
// the memory for its text is not there.
#include <vector>

#include "dialogs/partner_help.h"
#include "gdi.h"
#include "kernel.h"
#include "state/dialog_box.h"
#include "state/registry.h"
#include "tests/app/program_fixture.h"
#include "tests/app/text_area.h"

namespace apptest {
namespace {

constexpr char STORED[] = "[Biorhythm]\nSuperUserBirthday=1990,5,10\n";

// Every global block there is, until the kernel has none left.
std::vector<HGLOBAL> TakeAllMemory() {
    // Blocks of one byte are asked for so that no small gap is left over; the loop ends when
    // GlobalAlloc returns 0. The caller has to hand the blocks to GiveBack, or the program goes on
    // without memory.
    std::vector<HGLOBAL> taken;
    while (HGLOBAL block = GlobalAlloc(GHND, 1)) taken.push_back(block);
    return taken;
}

void GiveBack(std::vector<HGLOBAL>& taken) {
    // The list is emptied after the blocks are freed, so a second call cannot free a handle twice.
    for (HGLOBAL block : taken) GlobalFree(block);
    taken.clear();
}

TEST_F(Program, ThePartnerHelpShowsItsTextInMagentaAndOnlyOkClosesIt) {
    WriteIni(STORED);
    // Set only when OPENDIALOGBOX returns, which is after later steps have closed the dialog, so
    // it is checked once Run is over.
    int16_t result = 0;
    Run({
        [&] { result = OPENDIALOGBOX(PARTHELPDLG, "DayInform", hWndFrame); },
        [&] {
            HWND help = Dialog("Partner's Help");
            ASSERT_NE(help, 0);
            EXPECT_TRUE(ShowsString(backend, GetDlgItem(help, 31000), 200, RGB(255, 0, 255)));
            ASSERT_TRUE(backend.saveWindow(help, PngPath("partner-help.png")));
            Press(VK_ESCAPE);
        },
        [&] {
            ASSERT_NE(Dialog("Partner's Help"), 0) << "Escape does nothing";
            Press(VK_RETURN);
        },
        [&] { EXPECT_EQ(Dialog("Partner's Help"), 0); },
    });
    EXPECT_EQ(result, 1);
}

TEST_F(Program, WithoutMemoryThePartnerHelpSaysSoAndStaysBlank) {
    WriteIni(STORED);
    std::vector<HGLOBAL> taken;
    Run({
        [&] {
            // Memory is taken just before the dialog opens, so the program itself has started
            // normally.
            taken = TakeAllMemory();
            OPENDIALOGBOX(PARTHELPDLG, "DayInform", hWndFrame);
        },
        [&] {
            HWND box = Dialog("Error");
            ASSERT_NE(box, 0);
            bool told = false;
            for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
                told = told || Text(c) == "Not enough memory";
            EXPECT_TRUE(told);
            // Given back before the box is dismissed, so whatever follows has memory again. The
            // text area is still blank in the next step, which shows that the text is not fetched
            // a second time.
            GiveBack(taken);
            Press(VK_RETURN);
        },
        [&] {
            HWND help = Dialog("Partner's Help");
            ASSERT_NE(help, 0);
            EXPECT_TRUE(IsBlank(backend, GetDlgItem(help, 31000)));
            Press(VK_RETURN);
        },
        [&] { EXPECT_EQ(Dialog("Partner's Help"), 0); },
    });
}

} // namespace
} // namespace apptest
