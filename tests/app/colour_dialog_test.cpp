// The Colour dialog as a user works it: the scroll bars with their keys and colours, the
// sample, the curves that take a new colour on OK, Cancel and Default.
#include "tests/app/program_fixture.h"

#include "state/globals.h"
#include "state/name_tables.h"

namespace apptest {
namespace {

// Holds a main birthday but no colours, so tests that add nothing start from the default colours.
constexpr char STORED[] = "[Biorhythm]\nSuperUserBirthday=1990,5,10\n";
constexpr char CAPTION[] = "Set Biograph Color";

// Gives the tests short readers for the dialog's controls. Each reader finds the dialog again by
// its caption, so none holds a handle that goes stale when a test closes and reopens it.
class ColourDialog : public Program {
  protected:
    void SetUp() override {
        Program::SetUp();
        WriteIni(STORED);
    }
    HWND Box() const { return Dialog(CAPTION); }
    int Value(int id) const { return GetDlgItemInt(Box(), static_cast<int16_t>(id), nullptr, FALSE); }
    // Controls 31000, 31001 and 31002 show red, green and blue as numbers; together they give the
    // colour being edited.
    COLORREF Shown() const { return RGB(Value(31000), Value(31001), Value(31002)); }
    // The middle of a control: the sample's inside, a bar's shaft away from its thumb.
    uint32_t Middle(int id) {
        HWND control = GetDlgItem(Box(), static_cast<int16_t>(id));
        RECT r;
        // A client rectangle starts at 0,0, so half of right and bottom is its centre.
        GetClientRect(control, &r);
        return ScreenPixel(control, r.right / 2, r.bottom / 2);
    }
    bool Checked(int id) const { return IsDlgButtonChecked(Box(), static_cast<int16_t>(id)) != 0; }
    HWND AllCurves() const { return Screen(Curve("BioCurve")); }
};

// Works the red bar of the body colour from the keyboard and checks after each key that number,
// thumb, global and sample agree.
TEST_F(ColourDialog, TheBarsStepByTheirKeysWithinTheRangeAndTheSampleFollows) {
    struct Case {
        WORD key;
        int red;
    };
    // The rows build on each other, starting from red 255: a page up gives 245, Home 0, and a step
    // left stays at 0. A page down gives 10, a step right 11, End 255, and a further step right
    // stays at 255.
    const Case cases[] = {{VK_PRIOR, 245}, {VK_HOME, 0},  {VK_LEFT, 0},   {VK_NEXT, 10},
                          {VK_RIGHT, 11},  {VK_END, 255}, {VK_RIGHT, 255}};
    std::vector<Step> steps = {
        [&] { Menu("tc"); },
        [&] {
            // A failed ASSERT leaves only this lambda, not the whole test.
            ASSERT_NE(Box(), 0);
            std::string path = PngPath("colour_dialog.png");
            ASSERT_TRUE(backend.saveWindow(Box(), path));
            std::printf("Colour dialog: %s\n", path.c_str());
            EXPECT_TRUE(Checked(5000)) << "the body is edited first";
            EXPECT_EQ(Shown(), BodyColor);
            EXPECT_EQ(Middle(5020), Px(BodyColor)) << "the sample";
            EXPECT_EQ(Middle(5010), Px(COLORs[12])) << "light red shaft";
            EXPECT_EQ(Middle(5011), Px(COLORs[10])) << "light green shaft";
            EXPECT_EQ(Middle(5012), Px(COLORs[9])) << "light blue shaft";
            Press('R', w16::ModAlt);
        },
    };
    // The steps run after this loop has ended. Capturing c by reference still holds, because it
    // refers to an element of cases, which lives until the test returns; a copy local to the loop
    // body would be gone by then.
    for (const Case& c : cases) {
        steps.push_back([&] { Press(c.key); });
        steps.push_back([&] {
            EXPECT_EQ(Value(31000), c.red) << "key " << c.key;
            // The thumb is read apart from the number, as the two are separate controls that could
            // drift apart.
            EXPECT_EQ(GetScrollPos(GetDlgItem(Box(), 5010), SB_CTL), c.red);
            EXPECT_EQ(BodyColor, RGB(c.red, 0, 0)) << "the edited colour follows the bars";
            EXPECT_EQ(Middle(5020), Px(RGB(c.red, 0, 0)));
        });
    }
    steps.push_back([&] { Press(VK_ESCAPE); });
    Run(steps);
}

// Opens the dialog twice. The first round ends in OK, which hands the new feeling colour to the
// curves. The second ends in Cancel, which must return to the colour of that opening, orange, and
// not to the green from the start.
TEST_F(ColourDialog, OkRecoloursTheCurvesAndALaterCancelPutsTheColoursBack) {
    // The default feeling colour is RGB(0, 128, 0); moving its red bar to the end gives this.
    constexpr COLORREF ORANGE = RGB(255, 128, 0);
    Run({
        [&] { Menu("tc"); },
        [&] { Press('F', w16::ModAlt); },
        [&] {
            EXPECT_TRUE(Checked(5001));
            EXPECT_EQ(Shown(), FeelingColor);
            Press('R', w16::ModAlt);
        },
        [&] { Press(VK_END); },
        [&] {
            EXPECT_EQ(FeelingColor, ORANGE);
            EXPECT_TRUE(Shows(AllCurves(), RGB(0, 128, 0))) << "the pens wait for OK";
            Press(VK_RETURN);
        },
        [&] {
            EXPECT_EQ(Box(), 0);
            EXPECT_TRUE(Shows(AllCurves(), ORANGE));
            // The old green must be gone too, which shows that the curve was repainted and not
            // just drawn over in places.
            EXPECT_FALSE(Shows(AllCurves(), RGB(0, 128, 0)));
            Menu("tc");
        },
        [&] {
            EXPECT_TRUE(Checked(5000)) << "every opening starts with the body";
            EXPECT_EQ(Shown(), BodyColor);
            Press('F', w16::ModAlt);
        },
        [&] { Press('U', w16::ModAlt); },
        [&] { Press(VK_END); },
        [&] {
            // Orange with its blue bar at the end: the global changes at once, so Cancel has
            // something to undo.
            EXPECT_EQ(FeelingColor, RGB(255, 128, 255));
            Press(VK_ESCAPE);
        },
        [&] {
            EXPECT_EQ(Box(), 0);
            EXPECT_EQ(FeelingColor, ORANGE);
            EXPECT_TRUE(Shows(AllCurves(), ORANGE));
        },
    });
    // The file stores each colour as COLORREF hex, with blue first: orange is 0080FF. The
    // cancelled colour would have read FF80FF.
    EXPECT_EQ(IniValue("Color", "BioColors"), "0000FF,0080FF,FF0000");
}

// Starts from stored colours that differ from the defaults, so that a Default undone by Cancel can
// be told from one confirmed by OK.
TEST_F(ColourDialog, DefaultShowsRedGreenAndBlueThenCancelOrOkDecides) {
    WriteIni(std::string(STORED) + "[Color]\nBioColors=123456,654321,ABCDEF\n");
    Run({
        [&] { Menu("tc"); },
        [&] {
            // The stored body colour 123456 has red in its low byte: 0x56 is 86, 0x34 is 52 and
            // 0x12 is 18.
            EXPECT_EQ(Value(31000), 86);
            EXPECT_EQ(Value(31001), 52);
            EXPECT_EQ(Value(31002), 18);
            Press('D', w16::ModAlt);
        },
        [&] {
            EXPECT_EQ(Shown(), RGB(255, 0, 0));
            EXPECT_TRUE(Checked(5000));
            Press(VK_ESCAPE);
        },
        [&] {
            // All three colours are compared, since Default reaches beyond the one rhythm on show.
            EXPECT_EQ(BodyColor, 0x123456u);
            EXPECT_EQ(FeelingColor, 0x654321u);
            EXPECT_EQ(IntellectColor, 0xABCDEFu);
            Menu("tc");
        },
        [&] { Press('D', w16::ModAlt); },
        [&] { Press(VK_RETURN); },
        [&] {
            // After OK each default colour must appear in the window that draws all the curves.
            for (COLORREF colour : {RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 255)})
                EXPECT_TRUE(Shows(AllCurves(), colour)) << std::hex << colour;
            // The stored body colour must have left the screen.
            EXPECT_FALSE(Shows(AllCurves(), 0x123456));
        },
    });
}

} // namespace
} // namespace apptest
