// Start and exit of the whole program: the first start's Birthday dialog, the curve window
// of a stored birthday, the question about a changed birthday, and the settings written.
#include "tests/app/program_fixture.h"

#include <cstdio>

#include "calendar/totaldays.h"
#include "state/globals.h"
#include "state/registry.h"

namespace apptest {
namespace {

// Builds the title a curve window should carry, with month and day padded to two digits: 10 May
// 1990 gives "BioCurve  -  1990, 05, 10".
std::string Dated(const char* title, YMD date) {
    char text[64];
    std::snprintf(text, sizeof text, "%s  -  %04d, %02d, %02d", title, date.year, date.month,
                  date.day);
    return text;
}

YMD Today() { return TotalDays().getToday(); }

// No settings are written beforehand, which is what makes this a first start. The flag asked is
// checked after Run(), so the test also fails if the first step was not reached.
TEST_F(Program, TheFirstStartAsksForTheBirthdayBeforeAnyCurveWindow) {
    bool asked = false;
    int result = Run({
        [&] {
            asked = Dialog("Birthday") != 0;
            EXPECT_EQ(Curve("BioCurve"), 0);
            Press(VK_ESCAPE);
        },
        [&] {
            EXPECT_EQ(Dialog("Birthday"), 0);
            EXPECT_EQ(Curve("BioCurve"), 0) << "a cancelled first start leaves an empty frame";
            EXPECT_TRUE(IsWindowVisible(hWndFrame));
        },
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(asked);
    EXPECT_EQ(IniValue("Biorhythm", "SaveInformation"), "1");
    EXPECT_EQ(IniValue("Biorhythm", "SuperUserBirthday"), "") << "nothing to store yet";
}

// The close request is posted, not sent: the step can return, and the question it raises is
// answered by the following step.
TEST_F(Program, AConfirmedBirthdayOpensTheCurvesAndIsStoredWhenTheUserAgrees) {
    Run({
        [&] { Type(Dialog("Birthday"), 30000, "1990"); },
        [&] { Type(Dialog("Birthday"), 30001, "5"); },
        [&] { Type(Dialog("Birthday"), 30002, "10"); },
        [&] { Press(VK_RETURN); },
        [&] {
            HWND curve = Curve("BioCurve");
            ASSERT_NE(curve, 0);
            EXPECT_EQ(Text(curve), Dated("BioCurve", Today()));
            EXPECT_EQ(BirthDay, (YMD{1990, 5, 10}));
            PostMessage(hWndFrame, WM_CLOSE, 0, 0);
        },
        [&] {
            HWND question = Dialog("Exit Biorhythm");
            ASSERT_NE(question, 0);
            Press(VK_RETURN); // Yes
        },
    });
    // The program writes month and day with two digits, unlike the "1990,5,10" that other tests
    // store by hand.
    EXPECT_EQ(IniValue("Biorhythm", "SuperUserBirthday"), "1990,05,10");
    // The list counted the placeholder birthday when the dialog opened.
    EXPECT_EQ(IniValue("Biorhythm", "Users"), "7C6050A,7080101");
    EXPECT_EQ(IniValue("Biorhythm", "State"), "1");
}

// The birthday is changed directly in the program's state, which is enough to raise the question
// at exit. Answering N must keep the stored line.
TEST_F(Program, AStoredBirthdayOpensTheCurvesAtOnceAndADeclinedChangeKeepsIt) {
    WriteIni("[Biorhythm]\nSuperUserBirthday=1990,5,10\nDisplayDate=1\n");
    Run({
        [&] {
            EXPECT_EQ(Dialog("Birthday"), 0);
            HWND curve = Curve("BioCurve");
            ASSERT_NE(curve, 0);
            EXPECT_EQ(Text(curve), Dated("BioCurve", Today()));
            BirthDay = {1990, 5, 11};
            PostMessage(hWndFrame, WM_CLOSE, 0, 0);
        },
        [&] {
            ASSERT_NE(Dialog("Exit Biorhythm"), 0);
            Press('N');
        },
    });
    // The unpadded month shows that the line was left untouched; had the program written it again,
    // it would read 05.
    EXPECT_EQ(IniValue("Biorhythm", "SuperUserBirthday"), "1990,5,10");
    EXPECT_EQ(IniValue("Biorhythm", "DisplayDate"), "1");
}

TEST_F(Program, ADamagedSettingsFileStartsWithTheDefaultsAndKeepsWhatIsSound) {
    // Mixes several kinds of damage: stray bytes, a section line without its bracket, an
    // impossible date, a half-readable pair, bad users, a line of 5000 characters and a colour out
    // of range.
    WriteIni(std::string("\x01\xff garbage\n[Biorhythm\nSuperUserBirthday=1990,13,45\n") +
             "[Biorhythm]\nIncreaseDays=7,x\nUsers=zz,7C6050A,\n" + std::string(5000, 'x') +
             "\n[Color]\nBioFrameColor=99\nBioColors=12\n");
    int result = Run({
        [&] {
            EXPECT_NE(Dialog("Birthday"), 0) << "an impossible birthday counts as none stored";
            EXPECT_EQ(IncArrow, 7);
            Press(VK_ESCAPE);
        },
    });
    EXPECT_EQ(result, 0);
    // A pair is judged number by number: from "7,x" the 7 is kept and the unreadable second half
    // becomes 30. The frame colour 99 falls back to 8 in the same way.
    EXPECT_EQ(IniValue("Biorhythm", "IncreaseDays"), "7,30");
    EXPECT_EQ(IniValue("Color", "BioFrameColor"), "8");
}

} // namespace
} // namespace apptest
