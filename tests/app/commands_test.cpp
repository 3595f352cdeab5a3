// The toolbox and the Window menu as a user drives them, and what the exit writes.
#include "tests/app/program_fixture.h"

#include <cstdio>

#include "calendar/totaldays.h"
#include "shell/commands.h"
#include "state/birthday_list.h"
#include "state/curve_data.h"
#include "state/globals.h"
#include "state/registry.h"

namespace apptest {
namespace {

// A slot of Ginfo counts as in use while its hwnd is not 0. The comparison yields 0 or 1, so the
// sum is the number of open curve windows, minimized ones included. It relies on closing a window
// setting its slot back to 0.
int OpenWindows() {
    int open = 0;
    for (const WindowInfo& slot : Ginfo)
        open += slot.hwnd != 0;
    return open;
}

// Both indexes are positions counted from 0: the fourth item of the third popup on the frame's
// menu bar. An item added before it shifts what is read here. The text keeps its ampersand, so
// callers compare with "Hide &tool" or "Show &tool".
std::string ToolItem() {
    char text[32];
    GetMenuString(GetSubMenu(GetMenu(hWndFrame), 2), 3, text, sizeof text, MF_BYPOSITION);
    return text;
}

// Each test starts from the same small ini text. One that needs other settings calls WriteIni
// again before Run, which replaces the whole text.
class Commands : public Program {
  protected:
    void SetUp() override {
        Program::SetUp();
        WriteIni("[Biorhythm]\nSuperUserBirthday=1990,5,10\nIncreaseDays=30,30\n");
    }
    // In the toolbox 1001 moves the forecast day on by IncArrow, 1000 moves it back by DecArrow,
    // and 1002 opens the Tools dialog.
    HWND Arrow(WORD id) const { return GetDlgItem(hWndTool, static_cast<int16_t>(id)); }
};

TEST_F(Commands, TheToolboxStepsTheForecastDayWithinTheYearsAndTheBirthday) {
    struct Case {
        YMD from;
        WORD arrow;
        YMD to;
    };
    // Each case moves by the 30 days that SetUp wrote. 2000-01-01 plus 30 is 2000-01-31.
    // 1990-05-20 less 30 would be 1990-04-20, before the birthday of 1990-05-10, so the birthday
    // itself comes out. 1990-06-20 less 30 is 1990-05-21, late enough to stand as it is.
    const Case cases[] = {
        {{2000, 1, 1}, 1001, {2000, 1, 31}},
        {{3000, 12, 20}, 1001, {3000, 1, 19}}, // 3001-01-19 held in the year 3000
        {{1990, 5, 20}, 1000, {1990, 5, 10}},  // not before the birthday
        {{1990, 6, 20}, 1000, {1990, 5, 21}},
    };
    // The steps are only collected here, and Run plays them at the end. The menu command is a
    // toggle: the same keys open the toolbox now and close it in the last steps.
    std::vector<Step> steps{[&] { Menu("tt"); }};
    steps.push_back([&] {
        ASSERT_NE(hWndTool, 0);
        EXPECT_EQ(ToolItem(), "Hide &tool");
        RECT tool, client;
        GetWindowRect(hWndTool, &tool);
        GetClientRect(hWndClient, &client);
        // The toolbox is 59 pixels wide, so its left edge belongs 59 pixels in from the client's
        // right edge. GetWindowRect answers in screen coordinates, hence the conversion before
        // comparing.
        POINT corner{static_cast<int16_t>(client.right - 59), 0};
        ClientToScreen(hWndClient, &corner);
        EXPECT_EQ(tool.left, corner.x) << "at the top-right corner of the MDI client";
        EXPECT_EQ(tool.top, corner.y);
        EXPECT_EQ(tool.right - tool.left, 59);
    });
    for (const Case& c : cases) {
        // Clicking and checking are separate steps, so the program can handle the click in
        // between. Each step holds its own copy of c.
        steps.push_back([&, c] {
            // Setting the start day directly makes each case independent of where the one before
            // it ended.
            SETBIODAYS(BirthDay, c.from);
            Click(Arrow(c.arrow), 10, 10);
        });
        steps.push_back([&, c] {
            EXPECT_EQ(PredictionDay, c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day;
            char caption[64];
            // The expected title pads month and day to two digits and has two spaces on each side
            // of the dash: "BioCurve  -  2000, 01, 31" for the first case.
            std::snprintf(caption, sizeof caption, "BioCurve  -  %04d, %02d, %02d", c.to.year,
                          c.to.month, c.to.day);
            EXPECT_EQ(Text(Curve("BioCurve")), caption);
        });
    }
    // The toolbox has the focus now: back to the frame by its caption.
    steps.push_back([&] {
        RECT frame;
        GetWindowRect(hWndFrame, &frame);
        backend.click(frame.left + 300, frame.top + 10);
    });
    steps.push_back([&] { Menu("tt"); });
    steps.push_back([&] {
        EXPECT_EQ(hWndTool, 0);
        EXPECT_EQ(ToolItem(), "Show &tool");
    });
    Run(steps);
}

// The toolbox has to be disabled along with the opening of a dialog, or its arrows could move the
// forecast day while the dialog is editing it. Leaving by Escape must enable it again just as OK
// would.
TEST_F(Commands, ADialogHoldsTheToolboxOffUntilItsCommandEnds) {
    Run({
        [&] { Menu("tt"); },
        [&] { Press('N', w16::ModAlt); },
        [&] {
            ASSERT_NE(Dialog("New Prediction"), 0);
            EXPECT_FALSE(IsWindowEnabled(hWndTool));
            Press(VK_ESCAPE);
        },
        [&] {
            EXPECT_EQ(Dialog("New Prediction"), 0);
            EXPECT_TRUE(IsWindowEnabled(hWndTool));
        },
    });
}

TEST_F(Commands, TheToolsDialogSetsTheStepsAndTheBirthday) {
    // The second entry of Users is the one chosen from the list below, and the test expects it to
    // come out as 1970-12-31.
    WriteIni("[Biorhythm]\nSuperUserBirthday=1990,5,10\nUsers=7C6050A,7B20C1F\n");
    Run({
        [&] { Menu("tt"); },
        [&] { Click(Arrow(1002), 20, 10); },
        [&] {
            HWND tools = Dialog("Tools");
            ASSERT_NE(tools, 0);
            // This dialog is opened from the toolbox, not from the menu, and still both windows
            // must be locked.
            EXPECT_FALSE(IsWindowEnabled(hWndFrame));
            EXPECT_FALSE(IsWindowEnabled(hWndTool));
            Type(tools, 30000, "7");
        },
        [&] { Type(Dialog("Tools"), 30001, "x"); },
        [&] {
            // CB_SETCURSEL sends no CBN_SELCHANGE, so the dialog hears nothing of this choice. The
            // new birthday can only come from reading the list's selection when Enter is pressed.
            SendDlgItemMessage(Dialog("Tools"), 2002, CB_SETCURSEL, 1, 0);
            Press(VK_RETURN);
        },
        [&] {
            EXPECT_EQ(Dialog("Tools"), 0);
            EXPECT_EQ(IncArrow, 7);
            EXPECT_EQ(DecArrow, 0) << "a step that is no number is 0";
            EXPECT_EQ(BirthDay, (YMD{1970, 12, 31}));
            EXPECT_TRUE(IsWindowEnabled(hWndFrame));
            EXPECT_TRUE(IsWindowEnabled(hWndTool));
            // Posted, not sent: the changed birthday makes closing ask a question, and a sent
            // message would not return until that was answered. The answer comes from the next
            // step.
            PostMessage(hWndFrame, WM_CLOSE, 0, 0);
        },
        [&] { Press(VK_RETURN); }, // store the new birthday
    });
    EXPECT_EQ(IniValue("Biorhythm", "SuperUserBirthday"), "1970,12,31");
    EXPECT_EQ(IniValue("Biorhythm", "IncreaseDays"), "7,0");
}

TEST_F(Commands, ClearingTheStoredBirthdaysKeepsOnlyTheCurrentOne) {
    WriteIni("[Biorhythm]\nSuperUserBirthday=1990,5,10\nUsers=7C6050A,7B20C1F,7C60101\n");
    Run({
        [&] { Menu("tt"); },
        [&] { Click(Arrow(1002), 20, 10); },
        [&] {
            HWND tools = Dialog("Tools");
            HWND list = GetDlgItem(tools, 2002);
            EXPECT_EQ(SendMessage(list, CB_GETCOUNT, 0, 0), 3);
            // Clearing must work on the open dialog at once: the next step looks at the list
            // before Enter is pressed.
            Click(GetDlgItem(tools, 2004), 4, 4);  // "&C", inside its group box
        },
        [&] {
            HWND list = GetDlgItem(Dialog("Tools"), 2002);
            EXPECT_EQ(SendMessage(list, CB_GETCOUNT, 0, 0), 1);
            EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), 0);
            // One entry is left and BirthNum is 0, so it is not a count of the entries.
            EXPECT_EQ(BirthNum, 0);
            EXPECT_EQ(BIRTH[0].year, 1990);
            Press(VK_RETURN);
        },
    });
    EXPECT_EQ(IniValue("Biorhythm", "Users"), "7C6050A");
}

TEST_F(Commands, CloseAllTakesMinimizedWindowsAndEmptiesTheRegistry) {
    Run({
        [&] { Menu("avb"); },
        [&] { ShowWindow(Curve("body"), SW_MINIMIZE); },
        // "&Arrange Icons" comes first with the same letter: the last item by the arrows.
        [&] { Press('W', w16::ModAlt); },
        [&] { Press(VK_UP); },
        [&] { Press(VK_RETURN); },
        [&] {
            EXPECT_EQ(OpenWindows(), 0);
            EXPECT_EQ(GetWindow(hWndClient, GW_CHILD), 0) << "icon titles went with their windows";
            // Closing the curve windows must leave the MDI client itself alive and shown. The
            // command after it proves that a window can be opened again in the emptied registry.
            EXPECT_TRUE(IsWindowVisible(hWndClient));
            Menu("avb");
        },
        [&] { EXPECT_NE(Curve("body"), 0); },
    });
}

TEST_F(Commands, ArrangeIconsLinesTheMinimizedWindowsUpAtTheBottom) {
    Run({
        [&] { Menu("avb"); },
        [&] {
            ShowWindow(Curve("body"), SW_MINIMIZE);
            // The icon is first moved away from its place, so that arranging has something to do
            // and the checks below cannot pass by themselves.
            MoveWindow(Curve("body"), 200, 100, 36, 36, TRUE);
        },
        [&] { Menu("wa"); },
        [&] {
            RECT icon, client;
            GetWindowRect(Curve("body"), &icon);
            GetClientRect(hWndClient, &client);
            // The icon's lower left corner is taken to client coordinates. The bounds are loose on
            // purpose: they tell the first place at the bottom left from the spot at 200, 100
            // without fixing the exact spacing.
            POINT corner{icon.left, icon.bottom};
            ScreenToClient(hWndClient, &corner);
            EXPECT_TRUE(IsIconic(Curve("body")));
            EXPECT_LT(corner.x, 100) << "the first icon place is at the left";
            EXPECT_GT(corner.y, client.bottom - 40) << "and at the bottom";
        },
    });
}

TEST_F(Commands, TileAndCascadeMoveTheWindowsButKeepTheirPanes) {
    Run({
        [&] { Menu("avb"); },
        [&] { Press(VK_F4, w16::ModShift); },
        [&] {
            HWND body = Curve("body");
            RECT pane;
            GetWindowRect(Screen(body), &pane);
            POINT origin{0, 0};
            // The pane's rectangle is in screen coordinates, so its offset is measured from the
            // screen position of the parent's client origin. Tiling resizes the window, but the
            // pane must stay 3 pixels in and 403 wide.
            ClientToScreen(body, &origin);
            EXPECT_EQ(pane.left - origin.x, 3);
            EXPECT_EQ(pane.right - pane.left, 403);
            Press(VK_F5, w16::ModShift);
        },
        [&] {
            RECT a, b;
            GetWindowRect(Curve("BioCurve"), &a);
            GetWindowRect(Curve("body"), &b);
            EXPECT_NE(a.left, b.left) << "cascaded";
            // Equal differences in x and y mean the windows lie on one diagonal. Both are taken as
            // a minus b, so it does not matter which window comes first.
            EXPECT_EQ(a.top - b.top, a.left - b.left);
        },
    });
}

TEST_F(Commands, ExitWritesTheSettingsAndASecondStartReadsThemBack) {
    WriteIni("[Biorhythm]\nSuperUserBirthday=1990,5,10\nPartnerBirthday=1991,2,3\n"
             "IncreaseDays=12,34\n[Color]\nBioColors=ff,8000,ff0000\nSetMonochrome=0\n");
    Run({});
    // Keys absent from the ini text are expected with the values the program starts with. Values
    // that were given come back in the writer's own form: "1991,2,3" as "1991,02,03" and
    // "ff,8000,ff0000" as six upper-case digits each. SuperUserBirthday keeps its unpadded form,
    // as an unchanged birthday is not written again.
    const char* written[][3] = {
        {"Biorhythm", "SaveInformation", "1"},     {"Biorhythm", "State", "1"},
        {"Biorhythm", "PartnerBirthday", "1991,02,03"}, {"Biorhythm", "DisplayDate", "1"},
        {"Biorhythm", "IncreaseDays", "12,34"},    {"Biorhythm", "UseHangul", "1,1"},
        {"Biorhythm", "ShowPartner", "0"},         {"Biorhythm", "Users", ""},
        {"Biorhythm", "SuperUserBirthday", "1990,5,10"},
        {"Color", "BioColors", "0000FF,008000,FF0000"}, {"Color", "BiobkColor", "1"},
        {"Color", "BioFrameColor", "8"},           {"Color", "BioStateColor", "7"},
        {"Color", "PartnerMode", "1"},             {"Color", "PartnerColor", "13"},
        {"Color", "SetMonochrome", "0"},           {"Printer", "UsedFont1", "Times New Roman"},
        {"Printer", "BoxSize", "90,45"},           {"Printer", "PLineStyle", "1,0"},
    };
    for (auto& key : written)
        EXPECT_EQ(IniValue(key[0], key[1]), key[2]) << key[1];
    EXPECT_EQ(IniValue("Printer", "FontHeight"), "") << "detail keys only by the detail dialog";
    EXPECT_EQ(IniValue("Biorhythm", "Position").substr(0, 1) != "-", true);

    std::string position = IniValue("Biorhythm", "Position");
    // Restart lies between the two calls of Run, so the second one has to take its settings from
    // the ini file.
    Restart();
    Run({[&] {
        RECT r;
        GetWindowRect(hWndFrame, &r);
        char text[64];
        // Position holds left, top, width and height, not the right and bottom edges of the RECT.
        std::snprintf(text, sizeof text, "%d,%d,%d,%d", r.left, r.top, r.right - r.left,
                      r.bottom - r.top);
        EXPECT_EQ(text, position) << "the frame comes back where it was";
        EXPECT_EQ(IncArrow, 12);
        EXPECT_EQ(DecArrow, 34);
    }});
}

TEST_F(Commands, TheEndOfTheSessionClosesAndSavesLikeAnExit) {
    // The step runs inside Run, so the answer is kept outside it and checked after the program has
    // ended. An answer of 1 agrees to the end of the session. Only the first step size is changed:
    // 11 is saved next to the 30 from SetUp.
    LRESULT answer = 0;
    int result = Run({[&] {
        IncArrow = 11;
        answer = SendMessage(hWndFrame, WM_QUERYENDSESSION, 0, 0);
    }});
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(IniValue("Biorhythm", "IncreaseDays"), "11,30");
}

// A signal or a logout ends the program whatever is open: nothing is asked, and the settings
// are saved as an exit answered No would save them, the changed birthday left out.
TEST_F(Commands, TheHostEndingTheSessionEndsTheProgramAndSavesWithoutTheNewBirthday) {
    // open brings the program into a state, and check confirms in the next step that it got there.
    // Without the check, a dialog that failed to open would let the case pass untested.
    struct Case {
        const char* what;
        Step open;
        Step check;
    } cases[] = {
        {"nothing open", [] {}, [] {}},
        {"the exit question",
         [&] { PostMessage(hWndFrame, WM_CLOSE, 0, 0); },
         [&] { ASSERT_NE(Dialog("Exit Biorhythm"), 0); }},
        {"a dialog", [&] { Press('N', w16::ModAlt); }, [&] { ASSERT_NE(Dialog("New Prediction"), 0); }},
        {"a menu", [&] { Menu("c"); }, [&] { ASSERT_NE(Find("#32768"), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The round before has saved 11 as the first step size, so each round writes its start
        // values again.
        WriteIni("[Biorhythm]\nSuperUserBirthday=1990,5,10\nIncreaseDays=5,5\n");
        int result = Run({
            [&] {
                IncArrow = 11;
                // A changed birthday is what an ordinary exit would ask about. Here it must be
                // dropped without a question, while the changed step size is saved.
                BirthDay = {1990, 5, 11};
                c.open();
            },
            [&] {
                c.check();
                // The program has to end here. The step that follows is reached only if it goes on
                // running, and so reports a failure.
                backend.endSession();
            },
            [&] { ADD_FAILURE() << "the program still runs"; },
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(IniValue("Biorhythm", "SuperUserBirthday"), "1990,5,10");
        EXPECT_EQ(IniValue("Biorhythm", "IncreaseDays"), "11,5");
        Restart();
    }
}

TEST_F(Commands, WithSaveInformationOffOnlyThatFlagIsWritten) {
    WriteIni("[Biorhythm]\nSuperUserBirthday=1990,5,10\nSaveInformation=0\nIncreaseDays=5,5\n");
    Run({
        [&] {
            IncArrow = 9;
            BirthDay = {1990, 5, 11};
            PostMessage(hWndFrame, WM_CLOSE, 0, 0);
        },
        [&] {
            EXPECT_NE(Dialog("Exit Biorhythm"), 0) << "the question is still asked";
            // Enter chooses to store the birthday, as in the Tools dialog test, yet with the flag
            // off even that answer writes nothing.
            Press(VK_RETURN);
        },
    });
    // The whole text is compared, so an added key, a reordered line or a reformatted date would
    // fail as well as a changed value.
    EXPECT_EQ(ReadIni(), "[Biorhythm]\nSuperUserBirthday=1990,5,10\nSaveInformation=0\n"
                         "IncreaseDays=5,5\n");
}

} // namespace
} // namespace apptest
