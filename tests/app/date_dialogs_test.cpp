// The Birthday and Lunar Birthday dialogs as a user works them: the spin, the stored list,
// Cancel, and a lunar birthday converted with the leap-month question.
#include "tests/app/program_fixture.h"

#include <vector>

#include "state/birthday_list.h"
#include "state/globals.h"

namespace apptest {
namespace {

// Two birthdays are stored besides the current one, so the list has an entry to switch to and
// Cancel has something to restore.
class DateDialogs : public Program {
  protected:
    void SetUp() override {
        Program::SetUp();
        WriteIni("[Biorhythm]\nSuperUserBirthday=1990,5,10\nUsers=7C6050A,7B20C1F\n");
    }
    std::string Box(const char* caption, int id) const {
        // The text starts empty, so a read that fills in nothing gives an empty string.
        char text[32] = "";
        GetDlgItemText(Dialog(caption), static_cast<int16_t>(id), text, sizeof text);
        return text;
    }
    // One click on an arrow of spin 1000, inside its group box.
    void Spin(const char* caption, bool up) {
        HWND spin = GetDlgItem(Dialog(caption), 1000);
        RECT r;
        GetClientRect(spin, &r);
        // The upper arrow is hit 2 pixels below the top edge. The bottom of the RECT is outside
        // the control, so bottom - 3 is the third row from the end, on the lower arrow.
        Click(spin, r.right / 2, up ? 2 : r.bottom - 3);
    }
    // "Convert to Solar", whose top lies under a group box.
    void Convert() {
        HWND button = GetDlgItem(Dialog("Lunar Birthday"), 10004);
        RECT r;
        GetClientRect(button, &r);
        Click(button, r.right / 2, 3);
    }
};

TEST_F(DateDialogs, TheSpinStepsTheFieldLastTypedInAndWraps) {
    // The month goes round: 12 up gives 1, and 1 down gives 12 again. The year does not, and stays
    // at its limit of 3000. Typing in a box is what tells the spin which field to step.
    Run({
        [&] { Menu("cb"); },
        [&] { Type(Dialog("Birthday"), 30001, "12"); },
        [&] { Spin("Birthday", true); },
        [&] {
            EXPECT_EQ(Box("Birthday", 30001), "1");
            Spin("Birthday", false);
        },
        [&] {
            EXPECT_EQ(Box("Birthday", 30001), "12");
            Type(Dialog("Birthday"), 30000, "3000");
        },
        [&] { Spin("Birthday", true); },
        [&] {
            EXPECT_EQ(Box("Birthday", 30000), "3000") << "the year stops at 3000";
            HWND dialog = Dialog("Birthday");
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 30000));
            Press(VK_ESCAPE);
        },
    });
}

TEST_F(DateDialogs, AStoredBirthdayFillsTheBoxesAndCancelRestores) {
    Run({
        [&] { Menu("cb"); },
        [&] {
            HWND dialog = Dialog("Birthday");
            ASSERT_NE(dialog, 0);
            HWND list = GetDlgItem(dialog, 2002);
            EXPECT_EQ(SendMessage(list, CB_GETCOUNT, 0, 0), 2);
            EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), 0);
            EXPECT_EQ(BIRTH[0].count, 2) << "opening counts the current birthday";
            // CB_SETCURSEL does not notify the dialog, so the message a user's choice would cause
            // is sent by hand. In the 16-bit form it carries the id in wParam, and the list handle
            // and the code in the two words of lParam.
            SendMessage(list, CB_SETCURSEL, 1, 0);
            SendMessage(dialog, WM_COMMAND, 2002, MAKELONG(list, CBN_SELCHANGE));
        },
        [&] {
            EXPECT_EQ(Box("Birthday", 30000), "1970");
            EXPECT_EQ(Box("Birthday", 30001), "12");
            EXPECT_EQ(Box("Birthday", 30002), "31");
            // Choosing an entry changes BirthDay at once, before OK. Cancel therefore has to put
            // the old date back, which the last step checks.
            EXPECT_EQ(BirthDay, (YMD{1970, 12, 31}));
            Press(VK_ESCAPE);
        },
        [&] { EXPECT_EQ(BirthDay, (YMD{1990, 5, 10})); },
    });
}

TEST_F(DateDialogs, ALunarBirthdayIsConvertedAfterTheLeapQuestion) {
    Run({
        [&] { Menu("cb"); },
        [&] { Click(GetDlgItem(Dialog("Birthday"), 10003), 5, 5); },
        [&] {
            HWND lunar = Dialog("Lunar Birthday");
            ASSERT_NE(lunar, 0);
            // OK stays disabled until a conversion has succeeded, so no unconverted lunar date can
            // be taken over.
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(lunar, IDOK)));
            // The lunar year 1990 has both a fifth month and a leap fifth month, so 5, 1 names two
            // days and the program has to ask. Yes takes the leap month and gives 1990-06-23.
            Type(lunar, 30000, "1990");
        },
        [&] { Type(Dialog("Lunar Birthday"), 30001, "5"); },
        [&] { Type(Dialog("Lunar Birthday"), 30002, "1"); },
        [&] { Convert(); },
        [&] {
            HWND question = Dialog("Question");
            ASSERT_NE(question, 0);
            Press(VK_RETURN); // Yes: born in the leap month
        },
        [&] {
            EXPECT_EQ(Box("Lunar Birthday", 31000), " 1990, 06, 23  Sat");
            HWND lunar = Dialog("Lunar Birthday");
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(lunar, IDOK)));
            EXPECT_EQ(GetFocus(), GetDlgItem(lunar, IDOK));
            Press(VK_RETURN);
        },
        [&] {
            EXPECT_EQ(Dialog("Lunar Birthday"), 0);
            // Enter in the lunar dialog only hands the solar date to the boxes of the Birthday
            // dialog, which stays open. A second Enter accepts it there.
            EXPECT_EQ(Box("Birthday", 30000), "1990");
            EXPECT_EQ(Box("Birthday", 30001), "6");
            EXPECT_EQ(Box("Birthday", 30002), "23");
            EXPECT_EQ(BIRTH[0].month, 6) << "the converted date heads the list";
            Press(VK_RETURN);
        },
        [&] {
            EXPECT_EQ(Dialog("Birthday"), 0);
            EXPECT_EQ(BirthDay, (YMD{1990, 6, 23}));
        },
    });
}

// "Set today" and "Convert to Solar" lie across the bottom edge of their group box: they
// show as they do when they paint alone, with no line through them.
TEST_F(DateDialogs, AButtonAcrossAGroupBoxEdgeShowsWhole) {
    std::vector<uint32_t> shown;
    // The pixels are taken first, as the dialog drew them. Then the button alone is invalidated,
    // so it paints last with nothing drawn over it. The comparison has to wait for the next step,
    // after that repaint.
    auto keep = [&](const char* caption, int id) {
        HWND button = GetDlgItem(Dialog(caption), static_cast<int16_t>(id));
        ASSERT_NE(button, 0) << caption;
        shown = Pixels(button);
        InvalidateRect(button, nullptr, TRUE);
    };
    auto compare = [&](const char* caption, int id) {
        // Comparing inside EXPECT_TRUE keeps a failure short, where EXPECT_EQ would print the
        // pixel values.
        EXPECT_TRUE(Pixels(GetDlgItem(Dialog(caption), static_cast<int16_t>(id))) == shown) << caption;
        // Closing the dialog here leaves the way clear for the next one. The Birthday dialog under
        // the lunar one needs the extra Escape at the end.
        Press(VK_ESCAPE);
    };
    Run({
        [&] { Press('N', w16::ModAlt); },
        [&] { keep("New Prediction", 5024); },
        [&] { compare("New Prediction", 5024); },
        [&] { Menu("cb"); },
        [&] { Click(GetDlgItem(Dialog("Birthday"), 10003), 5, 5); },
        [&] { keep("Lunar Birthday", 10004); },
        [&] { compare("Lunar Birthday", 10004); },
        [&] { Press(VK_ESCAPE); },
    });
}

// A lunar month has 29 or 30 days, and the twelfth month of 2000 has 29. Day 30 is thus a number
// that other months allow, and only the calendar itself can refuse it.
TEST_F(DateDialogs, AnImpossibleLunarDayKeepsOkDisabledAndFocusesTheDay) {
    Run({
        [&] { Menu("cb"); },
        [&] { Click(GetDlgItem(Dialog("Birthday"), 10003), 5, 5); },
        [&] { Type(Dialog("Lunar Birthday"), 30000, "2000"); },
        [&] { Type(Dialog("Lunar Birthday"), 30001, "12"); },
        [&] { Type(Dialog("Lunar Birthday"), 30002, "30"); },
        [&] { Convert(); },
        [&] {
            HWND lunar = Dialog("Lunar Birthday");
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(lunar, IDOK)));
            // A refused date leaves the result empty as well as OK disabled, and the focus shows
            // which box to correct.
            EXPECT_EQ(Box("Lunar Birthday", 31000), "");
            EXPECT_EQ(GetFocus(), GetDlgItem(lunar, 30002));
            Press(VK_ESCAPE);
        },
        [&] {
            // Leaving the lunar dialog without a result must not touch the birthday. The second
            // Escape closes the Birthday dialog beneath it.
            EXPECT_EQ(BirthDay, (YMD{1990, 5, 10}));
            Press(VK_ESCAPE);
        },
    });
}

} // namespace
} // namespace apptest
