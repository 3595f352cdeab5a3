// The Partner dialog as a user works it: a partner entered through the menu opens the
// comparison window, a second entry retargets it, the harmony box rates the two birthdays,
// a refused date leaves nothing behind, and the partner's own curves follow the forecast day.
#include "tests/app/program_fixture.h"

#include "kernel.h"
#include "state/curve_data.h"
#include "state/curve_windows.h"
#include "state/globals.h"
#include "state/objects.h"
#include "state/registry.h"

namespace apptest {
namespace {

// The partner stored here differs from the ones the tests type in, so a check can tell a partner
// taken from the dialog from one loaded at the start.
constexpr char STORED[] = "[Biorhythm]\nSuperUserBirthday=1990,5,10\nPartnerBirthday=1985,3,7\n";
constexpr char CAPTION[] = "Partner's Birthday";

class PartnerDialog : public Program {
  protected:
    void SetUp() override {
        Program::SetUp();
        WriteIni(STORED);
    }
    // Looked up anew on each call and 0 while no such dialog is open, so the tests also use it to
    // check that the dialog has closed.
    HWND Box() const { return Dialog(CAPTION); }
    // One step each: the menu, then the three boxes.
    std::vector<Step> EnterBirthday(const char* year, const char* month, const char* dayText) {
        // The steps run after this function has returned, so the boxes' lambdas copy the string
        // pointers; the strings themselves must outlive Run. Box() is called inside the steps
        // because the dialog does not exist until the menu step has run.
        return {[&] { Menu("ap"); },
                [=, this] { Type(Box(), 30000, year); },
                [=, this] { Type(Box(), 30001, month); },
                [=, this] { Type(Box(), 30002, dayText); }};
    }
    // Alt with a label's letter moves to the list after it; each Down picks the next entry.
    void PickBelow(WORD letter, int steps) {
        // With the stored settings, PickBelow('C', 1) moves the colour list from entry 13 to 14.
        // The result depends on the entry selected before, not on a fixed start.
        Press(letter, w16::ModAlt);
        for (int i = 0; i < steps; ++i)
            Press(VK_DOWN);
    }
    // Counts the slots that hold a window and carry the partner bit. A slot whose hwnd is 0 is
    // passed over whatever its kind says.
    int PartnerWindows() const {
        int count = 0;
        for (const WindowInfo& slot : Ginfo)
            if (slot.hwnd && (slot.kind & KIND_PARTNER)) ++count;
        return count;
    }
    // The low word of GetHeapSpaces is the free share of GDI's heap, so a pen that is created and
    // not deleted lowers it. Only a comparison of two readings means something here.
    static WORD FreeGdiHandles() { return LOWORD(GetHeapSpaces(GetModuleHandle("GDI"))); }
};

using Steps = std::vector<std::function<void()>>;

// Puts the common opening steps before a test's own; the order is kept, since later steps rely on
// the dialog opened by earlier ones.
Steps operator+(Steps a, Steps b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(PartnerDialog, APartnerOpensTheComparisonWindowAndASecondOneRetargetsIt) {
    // Declared outside the steps because one step sets it and a later one compares against it.
    HWND first = 0;
    Run(EnterBirthday("1990", "5", "24") +
        Steps{
            [&] {
                HWND dialog = Box();
                // An ASSERT inside a step returns from that lambda only; it does not leave the
                // test body.
                ASSERT_NE(dialog, 0);
                std::string path = PngPath("partner_dialog.png");
                ASSERT_TRUE(backend.saveWindow(dialog, path));
                std::printf("Partner dialog: %s\n", path.c_str());
                EXPECT_EQ(SendDlgItemMessage(dialog, 5040, CB_GETCURSEL, 0, 0), 1)
                    << "the stored compared curve is feeling";
                // The list index is the colour index itself: entry 13 here is the pen checked as
                // COLORs[13] in the next step.
                EXPECT_EQ(SendDlgItemMessage(dialog, 5041, CB_GETCURSEL, 0, 0), 13);
                Press(VK_RETURN);
            },
            [&] {
                EXPECT_EQ(Box(), 0);
                first = Curve("partner");
                ASSERT_NE(first, 0);
                // Compared for equality, so a stray extra kind bit fails as well.
                EXPECT_EQ(KindOf(first), KIND_FEELING | KIND_PARTNER);
                EXPECT_EQ(PartFlag, 1);
                EXPECT_EQ(part.birthday, (YMD{1990, 5, 24}));
                EXPECT_TRUE(Shows(Screen(first), COLORs[13])) << "the partner curve in light magenta";
                EXPECT_EQ(Curve("Partner-Curve"), 0) << "the partner's own curves were not asked for";
                Menu("ap");
            },
            [&] {
                EXPECT_EQ(GetDlgItemInt(Box(), 30002, nullptr, TRUE), 24) << "the boxes remember";
                PickBelow('P', 1); // intellect
            },
            [&] { PickBelow('C', 1); }, // yellow
            [&] { Press(VK_RETURN); },
            [&] {
                // An equal handle shows that the window was reused; the count that follows rules
                // out a second partner window beside it.
                EXPECT_EQ(Curve("partner"), first) << "the same window, retargeted";
                EXPECT_EQ(PartnerWindows(), 1);
                EXPECT_EQ(KindOf(first), KIND_INTELLECT | KIND_PARTNER);
                // One Down in each list: curve 1 became 2 and colour 13 became 14. The same
                // numbers are expected in the settings file below.
                EXPECT_EQ(part.curve, 2);
                EXPECT_EQ(part.color, 14);
                EXPECT_TRUE(Shows(Screen(first), COLORs[14]));
                EXPECT_FALSE(Shows(Screen(first), COLORs[13])) << "no curve is left in the old pen";
            },
        });
    // The file holds month and day with two digits, so 5 comes back as 05.
    EXPECT_EQ(IniValue("Biorhythm", "PartnerBirthday"), "1990,05,24");
    EXPECT_EQ(IniValue("Color", "PartnerMode"), "2");
    EXPECT_EQ(IniValue("Color", "PartnerColor"), "14");
}

// The expected figures match |1 - 2d/n| for d = 14 days and the usual cycles of 23, 28 and 33
// days: 5/23 is 22%, 0/28 is 0% and 5/33 is 15%.
TEST_F(PartnerDialog, TheMarkerOfTheComparisonWindowRatesTheHarmony) {
    Run(EnterBirthday("1990", "5", "24") +
        Steps{
            [&] { Press(VK_RETURN); },
            [&] { Click(GetDlgItem(Panel(Curve("partner")), 13), 5, 10, w16::MouseButton::Right); },
            [&] {
                HWND box = Dialog("Harmony");
                ASSERT_NE(box, 0);
                std::string text;
                // The label is found by how its text starts, as rfind with position 0 matches only
                // at the beginning. If no child matches, text stays empty and the comparison below
                // fails.
                for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
                    if (Text(c).rfind("Your Birthday", 0) == 0) text = Text(c);
                // Fourteen days apart: the feeling rhythms run exactly opposite.
                EXPECT_EQ(text, "Your Birthday : 1990, 05, 10\nPartner's Birthday : 1990, 05, 24\n\n"
                                "Body :  22%,  Feeling :   0%,  Intellect :  15%");
                Press(VK_RETURN);
            },
        });
}

// One case for each box: 1991 has no 29 February, so the day is wrong; 1799 is refused as a year;
// 13 is no month.
TEST_F(PartnerDialog, ARefusedDateBeepsFocusesTheWrongBoxAndCancelKeepsTheStoredPartner) {
    struct Case {
        const char *year, *month, *dayText;
        int wrongBox;
    };
    for (const Case& c : {Case{"1991", "2", "29", 30002}, Case{"1799", "5", "1", 30000},
                          Case{"1990", "13", "1", 30001}}) {
        // A fresh program for each case, so that boxes filled by the previous one do not carry
        // over.
        Restart();
        size_t beeps = backend.beeps().size();
        Run(EnterBirthday(c.year, c.month, c.dayText) +
            Steps{
                [&] { Press(VK_RETURN); },
                [&] {
                    HWND dialog = Box();
                    ASSERT_NE(dialog, 0) << "the dialog stays open";
                    // The beep list keeps growing, hence the count taken before. The ASSERT also
                    // keeps back() from being called on an empty list.
                    ASSERT_EQ(backend.beeps().size(), beeps + 1);
                    EXPECT_EQ(backend.beeps().back(), static_cast<UINT>(MB_ICONHAND));
                    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, static_cast<int16_t>(c.wrongBox)))
                        << c.year << "-" << c.month << "-" << c.dayText;
                    EXPECT_EQ(Curve("partner"), 0);
                    Press(VK_ESCAPE);
                },
                [&] {
                    EXPECT_EQ(Box(), 0);
                    EXPECT_EQ(part.birthday, (YMD{1985, 3, 7}));
                    EXPECT_EQ(PartFlag, 0);
                },
            });
        // The test stored 1985,3,7, so the padded form shows that the old partner was written out
        // again, not that the file was left alone.
        EXPECT_EQ(IniValue("Biorhythm", "PartnerBirthday"), "1985,03,07") << "nothing invalid is saved";
    }
}

TEST_F(PartnerDialog, ThePartnersOwnCurvesFollowTheForecastDayAfterTheComparisonCloses) {
    Run(EnterBirthday("1990", "5", "10") +
        Steps{
            [&] { Click(GetDlgItem(Box(), 5042), 5, 5); },
            [&] { Press(VK_RETURN); },
            [&] {
                HWND own = Curve("Partner-Curve");
                ASSERT_NE(own, 0);
                EXPECT_EQ(KindOf(own), KIND_ALL | KIND_PARTNERDATA);
                EXPECT_EQ(ShowPart, 1);
                // Closing the comparison window clears PartFlag, while the partner's own curves,
                // governed by ShowPart, must go on following the day.
                SendMessage(Curve("partner"), WM_CLOSE, 0, 0);
            },
            [&] {
                EXPECT_EQ(PartFlag, 0);
                Menu("cn");
            },
            [&] { Type(Dialog("New Prediction"), 30002, "25"); },
            [&] { Press(VK_RETURN); },
            [&] {
                // Makes sure the new day was taken before the samples are compared; otherwise two
                // sets left from the old day would agree and prove nothing.
                ASSERT_EQ(PredictionDay.day, 25);
                // The partner shares the main birthday, so the two sample sets agree.
                for (int row = 0; row < CURVE_ROWS; ++row)
                    for (int k = 0; k < CURVE_COLUMNS; ++k)
                        ASSERT_EQ(PData[row][k], Data[row][k]) << row << "," << k;
            },
        });
    EXPECT_EQ(IniValue("Biorhythm", "ShowPartner"), "1");
}

TEST_F(PartnerDialog, EveryNewPartnerPenReplacesTheOldOne) {
    WORD free = 0;
    Run(EnterBirthday("1990", "5", "24") +
        Steps{
            [&] { Press(VK_RETURN); },
            [&] {
                // Read after the first partner window is open, so its own cost and that of its
                // first pen are already in the baseline.
                free = FreeGdiHandles();
                Menu("ap");
            },
            [&] { PickBelow('C', 1); },
            [&] { Press(VK_RETURN); },
            [&] { Menu("ap"); },
            [&] { PickBelow('C', 1); },
            [&] { Press(VK_RETURN); },
            [&] {
                // 13 went to 14 and then to 15, which proves that two new pens were made; without
                // that, equal free space would say nothing.
                EXPECT_EQ(part.color, 15);
                EXPECT_EQ(FreeGdiHandles(), free);
            },
        });
}

TEST_F(PartnerDialog, HelpWithoutTheHangulFontIsRefused) {
    // STORED ends inside [Biorhythm], so the appended key belongs to that section.
    WriteIni(std::string(STORED) + "UseHangul=0,1\n");
    std::string text;
    Run({
        [&] { Menu("ap"); },
        [&] { Press('H', w16::ModAlt); },
        [&] {
            HWND box = Dialog("Bio-Error");
            ASSERT_NE(box, 0);
            for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
                if (Text(c).rfind("Can't", 0) == 0) text = Text(c);
            Press(VK_RETURN);
        },
        [&] {
            EXPECT_EQ(Dialog("Bio-Error"), 0);
            // Only the message box is dismissed by Return; the dialog beneath it needs its own
            // Escape.
            EXPECT_NE(Box(), 0) << "the Partner dialog stays";
            Press(VK_ESCAPE);
        },
    });
    EXPECT_EQ(text, "Can't open Window!\nHangul font not loaded.");
}

} // namespace
} // namespace apptest
