// What the frame and the curve windows answer beyond the curves: the day information on a
// right press of the marker, the stored window state, and the Tools dialog's lack of Cancel.
#include "tests/app/program_fixture.h"

#include "calendar/totaldays.h"
#include "curves/curve_window.h"
#include "state/curve_data.h"
#include "state/globals.h"
#include "state/registry.h"

namespace apptest {
namespace {

// The text ends inside the [Biorhythm] section with a newline, so a test can append more keys of
// that section to it.
constexpr char STORED[] = "[Biorhythm]\nSuperUserBirthday=1990,5,10\n";

// The text of a message box: its child that starts with `start`.
std::string BoxText(HWND box, const std::string& start) {
    for (HWND text = GetWindow(box, GW_CHILD); text; text = GetWindow(text, GW_HWNDNEXT)) {
        char line[256];
        GetWindowText(text, line, sizeof line);
        // With position 0, rfind can match only at the beginning, so this is a prefix test. The
        // caller gets the child's whole text back, not just the part it asked for.
        if (std::string(line).rfind(start, 0) == 0) return line;
    }
    // Without a match the empty text fails the caller's comparison, and the steps after it still
    // run.
    return "";
}

TEST_F(Program, ARightPressOnTheMarkerNamesTheDayUnderIt) {
    WriteIni(STORED);
    Run({
        [&] { MAKEBIOWINDOW("body", KIND_BODY); },
        [&] { Click(Panel(Curve("body")), 100, 26); },
        [&] { Click(GetDlgItem(Panel(Curve("body")), 13), 5, 10, w16::MouseButton::Right); },
        [&] {
            HWND box = Dialog("Date Information");
            ASSERT_NE(box, 0);
            // The click at x 100 has put the marker three days past PredictionDay, so the expected
            // date is counted from there.
            YMD date = TotalDays().getDay(PredictionDay, 3);
            char weekday[8];
            TotalDays().getWeek(date, weekday);
            char expected[64];
            std::snprintf(expected, sizeof expected, "Current Date : %04d. %02d. %02d  %s",
                          date.year, date.month, date.day, weekday);
            EXPECT_EQ(BoxText(box, "Current Date"), expected);
            Press(VK_RETURN);
        },
        [&] { EXPECT_EQ(Dialog("Date Information"), 0); },
    });
}

TEST_F(Program, ARightPressInAPartnerWindowRatesTheHarmony) {
    // Equal birthdays put both people at the same point of each rhythm, hence the three rates of
    // 100 % in the box.
    WriteIni(std::string(STORED) + "PartnerBirthday=1990,5,10\n");
    Run({
        [&] {
            PartFlag = 1;
            MAKEBIOWINDOW("partner", KIND_FEELING | KIND_PARTNER);
        },
        [&] { Click(GetDlgItem(Panel(Curve("partner")), 13), 5, 10, w16::MouseButton::Right); },
        [&] {
            HWND box = Dialog("Harmony");
            ASSERT_NE(box, 0);
            EXPECT_EQ(BoxText(box, "Your Birthday"),
                      "Your Birthday : 1990, 05, 10\nPartner's Birthday : 1990, 05, 10\n\n"
                      "Body : 100%,  Feeling : 100%,  Intellect : 100%");
            Press(VK_RETURN);
        },
        [&] {
            // SendMessage returns only after the window has handled the close, so PartFlag can be
            // checked on the next line.
            SendMessage(Curve("partner"), WM_CLOSE, 0, 0);
            EXPECT_EQ(PartFlag, 0) << "closing the partner window ends the partner curves";
        },
    });
}

TEST_F(Program, TheStoredStateStartsTheFrameMinimizedOrMaximized) {
    struct Case {
        const char* state;
        bool iconic;
        bool zoomed;
    };
    // State 0 starts the frame minimized, 2 maximized, and -1 leaves it as a normal window.
    for (const Case& c : {Case{"0", true, false}, Case{"2", false, true}, Case{"-1", false, false}}) {
        Restart();
        WriteIni(std::string(STORED) + "State=" + c.state + "\nPosition=10,20,600,400\n");
        Run({[&] {
            EXPECT_EQ(IsIconic(hWndFrame) != 0, c.iconic) << c.state;
            EXPECT_EQ(IsZoomed(hWndFrame) != 0, c.zoomed) << c.state;
        }});
        // A minimized or maximized frame stores the placement read at start.
        if (c.iconic || c.zoomed) {
            EXPECT_EQ(IniValue("Biorhythm", "Position"), "10,20,600,400");
        }
        // The stored states 0 and 2 come back unchanged from the exit, while -1 is replaced by 1,
        // the value for a normal window.
        EXPECT_EQ(IniValue("Biorhythm", "State"), c.iconic ? "0" : c.zoomed ? "2" : "1");
    }
}

TEST_F(Program, EscapeDoesNotCloseTheToolsDialog) {
    WriteIni(STORED);
    Run({
        [&] { Menu("tt"); },
        [&] { Click(GetDlgItem(hWndTool, 1002), 20, 10); },
        [&] { Press(VK_ESCAPE); },
        [&] {
            ASSERT_NE(Dialog("Tools"), 0) << "only OK ends it";
            Press(VK_RETURN);
        },
        [&] { EXPECT_EQ(Dialog("Tools"), 0); },
    });
}

TEST_F(Program, AStepIntoAYearPastTheBoundKeepsADate) {
    WriteIni(STORED);
    Run({[&] {
        YMD from{2999, 3, 1};
        // From 1 March 2999 to 1 March 3004 there are 5 * 365 + 1 = 1826 days, so 29 February 3004
        // is 1825 days away, which fits the int16_t step.
        IncArrow = static_cast<int16_t>(TotalDays().calcTotalDays(from, {3004, 2, 29}));
        SETBIODAYS(BirthDay, from);
        SendMessage(hWndFrame, WM_COMMAND, 405, 0);
        SendMessage(hWndTool, WM_COMMAND, 1001, 0);
        // The step aims at 29 February 3004. The year is held at 3000, which divides by 100 but
        // not by 400 and so is no leap year, and the day drops from 29 to 28.
        EXPECT_EQ(PredictionDay, (YMD{3000, 2, 28})) << "3000 has no 29 February";
    }});
}

} // namespace
} // namespace apptest
