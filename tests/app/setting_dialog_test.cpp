// The Setting dialog as a user works it: backgrounds and pane colours that repaint every
// window (and windows opened later), the monochrome pen, the title date, saving at exit,
// the Hangul font switched off and on, and Escape that does nothing.
#include "tests/app/program_fixture.h"

#include <cstring>

#include "gdi.h"
#include "hangul/readfonts.h"
#include "state/globals.h"
#include "state/name_tables.h"
#include "state/objects.h"
#include "tests/app/text_area.h"

namespace apptest {
namespace {

// A stored birthday makes the program open the curve window at once; without one it would ask for
// the birthday first and the menu steps below would have no window to work on.
constexpr char STORED[] = "[Biorhythm]\nSuperUserBirthday=1990,5,10\n";
constexpr char CAPTION[] = "Setting Biorhythm ";

// A test hands Run() a list of steps. What one step sets off, such as a dialog opening or a
// repaint, is looked at in a later step, which is why Box() searches for the dialog afresh instead
// of keeping a handle.
class SettingDialog : public Program {
  protected:
    // The settings must be in place before Run() starts the program, since they are read at the
    // start. A test that needs other values writes the file again in its own body.
    void SetUp() override {
        Program::SetUp();
        WriteIni(STORED);
    }
    HWND Box() const { return Dialog(CAPTION); }
    void Tick(int id) { Click(GetDlgItem(Box(), static_cast<int16_t>(id)), 5, 5); }
    // Reads the colour back from the pen object itself, so a test notices when syspen was not
    // replaced after a change. The zeroed structure would read as black if GetObject filled
    // nothing in.
    COLORREF PenColour() const {
        LOGPEN pen{};
        GetObject(syspen, sizeof pen, &pen);
        return pen.lopnColor;
    }
    // Samples one pixel in each of three areas: the curve screen, the window's own surface near
    // its corner, and the panel. The ASSERT leaves just this helper, so a missing window skips its
    // pixel checks while the calling step goes on.
    void ExpectLook(const char* title, COLORREF screen, COLORREF frame, COLORREF panel) {
        HWND curve = Curve(title);
        ASSERT_NE(curve, 0) << title;
        EXPECT_EQ(ScreenPixel(Screen(curve), 5, 60), Px(screen)) << title;
        EXPECT_EQ(ScreenPixel(curve, 1, 1), Px(frame)) << title;
        EXPECT_EQ(ScreenPixel(Panel(curve), 2, 2), Px(panel)) << title;
    }
};

// The start values are frame colour 8 and panel colour 7, and one Down in each list moves them to
// 9 and 8. The test follows these two numbers from the lists through the repainted pixels to the
// settings file.
TEST_F(SettingDialog, ABlackScreenAndNewPaneColoursRepaintEveryWindow) {
    Run({
        [&] { Menu("avb"); },
        [&] { Menu("ts"); },
        [&] {
            HWND dialog = Box();
            ASSERT_NE(dialog, 0);
            std::string path = PngPath("setting_dialog.png");
            ASSERT_TRUE(backend.saveWindow(dialog, path));
            std::printf("Setting dialog: %s\n", path.c_str());
            EXPECT_TRUE(IsDlgButtonChecked(dialog, 6051)) << "white, as stored";
            EXPECT_EQ(SendDlgItemMessage(dialog, 6060, CB_GETCURSEL, 0, 0), 8);
            EXPECT_EQ(SendDlgItemMessage(dialog, 6064, CB_GETCURSEL, 0, 0), 7);
            EXPECT_EQ(SendDlgItemMessage(dialog, 5027, CB_GETCOUNT, 0, 0), 3);
            Tick(6050);
        },
        [&] { Press('F', w16::ModAlt); },
        [&] { Press(VK_DOWN); }, // light blue frames
        [&] { Press(VK_TAB); },
        [&] { Press(VK_DOWN); }, // dark gray panels
        [&] { Press(VK_RETURN); },
        [&] {
            EXPECT_EQ(Box(), 0);
            // Both curve windows are checked, because a change that reached just the active one
            // would still pass with a single title.
            for (const char* title : {"BioCurve", "body"})
                ExpectLook(title, RGB(0, 0, 0), COLORs[9], COLORs[8]);
            EXPECT_EQ(PenColour(), RGB(192, 192, 192)) << "a colour screen keeps its grey pen";
        },
    });
    // The file can be checked only after Run() has returned, as the program writes its settings on
    // the way out.
    EXPECT_EQ(IniValue("Color", "BiobkColor"), "0");
    EXPECT_EQ(IniValue("Color", "BioFrameColor"), "9");
    EXPECT_EQ(IniValue("Color", "BioStateColor"), "8");
}

// With no window open there is nothing to repaint, so the new look has to be kept for the next
// window. Up moves the frame colour from 8 to 7; the panel colour is left at 7, hence the same
// colour twice at the end.
TEST_F(SettingDialog, AWindowOpenedAfterAChangeWithNoneOpenTakesTheNewLook) {
    Run({
        [&] { Press(VK_F4, w16::ModControl); },
        [&] {
            ASSERT_EQ(Curve("BioCurve"), 0);
            Menu("ts");
        },
        [&] { Tick(6050); },
        [&] { Press('F', w16::ModAlt); },
        [&] { Press(VK_UP); }, // light gray frames
        [&] { Press(VK_RETURN); },
        [&] { Menu("ava"); },
        [&] { ExpectLook("BioCurve", RGB(0, 0, 0), COLORs[7], COLORs[7]); },
    });
}

TEST_F(SettingDialog, OnAMonochromeScreenTheMarkerPenIsTheOppositeOfTheBackground) {
    constexpr COLORREF BLACK = RGB(0, 0, 0), WHITE = RGB(255, 255, 255);
    constexpr COLORREF GREY = RGB(192, 192, 192);
    // One start of the program: the lines stored under [Color], the background button to click,
    // and the pen colour before and after. In the first case a white background (1) gives a black
    // pen, and choosing black (6050) turns the pen white. The last case is the control: without
    // SetMonochrome the pen stays grey.
    struct Case {
        const char* stored;
        int choice;
        COLORREF atStart, afterwards;
    };
    for (const Case& c : {Case{"SetMonochrome=1\nBiobkColor=1\n", 6050, BLACK, WHITE},
                          Case{"SetMonochrome=1\nBiobkColor=0\n", 6051, WHITE, BLACK},
                          Case{"SetMonochrome=0\nBiobkColor=1\n", 6050, GREY, GREY}}) {
        // The loop starts the program several times within one test, so the state left by the
        // previous pass has to be cleared before the new settings are written.
        Restart();
        WriteIni(std::string(STORED) + "[Color]\n" + c.stored);
        Run({
            [&] {
                EXPECT_EQ(PenColour(), c.atStart) << c.stored;
                Menu("ts");
            },
            [&] { Tick(c.choice); },
            [&] { Press(VK_RETURN); },
            [&] { EXPECT_EQ(PenColour(), c.afterwards) << c.stored; },
        });
    }
}

TEST_F(SettingDialog, TheTitleDateAndSavingAtExitFollowTheirBoxes) {
    Run({
        [&] {
            // The separator between title and date proves that the date was shown at first, so its
            // absence later is the work of the cleared box.
            EXPECT_NE(Text(Curve("BioCurve")).find("  -  "), std::string::npos);
            Menu("ts");
        },
        [&] { Tick(6061); },
        [&] { Tick(6062); },
        [&] { Tick(6050); },
        [&] { Press(VK_RETURN); },
        [&] {
            EXPECT_EQ(Text(Curve("BioCurve")), "BioCurve") << "no date in the title";
            EXPECT_EQ(DisplayDate, 0);
            EXPECT_EQ(ChangeFlag, 0);
        },
    });
    // The background was changed to black in the same dialog, so the empty BiobkColor shows that a
    // real change was held back, not that there was nothing to write.
    EXPECT_EQ(IniValue("Biorhythm", "SaveInformation"), "0");
    EXPECT_EQ(IniValue("Color", "BiobkColor"), "") << "nothing else is written";
    EXPECT_EQ(IniValue("Biorhythm", "DisplayDate"), "");
}

// The click on black stays pending in the dialog: BiobkColor is still 1 after Escape and becomes 0
// when Return confirms. That also shows that Escape did not undo the click.
TEST_F(SettingDialog, EscapeLeavesTheDialogOpenAndChangesNothing) {
    Run({
        [&] { Menu("ts"); },
        [&] { Tick(6050); },
        [&] { Press(VK_ESCAPE); },
        [&] {
            ASSERT_NE(Box(), 0) << "there is no Cancel";
            EXPECT_EQ(BiobkColor, 1);
            Press(VK_RETURN);
        },
        [&] {
            EXPECT_EQ(Box(), 0);
            EXPECT_EQ(BiobkColor, 0);
        },
    });
}

// Alt+H means two things here: in the Setting dialog it flips the Hangul box, in the partner
// dialog it asks for the help window. The middle steps use the second to see the refusal while the
// font is off, then close both boxes before Setting is opened again.
TEST_F(SettingDialog, TheHangulFontIsReleasedWhenSwitchedOffAndFoundAgainWhenOn) {
    Run({
        [&] {
            EXPECT_NE(UseHangulFlag, 0) << "the font beside the program";
            Menu("ts");
        },
        [&] { Press('H', w16::ModAlt); }, // the box takes the focus and flips
        [&] { Press(VK_RETURN); },
        [&] {
            EXPECT_EQ(UseHangul, 0);
            EXPECT_EQ(UseHangulFlag, 0);
            Menu("ap");
        },
        [&] { Press('H', w16::ModAlt); },
        [&] {
            ASSERT_NE(Dialog("Bio-Error"), 0) << "partner help needs the font";
            Press(VK_RETURN);
        },
        [&] { Press(VK_ESCAPE); },
        [&] { Menu("ts"); },
        [&] { Press('H', w16::ModAlt); },
        [&] { Press(VK_RETURN); },
        [&] {
            EXPECT_EQ(UseHangul, 1);
            EXPECT_NE(UseHangulFlag, 0);
        },
    });
    EXPECT_EQ(IniValue("Biorhythm", "UseHangul"), "1,1");
}

TEST_F(SettingDialog, AnotherHangulSetRedrawsTheKoreanTextsFromTheSameFile) {
    // The line lands in [Biorhythm] because STORED ends inside that section. The second number
    // picks the font set, so the first pass begins with set 0.
    WriteIni(std::string(STORED) + "UseHangul=1,0\n");
    const char* const sets[] = {"myungjo", "gothic", "saemul"};
    std::vector<std::vector<uint32_t>> texts;
    std::string fontPath;
    std::vector<Step> steps;
    // Builds all the steps before any of them runs. A pass opens the partner help, checks it in
    // the current set, closes it and moves the list 5027 one entry down, which prepares the set
    // the next pass expects.
    for (int set = 0; set < 3; ++set) {
        steps.push_back([&] { Menu("ap"); });
        steps.push_back([&] { Press('H', w16::ModAlt); });
        // set is captured by value because the loop has ended by the time the step runs; a
        // reference would point to a variable that no longer exists. The other captures outlive
        // Run().
        steps.push_back([&, set] {
            HWND help = Dialog("Partner's Help");
            ASSERT_NE(help, 0);
            EXPECT_EQ(HangulFont, set);
            if (set == 0) fontPath = HanDir;
            EXPECT_EQ(fontPath, HanDir) << "registered again from the file found at start";
            HWND area = GetDlgItem(help, 31000);
            EXPECT_TRUE(ShowsString(backend, area, 200, RGB(255, 0, 255))) << sets[set];
            // ShowsString draws its reference in the current set, so it would also pass if the
            // three sets looked alike. Keeping the pixels lets the end of the test compare the
            // sets with one another.
            texts.push_back(Pixels(area));
            std::string path = PngPath(std::string("partner_help_") + sets[set] + ".png");
            ASSERT_TRUE(backend.saveWindow(help, path));
            std::printf("Partner help in %s: %s\n", sets[set], path.c_str());
            Press(VK_RETURN);
        });
        steps.push_back([&] { Press(VK_ESCAPE); });
        steps.push_back([&] { Menu("ts"); });
        steps.push_back([&] {
            SetFocus(GetDlgItem(Box(), 5027));
            Press(VK_DOWN);
        });
        steps.push_back([&] { Press(VK_RETURN); });
    }
    Run(steps);
    // A failed ASSERT inside a step leaves that step before its pixels are stored, so the count is
    // checked before the entries are indexed.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[0], texts[1]);
    EXPECT_NE(texts[1], texts[2]);
    EXPECT_NE(texts[0], texts[2]);
}

} // namespace
} // namespace apptest
