// Curve windows as a user meets them: the View commands, a new forecast day, the marker
// moved by clicks and drags, the right double-click to today, and the curve screen's pixels.
#include "tests/app/program_fixture.h"

#include <cstdio>
#include <cstdlib>

#include "calendar/totaldays.h"
#include "state/curve_data.h"
#include "state/globals.h"
#include "state/registry.h"

namespace apptest {
namespace {

// Only the birthday is set. It is the earliest forecast day the program accepts, which the test of
// the rejected day relies on.
constexpr char STORED[] = "[Biorhythm]\nSuperUserBirthday=1990,5,10\n";

// Builds the caption a curve window should have. Month and day take two digits, so "body" on
// 2000-01-15 gives "body  -  2000, 01, 15".
std::string Dated(const char* title, YMD date) {
    char text[64];
    std::snprintf(text, sizeof text, "%s  -  %04d, %02d, %02d", title, date.year, date.month,
                  date.day);
    return text;
}

// The forecast day starts as the current date, so the expected values are worked out from it
// instead of being fixed in the tests.
YMD Today() { return TotalDays().getToday(); }
// A negative count goes back: the click on the first day of the track expects Plus(Today(), -4).
YMD Plus(YMD date, int days) { return TotalDays().getDay(date, static_cast<int16_t>(days)); }

// Counts the slots of Ginfo whose hwnd is not 0. It tells whether a View command took a new slot
// or reused the open window.
int OpenWindows() {
    int open = 0;
    for (const WindowInfo& slot : Ginfo)
        open += slot.hwnd != 0;
    return open;
}

class CurveWindows : public Program {
  protected:
    void SetUp() override {
        Program::SetUp();
        WriteIni(STORED);
    }

    // A drag on the all-curves window's panel as a hand makes it: the button down, small
    // moves with the screen repainting in between, the button up.
    std::vector<Step> Drag(int fromX, int toX, int y, int stride = 3) {
        // The window is looked up when a step runs. The list is built before Run, when there is no
        // curve window to ask for a position yet.
        auto at = [this](int x, int py) { return OnScreen(Panel(Curve("BioCurve")), x, py); };
        std::vector<Step> steps;
        // The button goes down at y 14 whatever y was passed, so the press meets the marker's
        // handle. The argument y applies to the moves and the release only.
        steps.push_back([this, at, fromX] {
            POINT p = at(fromX, 14);
            backend.mouseDown(p.x, p.y);
        });
        for (int x = fromX; x != toX;) {
            // Full strides are taken while at least one remains, and the last move lands exactly
            // on toX. From 64 to 70 by 3 the moves go to 67 and 70; from 70 to 200 they reach 199
            // and then 200. The sign follows the direction, so a drag to the left works the same
            // way.
            x = std::abs(toX - x) < stride ? toX : x + (toX > fromX ? stride : -stride);
            // x is captured by value because the loop has moved on long before the step runs.
            steps.push_back([this, at, x, y] {
                POINT p = at(x, y);
                backend.mouseMove(p.x, p.y);
            });
        }
        steps.push_back([this, at, toX, y] {
            POINT p = at(toX, y);
            backend.mouseUp(p.x, p.y);
        });
        return steps;
    }
};

TEST_F(CurveWindows, ViewCommandsOpenEachKindOnceAndBringItForward) {
    Run({
        [&] { Menu("avb"); },
        [&] { Menu("avf"); },
        [&] { Menu("avi"); },
        [&] {
            // Three commands give four windows, as the BioCurve window is open from the start.
            EXPECT_EQ(OpenWindows(), 4);
            for (const char* title : {"BioCurve", "body", "feeling", "intellect"})
                EXPECT_NE(Curve(title), 0) << title;
            // WM_MDIGETACTIVE returns the window handle in the low word and a maximized flag in
            // the high word, so the mask leaves just the handle.
            EXPECT_EQ(SendMessage(hWndClient, WM_MDIGETACTIVE, 0, 0) & 0xFFFF, Curve("intellect"));
            Menu("avb");
        },
        [&] {
            EXPECT_EQ(OpenWindows(), 4) << "the open body window is reused";
            EXPECT_EQ(SendMessage(hWndClient, WM_MDIGETACTIVE, 0, 0) & 0xFFFF, Curve("body"));
            ShowWindow(Curve("feeling"), SW_MINIMIZE);
        },
        [&] { Menu("avf"); },
        [&] { EXPECT_FALSE(IsIconic(Curve("feeling"))) << "a minimized window is restored"; },
    });
}

TEST_F(CurveWindows, NewWindowsCascadeByTheCaptionHeight) {
    Run({
        [&] { Menu("avb"); },
        [&] {
            // The BioCurve window has the first place, so the body window is the second and lies
            // one caption height right and down from the client's corner. The height is read from
            // the system, so the test holds for other caption sizes.
            int16_t caption = GetSystemMetrics(SM_CYCAPTION);
            RECT r;
            GetWindowRect(Curve("body"), &r);
            POINT p{r.left, r.top};
            ScreenToClient(hWndClient, &p);
            EXPECT_EQ(p.x, caption);
            EXPECT_EQ(p.y, caption);
            EXPECT_EQ(r.right - r.left, 411);
            EXPECT_EQ(r.bottom - r.top, caption + 242);
        },
    });
}

TEST_F(CurveWindows, ANewForecastDayRepaintsEveryWindow) {
    Run({
        [&] { Menu("avb"); },
        [&] { Press('N', w16::ModAlt); },
        [&] { Type(Dialog("New Prediction"), 30000, "2000"); },
        [&] { Type(Dialog("New Prediction"), 30001, "1"); },
        [&] { Type(Dialog("New Prediction"), 30002, "15"); },
        [&] { Press(VK_RETURN); },
        [&] {
            EXPECT_EQ(Dialog("New Prediction"), 0);
            EXPECT_EQ(PredictionDay, (YMD{2000, 1, 15}));
            EXPECT_EQ(Text(Curve("BioCurve")), Dated("BioCurve", {2000, 1, 15}));
            EXPECT_EQ(Text(Curve("body")), Dated("body", {2000, 1, 15}));
            // The body window was opened last and was active, so this shows that OK brings the
            // BioCurve window forward.
            EXPECT_EQ(SendMessage(hWndClient, WM_MDIGETACTIVE, 0, 0) & 0xFFFF, Curve("BioCurve"));
        },
    });
}

TEST_F(CurveWindows, ARejectedForecastDayBeepsAndFocusesTheWrongBox) {
    Run({
        [&] { Press('N', w16::ModAlt); },
        [&] { Type(Dialog("New Prediction"), 30000, "1990"); },
        [&] { Type(Dialog("New Prediction"), 30001, "5"); },
        [&] { Type(Dialog("New Prediction"), 30002, "9"); },
        [&] { Press(VK_RETURN); },
        [&] {
            HWND dialog = Dialog("New Prediction");
            ASSERT_NE(dialog, 0) << "a day before the birthday is refused";
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 30000));
            EXPECT_FALSE(backend.beeps().empty());
            // Now the month alone is made wrong: the next step raises the year to 2001, which
            // would put the date after the birthday. The focus must therefore go to the month box.
            Type(dialog, 30001, "x");
        },
        [&] { Type(Dialog("New Prediction"), 30000, "2001"); },
        [&] { Press(VK_RETURN); },
        [&] {
            HWND dialog = Dialog("New Prediction");
            ASSERT_NE(dialog, 0);
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 30001));
            Press(VK_ESCAPE);
        },
        [&] {
            EXPECT_EQ(PredictionDay, Today()) << "Cancel restores the forecast day";
            EXPECT_EQ(Text(Curve("BioCurve")), Dated("BioCurve", Today()));
        },
    });
}

TEST_F(CurveWindows, SetTodayOnlyFillsTheBoxesAndAnImpossibleDayIsRefused) {
    Run({
        [&] { Press('N', w16::ModAlt); },
        [&] { Type(Dialog("New Prediction"), 30000, "2002"); },
        [&] { Click(GetDlgItem(Dialog("New Prediction"), 5024), 4, 4); },  // "Set today", inside the group box
        [&] {
            char year[8];
            GetDlgItemText(Dialog("New Prediction"), 30000, year, sizeof year);
            EXPECT_EQ(std::atoi(year), Today().year);
            EXPECT_EQ(PredictionDay, Today()) << "only OK changes the forecast day";
            // The boxes hold today's date after the click. Changing just the month and day gives
            // 31 February in the current year, which no year has.
            Type(Dialog("New Prediction"), 30001, "2");
        },
        [&] { Type(Dialog("New Prediction"), 30002, "31"); },
        [&] { Press(VK_RETURN); },
        [&] {
            HWND dialog = Dialog("New Prediction");
            ASSERT_NE(dialog, 0);
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 30002)) << "31 February: the day box";
            Press(VK_ESCAPE);
        },
        [&] { EXPECT_EQ(PredictionDay, Today()); },
    });
}

TEST_F(CurveWindows, ClicksOnThePanelSnapTheMarkerToADay) {
    struct Case {
        int x;
        int16_t markX;
        int offset;
    };
    // Days lie 13 pixels apart, from 12 to 389, and the offset is (markX + 1) / 13 - 5. A click at
    // 100 is nearest to 103, and 104 / 13 - 5 = 3. The ends are held: 7 goes up to 12, offset -4,
    // and 396 goes back to 389, offset 25, although a further day at 402 would be nearer.
    const Case cases[] = {{7, 12, -4}, {396, 389, 25}, {65, 64, 0}, {100, 103, 3}};
    std::vector<Step> steps;
    for (const Case& c : cases) {
        steps.push_back([&, c] { Click(Panel(Curve("BioCurve")), c.x, 26); });
        steps.push_back([&, c] {
            HWND curve = Curve("BioCurve");
            // Here the slot is found from the window. The later steps use slot 0 directly, where
            // the BioCurve window sits as the first one opened.
            EXPECT_EQ(Ginfo[GETMDIWINDOW(curve)].markX, c.markX) << c.x;
            EXPECT_EQ(Text(curve), Dated("BioCurve", Plus(Today(), c.offset))) << c.x;
            EXPECT_EQ(ScreenPixel(Screen(curve), c.markX, 30), Px(0xC0C0C0)) << c.x;
        });
    }
    // The marker still stands at 103 from the last case, so a changed order of cases would change
    // the value expected next.
    steps.push_back([&] { Click(Panel(Curve("BioCurve")), 3, 26); });
    steps.push_back([&] {
        EXPECT_EQ(Ginfo[0].markX, 103) << "a click left of the track does nothing";
        DoubleClick(Screen(Curve("BioCurve")), 300, 50);
    });
    steps.push_back([&] {
        HWND curve = Curve("BioCurve");
        EXPECT_EQ(Ginfo[0].markX, 64) << "a left double-click returns to the forecast day";
        // The line must be gone from its old column as well as drawn at the new one.
        EXPECT_NE(ScreenPixel(Screen(curve), 103, 30), Px(0xC0C0C0)) << "the old line is gone";
    });
    Run(steps);
}

// Minimized curve windows keep their dated captions as icon titles, longer than the icon
// spacing: the active icon's whole title lies over its neighbour's.
TEST_F(CurveWindows, TheActiveIconsWholeTitleShowsOverItsNeighbours) {
    // An icon title is a window of its own: a child of the MDI client, owned by the minimized
    // window. The walk goes through the client's children until the owner matches, and gives 0 if
    // the curve has no title.
    auto titleOf = [](HWND curve) {
        for (HWND h = GetWindow(hWndClient, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            if (GetWindow(h, GW_OWNER) == curve) return h;
        return HWND(0);
    };
    std::vector<Step> steps = {
        [&] { Menu("avb"); },
        [&] {
            ShowWindow(Curve("body"), SW_MINIMIZE);
            ShowWindow(Curve("BioCurve"), SW_MINIMIZE);
            Menu("wa");
        },
    };
    // Each window is made active in turn, so the title on top has to follow the activation and
    // cannot be right merely by its place in the row.
    for (const char* active : {"BioCurve", "body"}) {
        const char* other = active[0] == 'B' ? "body" : "BioCurve";
        steps.push_back([&, active] { SendMessage(hWndClient, WM_MDIACTIVATE, Curve(active), 0); });
        // Both names are captured by value, since the loop variables are gone when Run plays the
        // step.
        steps.push_back([&, active, other] {
            RECT mine, theirs, both;
            GetWindowRect(titleOf(Curve(active)), &mine);
            GetWindowRect(titleOf(Curve(other)), &theirs);
            // The titles must overlap at all, or the two pixels below would say nothing about
            // which one lies on top.
            ASSERT_TRUE(IntersectRect(&both, &mine, &theirs)) << active;
            // The title's top row is its background, in the active caption's colour.
            EXPECT_EQ(backend.screen().get(both.left, mine.top), Px(GetSysColor(COLOR_ACTIVECAPTION))) << active;
            // The right edge of a RECT lies outside it, so right - 1 is the last shared column.
            // Testing both ends shows that the whole overlap belongs to the active title.
            EXPECT_EQ(backend.screen().get(both.right - 1, mine.top), Px(GetSysColor(COLOR_ACTIVECAPTION))) << active;
        });
    }
    Run(steps);
}

TEST_F(CurveWindows, DraggingTheMarkerFollowsTheCursorOnTheTrack) {
    std::vector<Step> steps = Drag(64, 70, 14);
    steps.push_back([&] {
        HWND curve = Curve("BioCurve");
        EXPECT_EQ(Ginfo[0].markX, 70) << "not snapped to a day";
        EXPECT_EQ(Text(curve), Dated("BioCurve", Today())) << "(70 + 1) / 13 - 5 = 0";
        EXPECT_FALSE(backend.cursorClipped()) << "released with the button";
    });
    // This drag starts at 70, where the first one left the marker. Its moves are sent at y 3, well
    // above the track, to show that the height of the mouse does not matter.
    for (Step& step : Drag(70, 200, 3))
        steps.push_back(step);
    steps.push_back([&] {
        HWND curve = Curve("BioCurve");
        EXPECT_EQ(Ginfo[0].markX, 200) << "the cursor is held on the track's row";
        // The marker need not stand on a day for the caption to name one: 201 / 13 is 15 in whole
        // numbers, and 15 - 5 makes ten days from today.
        EXPECT_EQ(Text(curve), Dated("BioCurve", Plus(Today(), (200 + 1) / 13 - 5)));
        RECT button;
        GetWindowRect(GetDlgItem(Panel(curve), 13), &button);
        // The handle's left edge lies 4 pixels left of the marker, so 200 gives 196.
        EXPECT_EQ(button.left, OnScreen(Panel(curve), 196, 0).x);
        // The pixel is read in the half of the screen away from the curve in Data[0] near this
        // column, so that its colour does not hide the line.
        EXPECT_EQ(ScreenPixel(Screen(curve), 200, Data[0][15] < 100 ? 190 : 10), Px(0xC0C0C0));
        // Where the button was, the track shows as it does four days on: no outline stays.
        for (int x = 60; x < 82; ++x)
            for (int y = 0; y < 30; ++y)
                ASSERT_EQ(ScreenPixel(Panel(curve), x, y), ScreenPixel(Panel(curve), x + 52, y)) << x << "," << y;
    });
    for (Step& step : Drag(200, 420, 14))
        steps.push_back(step);
    // Steps of 3 from 200 reach 389; the one past 390 is ignored.
    steps.push_back([&] { EXPECT_EQ(Ginfo[0].markX, 389) << "the drag stops at the track's end"; });
    Run(steps);
}

// Absolute moves a pixel below, then above the track's row, two pixels at a time: each is
// held on the row and carries the marker, both ways.
TEST_F(CurveWindows, AbsoluteMovesJustOffTheRowDragTheMarker) {
    std::vector<Step> steps = Drag(64, 100, 16, 2);
    // Inserted before the last step, the release, so the cursor is read while the drag still holds
    // it. The moves are sent at y 16 and the cursor must be at 15.
    steps.insert(steps.end() - 1, [&] {
        POINT cursor;
        GetCursorPos(&cursor);
        EXPECT_EQ(cursor.y, OnScreen(Panel(Curve("BioCurve")), 0, 15).y) << "held on the row";
    });
    steps.push_back([&] { EXPECT_EQ(Ginfo[0].markX, 100); });
    // The way back starts from the 100 just reached and runs a pixel above the row instead of
    // below it.
    for (Step& step : Drag(100, 60, 14, 2))
        steps.push_back(step);
    steps.push_back([&] { EXPECT_EQ(Ginfo[0].markX, 60); });
    Run(steps);
}

TEST_F(CurveWindows, ARightDoubleClickMakesTodayTheForecastDay) {
    Run({
        [&] { Menu("avb"); },
        [&] {
            // The forecast day is first moved off today, or the double-click would have nothing to
            // show. The click goes to the body window, yet both captions must change.
            SETBIODAYS(BirthDay, {2001, 2, 3});
            SendMessage(Curve("body"), 0x0469, 1, 0);
            DoubleClick(Screen(Curve("body")), 100, 100, w16::MouseButton::Right);
        },
        [&] {
            EXPECT_EQ(PredictionDay, Today());
            EXPECT_EQ(Text(Curve("BioCurve")), Dated("BioCurve", Today()));
            EXPECT_EQ(Text(Curve("body")), Dated("body", Today()));
        },
    });
}

TEST_F(CurveWindows, TheScreenShowsBaselineTicksMarkerAndCurvesInThePensColours) {
    WriteIni(std::string(STORED) + "[Color]\nBioColors=FF,8000,FF0000\n");
    Run({
        [&] {
            HWND screen = Screen(Curve("BioCurve"));
            // The picture is saved and its path printed for a person to look at; the checks
            // themselves read the pixels directly.
            std::string path = PngPath("curve-window.png");
            ASSERT_TRUE(backend.saveWindow(Curve("BioCurve"), path));
            std::printf("curve window: %s\n", path.c_str());
            EXPECT_EQ(ScreenPixel(screen, 5, 100), Px(0xC0C0C0));
            // Thirty ticks stand 13 pixels apart, from 12 to 389: the same columns the marker
            // snaps to.
            for (int i = 0; i < 30; ++i)
                EXPECT_EQ(ScreenPixel(screen, 12 + 13 * i, 98), Px(0xC0C0C0)) << i;
            int clear = 0; // a row of the marker that no curve crosses
            for (int y = 0; y < 200; ++y) {
                bool free = true;
                // The marker stands at 64, which is 13 * 5 - 1, so column 5 of Data holds the
                // heights of the three curves there. A row counts as free when all three are more
                // than 40 pixels away. The last such row is used.
                for (int row = 0; row < 3; ++row)
                    free = free && std::abs(Data[row][5] - y) > 40;
                if (free) clear = y;
            }
            EXPECT_EQ(ScreenPixel(screen, 64, clear), Px(0xC0C0C0));
            EXPECT_EQ(ScreenPixel(screen, 30, 5), Px(0xFFFFFF)) << "white background";
            // Point k of a curve lies at x = 13 * k - 1, so 1 gives 12 and 30 gives 389. The third
            // curve must show the third colour of BioColors at every point, including 64, where
            // the marker runs through it.
            for (int k = 1; k < 31; ++k)
                EXPECT_EQ(ScreenPixel(screen, 13 * k - 1, Data[2][k]), Px(0xFF0000)) << k;
        },
    });
}

} // namespace
} // namespace apptest
