// The dialogs that show a Korean text: the partner help, the day advice, the help pages and
// the harmony assessment, in each of the three Hangul sets; and what the text dialogs do when
// the memory for their text is not there.
#include <string>
#include <vector>

#include "dialogs/day_advice.h"
#include "dialogs/harmony_dialog.h"
#include "dialogs/help_dialog.h"
#include "dialogs/partner_help.h"
#include "gdi.h"
#include "hangul/harmonytexts.h"
#include "kernel.h"
#include "state/dialog_box.h"
#include "state/globals.h"
#include "state/harmony.h"
#include "state/registry.h"
#include "tests/app/program_fixture.h"
#include "tests/app/text_area.h"

namespace apptest {
namespace {

constexpr char STORED[] = "[Biorhythm]\nSuperUserBirthday=1990,5,10\nPartnerBirthday=1990,5,10\n";

// Every global block there is, until the kernel has none left.
std::vector<HGLOBAL> TakeAllMemory() {
    std::vector<HGLOBAL> taken;
    while (HGLOBAL block = GlobalAlloc(GHND, 1))
        taken.push_back(block);
    return taken;
}

void GiveBack(std::vector<HGLOBAL>& taken) {
    for (HGLOBAL block : taken)
        GlobalFree(block);
    taken.clear();
}

// The advice of 17 May 1993 for three high rhythms.
void AdviceForAGoodMonday() {
    ForDayInform = {1993, 5, 17};
    DayInfoNum = 13;
}

struct TextDialog {
    const char* name;
    DLGPROC proc;
    const char* resource;
    const char* caption;
    UINT text;
    COLORREF colour;
};
const TextDialog TEXT_DIALOGS[] = {
    {"partner-help", PARTHELPDLG, "DayInform", "Partner's Help", 200, RGB(255, 0, 255)},
    {"day-advice", DAYINFORMDLG, "DayInform", "Date Information - 1993.05.17 Mon", 113,
     RGB(0, 128, 0)},
    {"help", HELPBIODLG, "HelpBio", "Help Biorhythm", 1, RGB(0, 0, 0)},
};

void CloseWithOk(HWND dialog) {
    PostMessage(dialog, WM_COMMAND, IDOK, 0);
}

TEST_F(Program, TheTextDialogsShowTheirTextAndOnlyOkClosesThem) {
    for (const TextDialog& d : TEXT_DIALOGS) {
        SCOPED_TRACE(d.name);
        Restart();
        WriteIni(STORED);
        int16_t result = 0;
        Run({
            [&] {
                AdviceForAGoodMonday();
                result = OPENDIALOGBOX(d.proc, d.resource, hWndFrame);
            },
            [&] {
                HWND dialog = Dialog(d.caption);
                ASSERT_NE(dialog, 0);
                EXPECT_TRUE(ShowsString(backend, GetDlgItem(dialog, 31000), d.text, d.colour));
                Press(VK_ESCAPE);
            },
            [&] {
                HWND dialog = Dialog(d.caption);
                ASSERT_NE(dialog, 0) << "Escape does nothing";
                CloseWithOk(dialog);
            },
            [&] { EXPECT_EQ(Dialog(d.caption), 0); },
        });
        EXPECT_EQ(result, 1);
    }
}

// The message, then a blank text area that no page button fills; OK still closes, and the
// next opening, with memory to spare, shows the text again.
TEST_F(Program, WithoutMemoryTheTextDialogsSaySoAndStayBlank) {
    for (const TextDialog& d : TEXT_DIALOGS) {
        SCOPED_TRACE(d.name);
        Restart();
        WriteIni(STORED);
        std::vector<HGLOBAL> taken;
        Run({
            [&] {
                AdviceForAGoodMonday();
                taken = TakeAllMemory();
                OPENDIALOGBOX(d.proc, d.resource, hWndFrame);
            },
            [&] {
                HWND box = Dialog("Error");
                ASSERT_NE(box, 0);
                bool told = false;
                for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
                    told = told || Text(c) == "Not enough memory";
                EXPECT_TRUE(told);
                GiveBack(taken);
                Press(VK_RETURN);
            },
            [&] {
                HWND dialog = Dialog(d.caption);
                ASSERT_NE(dialog, 0);
                EXPECT_TRUE(IsBlank(backend, GetDlgItem(dialog, 31000)));
                SendMessage(dialog, WM_COMMAND, 5000, 0); // the help's "&Body"
                EXPECT_TRUE(IsBlank(backend, GetDlgItem(dialog, 31000)));
                CloseWithOk(dialog);
            },
            [&] {
                EXPECT_EQ(Dialog(d.caption), 0);
                OPENDIALOGBOX(d.proc, d.resource, hWndFrame);
            },
            [&] {
                HWND dialog = Dialog(d.caption);
                ASSERT_NE(dialog, 0);
                EXPECT_TRUE(ShowsString(backend, GetDlgItem(dialog, 31000), d.text, d.colour));
                CloseWithOk(dialog);
            },
        });
    }
}

// One picture of each Korean dialog in each Hangul set, for a person to look at.
TEST_F(Program, TheKoreanDialogsInEachHangulSet) {
    for (int set : {0, 1, 2}) {
        SCOPED_TRACE(set);
        Restart();
        WriteIni(std::string(STORED) + "UseHangul=1," + std::to_string(set) + "\n");
        std::vector<Step> steps;
        for (const TextDialog& d : TEXT_DIALOGS) {
            steps.push_back([&] {
                AdviceForAGoodMonday();
                OPENDIALOGBOX(d.proc, d.resource, hWndFrame);
            });
            steps.push_back([&, set] {
                HWND dialog = Dialog(d.caption);
                ASSERT_NE(dialog, 0);
                EXPECT_EQ(HangulFont, set);
                EXPECT_TRUE(ShowsString(backend, GetDlgItem(dialog, 31000), d.text, d.colour));
                std::string png = std::string(d.name) + "-set" + std::to_string(set) + ".png";
                ASSERT_TRUE(backend.saveWindow(dialog, PngPath(png)));
                CloseWithOk(dialog);
            });
        }
        steps.push_back([] {
            GETHARMONY();
            OPENDIALOGBOX(PARTHARMONYDLG, "Harmony", hWndFrame);
        });
        steps.push_back([&, set] {
            HWND dialog = Dialog("Harmony");
            ASSERT_NE(dialog, 0);
            // Equal birthdays agree in everything: the ideal match.
            EXPECT_TRUE(
                ShowsText(backend, GetDlgItem(dialog, 31000), HarmonyTexts[2], RGB(0, 0, 128)));
            std::string png = "harmony-set" + std::to_string(set) + ".png";
            ASSERT_TRUE(backend.saveWindow(dialog, PngPath(png)));
            CloseWithOk(dialog);
        });
        Run(steps);
    }
}

} // namespace
} // namespace apptest
