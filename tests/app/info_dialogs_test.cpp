// The dialogs that show facts, as a user opens them from the menu and the day marker: the
// information dialog with its harmony bars and the harmony dialog behind "if Lover", the day
// advice, the help pages and the About box; and their refusal without the Hangul font.
#include <regex>

#include "calendar/totaldays.h"
#include "curves/day_info.h"
#include "dialogs/information.h"
#include "dialogs/percent_bar.h"
#include "gdi.h"
#include "hangul/harmonytexts.h"
#include "state/curve_data.h"
#include "state/curve_windows.h"
#include "state/globals.h"
#include "state/name_tables.h"
#include "state/registry.h"
#include "state/repaint.h"
#include "tests/app/program_fixture.h"
#include "tests/app/text_area.h"

namespace apptest {
namespace {

// Birthdays 14 days apart: body 22 %, feeling 0 %, intellect 15 %.
constexpr char STORED[] = "[Biorhythm]\nSuperUserBirthday=1990,5,10\nPartnerBirthday=1990,5,24\n";
// A Monday, 1103 days after the stored birthday. The captions, weekdays and day counts expected
// below are written out for this date and must change with it.
constexpr YMD FORECAST_DAY{1993, 5, 17};
// The first number switches the Hangul font off; the second still names a set. Start appends the
// line to STORED, so it lands in the [Biorhythm] section.
constexpr char NO_FONT[] = "UseHangul=0,1\n";

// Start prepares the settings and the forecast day and then runs a test's steps; the other helpers
// read what a dialog shows, as text or as pixels. A step that opens or closes a dialog is followed
// by another that looks at the result.
class InfoDialogs : public Program {
  protected:
    // Starts the program on the forecast day with the all-curves window open.
    void Start(std::vector<Step> steps, const std::string& extra = "") {
        WriteIni(STORED + extra);
        // Goes in front of the caller's steps, so that each of them already finds the curves on
        // the forecast day. The days are set before the redraw, which has to draw the new ones.
        steps.insert(steps.begin(), [] {
            SETBIODAYS(BirthDay, FORECAST_DAY);
            REDRAWBIOCURVE();
        });
        Run(std::move(steps));
    }
    std::string Item(HWND dialog, int id) const { return Text(GetDlgItem(dialog, id)); }
    // Control 13 of a curve window's panel is the day marker; a right press on it asks about the
    // day it stands on.
    HWND Marker(const char* curve) const { return GetDlgItem(Panel(Curve(curve)), 13); }
    // Any child of the dialog, a message box's text among them, that reads text.
    bool Says(HWND dialog, const std::string& text) const {
        for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            if (Text(c) == text) return true;
        return false;
    }
    void ExpectRefused() {
        HWND box = Dialog("Bio-Error");
        // ASSERT_NE leaves only this helper when the box is missing: the calling step goes on, and
        // Return is not pressed.
        ASSERT_NE(box, 0);
        EXPECT_TRUE(Says(box, "Can't open Window!\nHangul font not loaded."));
        Press(VK_RETURN);
    }
    // The bar in control id shows percent in brush colour: the fill inside the outline up to
    // PERCENTBOX's length, nothing of it beyond.
    void ExpectBar(HWND dialog, int id, int16_t percent, COLORREF colour) {
        HWND bar = GetDlgItem(dialog, id);
        RECT client;
        GetClientRect(bar, &client);
        // The expected length comes from the program's own function, so this checks the drawing
        // against that length, not the length against the percentage.
        const int length = PercentBarLength(client, percent);
        const int y = client.bottom / 2;
        // Starts at 1 and stops before the last column, so the outermost columns of the control
        // are not compared with the fill.
        for (int x = 1; x < client.right - 1; ++x) {
            const bool filled = ScreenPixel(bar, x, y) == Px(colour);
            // For a length of 50, x 1 to 48 must have the fill colour and x 49 onwards must not.
            // For a length of 0 the bound is -1, so no pixel may be filled.
            EXPECT_EQ(filled, x < length - 1) << "bar " << id << " at x " << x;
        }
        // The last column of the bar is its black outline, at x 49 for a length of 50. An empty
        // bar has no such column to look at.
        if (length > 0) {
            EXPECT_EQ(ScreenPixel(bar, length - 1, y), Px(RGB(0, 0, 0))) << id;
        }
    }
};

TEST_F(InfoDialogs, InformationShowsTheDatesTheDaysLivedAndTheHarmonyBars) {
    Start({
        [&] { Menu("ai"); },
        [&] {
            HWND info = Dialog("Information");
            ASSERT_NE(info, 0);
            EXPECT_EQ(Item(info, 31000), "1990. 05. 10");
            EXPECT_EQ(Item(info, 31001), "1993. 05. 17");
            // Three years of 365 days, one more for 29 February 1992, and the seven days from 10
            // to 17 May: 1095 + 1 + 7 = 1103. The birthday itself counts as day 0.
            EXPECT_EQ(Item(info, 31002), "1103");
            EXPECT_EQ(Item(info, 31009), "1990. 05. 24");
            // Fourteen days is exactly half of the 28-day feeling rhythm, so the two people are
            // always opposite each other in it.
            EXPECT_EQ(Item(info, 31004), "22%");
            EXPECT_EQ(Item(info, 31006), "0%");
            EXPECT_EQ(Item(info, 31008), "15%");
            ExpectBar(info, 31003, 22, COLORs[12]);
            ExpectBar(info, 31005, 0, COLORs[2]);
            ExpectBar(info, 31007, 15, COLORs[9]);
            ASSERT_TRUE(backend.saveWindow(info, PngPath("information.png")));
            // Forces a repaint after the picture is saved; the next step checks that the filled
            // bars are drawn again and not just left over from the opening.
            InvalidateRect(info, nullptr, TRUE);
        },
        [&] {
            HWND info = Dialog("Information");
            ExpectBar(info, 31003, 22, COLORs[12]);
            ExpectBar(info, 31007, 15, COLORs[9]);
            Press(VK_ESCAPE);
        },
        [&] {
            HWND info = Dialog("Information");
            ASSERT_NE(info, 0) << "Escape does nothing";
            Click(GetDlgItem(info, IDOK), 3, 3);
        },
        [&] { EXPECT_EQ(Dialog("Information"), 0); },
    });
}

TEST_F(InfoDialogs, TheDaysLivedAreZeroOnTheBirthdayAndAllAgreeWithAnEqualPartner) {
    // Start is not used here, since it would store the other partner birthday and move the
    // forecast to FORECAST_DAY.
    WriteIni("[Biorhythm]\nSuperUserBirthday=1990,5,10\nPartnerBirthday=1990,5,10\n");
    // With the birthday as the forecast day too, no days have been lived.
    Run({
        [&] { SETBIODAYS(BirthDay, BirthDay); },
        [&] { Menu("ai"); },
        [&] {
            HWND info = Dialog("Information");
            ASSERT_NE(info, 0);
            EXPECT_EQ(Item(info, 31002), "0");
            for (int id : {31004, 31006, 31008})
                EXPECT_EQ(Item(info, id), "100%") << id;
            // The full bar is the other end of ExpectBar's range, opposite the empty one of the
            // test above.
            ExpectBar(info, 31005, 100, COLORs[2]);
            Click(GetDlgItem(info, IDOK), 3, 3);
        },
    });
}

TEST_F(InfoDialogs, IfLoverShowsTheRatesAndTheAssessmentThatFitsThem) {
    Start({
        [&] { Menu("ai"); },
        [&] { Click(GetDlgItem(Dialog("Information"), 10007), 3, 3); },
        [&] {
            HWND harmony = Dialog("Harmony");
            ASSERT_NE(harmony, 0);
            EXPECT_EQ(Item(harmony, 31001), "22%");
            EXPECT_EQ(Item(harmony, 31002), "0%");
            EXPECT_EQ(Item(harmony, 31003), "15%");
            // Feeling below 30 %: the discord outweighs any average.
            EXPECT_TRUE(
                ShowsText(backend, GetDlgItem(harmony, 31000), HarmonyTexts[3], RGB(0, 0, 128)));
            ASSERT_TRUE(backend.saveWindow(harmony, PngPath("harmony.png")));
            InvalidateRect(harmony, nullptr, TRUE);
        },
        [&] {
            HWND harmony = Dialog("Harmony");
            EXPECT_TRUE(
                ShowsText(backend, GetDlgItem(harmony, 31000), HarmonyTexts[3], RGB(0, 0, 128)))
                << "repainted";
            // Escape is enough here, unlike in the information dialog, which ignores it.
            Press(VK_ESCAPE);
        },
        [&] {
            EXPECT_EQ(Dialog("Harmony"), 0) << "any command closes it";
            HWND info = Dialog("Information");
            ASSERT_NE(info, 0);
            Click(GetDlgItem(info, IDOK), 3, 3);
        },
    });
}

TEST(HarmonyLayout, TheSmallerLayoutNeedsAScreenOfAtLeast720By560) {
    struct Case {
        int16_t width, height;
        const char* name;
    };
    // Both sides must reach the bound for "Harmony": 720 x 560 just does, 1024 x 500 fails on the
    // height alone and 719 x 768 on the width by a single pixel. Any miss gives "Harmony2".
    for (const Case& c :
         {Case{800, 600, "Harmony"}, Case{720, 560, "Harmony"}, Case{640, 480, "Harmony2"},
          Case{1024, 500, "Harmony2"}, Case{719, 768, "Harmony2"}}) {
        w16::ResetUser();
        w16::TestDesktop screen{{c.width, c.height}};
        w16::UseBackend(&screen);
        // An EXPECT rather than an ASSERT, so that a failing case still goes on to detach the
        // backend below.
        EXPECT_STREQ(HarmonyDialogName(), c.name) << c.width << " x " << c.height;
        // The screen is a local of this loop body, so the backend pointer has to be cleared before
        // the body ends and the screen is destroyed.
        w16::UseBackend(nullptr);
    }
    w16::ResetUser();
}

TEST_F(InfoDialogs, TheAdviceOfTheDayUnderTheMarkerOfTheAllCurvesWindow) {
    Start({
        [&] { Click(Panel(Curve("BioCurve")), 100, 26); }, // three days on: Thursday
        [&] { Click(Marker("BioCurve"), 5, 10, w16::MouseButton::Right); },
        [&] {
            HWND advice = Dialog("Date Information - 1993.05.20 Thu");
            ASSERT_NE(advice, 0);
            // Index 5 belongs to the forecast day, as the partner test below shows, so three days
            // on is 5 + 3 = 8. The advice strings are numbered from 100 upwards by the value
            // GETDAYINFO gives.
            const UINT text = 100 + static_cast<UINT>(GETDAYINFO(8, Data));
            EXPECT_TRUE(ShowsString(backend, GetDlgItem(advice, 31000), text, RGB(0, 128, 0)));
            ASSERT_TRUE(backend.saveWindow(advice, PngPath("day-advice.png")));
            Press(VK_ESCAPE);
            // Escape and the repaint share one step, so the next one checks both that the dialog
            // is still there and that its text is drawn again.
            InvalidateRect(advice, nullptr, TRUE);
        },
        [&] {
            HWND advice = Dialog("Date Information - 1993.05.20 Thu");
            ASSERT_NE(advice, 0) << "Escape does nothing";
            const UINT text = 100 + static_cast<UINT>(GETDAYINFO(8, Data));
            EXPECT_TRUE(ShowsString(backend, GetDlgItem(advice, 31000), text, RGB(0, 128, 0)))
                << "repainted";
            Press(VK_RETURN);
        },
        [&] { EXPECT_EQ(Dialog("Date Information - 1993.05.20 Thu"), 0); },
    });
}

TEST_F(InfoDialogs, ThePartnersAllCurvesWindowAdvisesFromThePartnersCurves) {
    Start({
        [&] {
            // The partner's curves are switched on and computed before the window that shows them
            // is made.
            PartFlag = 1;
            SETPARTNERCURVE();
            MAKEBIOWINDOW("Partner-Curve", KIND_ALL | KIND_PARTNERDATA);
        },
        [&] {
            // If both people had the same advice on this day, the check below would pass with
            // either one's data and prove nothing.
            ASSERT_NE(GETDAYINFO(5, PData), GETDAYINFO(5, Data)) << "the two must differ here";
            // The marker has not been moved, so it stands on the forecast day, Monday 17 May, at
            // index 5.
            Click(Marker("Partner-Curve"), 5, 10, w16::MouseButton::Right);
        },
        [&] {
            HWND advice = Dialog("Date Information - 1993.05.17 Mon");
            ASSERT_NE(advice, 0);
            const UINT text = 100 + static_cast<UINT>(GETDAYINFO(5, PData));
            EXPECT_TRUE(ShowsString(backend, GetDlgItem(advice, 31000), text, RGB(0, 128, 0)));
            Press(VK_RETURN);
        },
    });
}

TEST_F(InfoDialogs, TheHelpPagesTurnWithTheirButtonsInTheirColours) {
    // Ties a page button to the string it must show and the colour of that text. String 1, in
    // black, is the page the dialog opens with and has no entry here.
    struct Page {
        int button;
        UINT text;
        COLORREF colour;
    };
    const Page pages[] = {{5000, 2, RGB(128, 0, 0)},
                          {5001, 3, RGB(0, 128, 0)},
                          {5002, 4, RGB(0, 0, 128)},
                          {5026, 5, RGB(128, 0, 128)}};
    std::vector<Step> steps{
        [&] { Menu("hc"); },
        [&] {
            HWND help = Dialog("Help Biorhythm");
            ASSERT_NE(help, 0);
            EXPECT_TRUE(ShowsString(backend, GetDlgItem(help, 31000), 1, RGB(0, 0, 0)));
            ASSERT_TRUE(backend.saveWindow(help, PngPath("help.png")));
        },
    };
    // The steps capture page by reference and run only later, inside Start. That works because
    // page refers to an element of the pages array, which lives until this test returns; a loop
    // variable holding a copy would be gone by then.
    for (const Page& page : pages) {
        steps.push_back([&] { Click(GetDlgItem(Dialog("Help Biorhythm"), page.button), 3, 3); });
        // A step of its own, so the click of the step before has been handled when the text is
        // looked at.
        steps.push_back([&] {
            HWND area = GetDlgItem(Dialog("Help Biorhythm"), 31000);
            EXPECT_TRUE(ShowsString(backend, area, page.text, page.colour));
            // A repaint keeps the page and its colour.
            InvalidateRect(Dialog("Help Biorhythm"), nullptr, TRUE);
        });
        steps.push_back([&] {
            HWND area = GetDlgItem(Dialog("Help Biorhythm"), 31000);
            EXPECT_TRUE(ShowsString(backend, area, page.text, page.colour)) << "repainted";
        });
    }
    steps.push_back([&] { Press(VK_ESCAPE); });
    steps.push_back([&] {
        HWND help = Dialog("Help Biorhythm");
        ASSERT_NE(help, 0) << "Escape does nothing";
        Click(GetDlgItem(help, IDOK), 3, 3);
    });
    steps.push_back([&] { EXPECT_EQ(Dialog("Help Biorhythm"), 0); });
    // Start runs the steps before it returns, while the locals they refer to still exist.
    Start(std::move(steps));
}

TEST_F(InfoDialogs, AboutNamesTheSystemAndItsFreeMemoryAndResources) {
    Start({
        [&] { Menu("ha"); },
        [&] {
            HWND about = Dialog("About Biorhythm");
            ASSERT_NE(about, 0);
            // The version, mode and free amounts depend on the system the test runs on, so only
            // their form is checked. regex_match must cover the whole text, so stray characters
            // around it fail too.
            EXPECT_TRUE(std::regex_match(Item(about, 31000), std::regex(R"(Windows \d+\.\d+)")))
                << Item(about, 31000);
            // The trailing .* belongs to the last alternative only: "Real Mode" may be followed by
            // more text, the other two may not.
            EXPECT_TRUE(std::regex_match(
                Item(about, 31001), std::regex(R"(386 Enhanced Mode|Standard Mode|Real Mode.*)")))
                << Item(about, 31001);
            // Wants commas between the thousands: "12,345 KB Free" fits, "12345 KB Free" does not.
            EXPECT_TRUE(
                std::regex_match(Item(about, 31003), std::regex(R"(\d{1,3}(,\d{3})* KB Free)")))
                << Item(about, 31003);
            EXPECT_TRUE(std::regex_match(Item(about, 31005), std::regex(R"(\d{1,3}% Free)")))
                << Item(about, 31005);
            ASSERT_TRUE(backend.saveWindow(about, PngPath("about.png")));
            Press(VK_ESCAPE);
        },
        [&] {
            ASSERT_NE(Dialog("About Biorhythm"), 0) << "Escape does nothing";
            Press(VK_RETURN);
        },
        [&] { EXPECT_EQ(Dialog("About Biorhythm"), 0); },
    });
}

TEST_F(InfoDialogs, WithoutTheFontTheKoreanDialogsAreRefused) {
    // The information dialog itself still opens without the font; only the dialogs with Korean
    // text refuse. Each refusal is dismissed first, and the next step then checks that no dialog
    // was left open behind it.
    Start({
              [&] { Menu("hc"); },
              [&] { ExpectRefused(); },
              [&] { EXPECT_EQ(Dialog("Help Biorhythm"), 0); },
              [&] { Menu("ai"); },
              [&] { Click(GetDlgItem(Dialog("Information"), 10007), 3, 3); },
              [&] { ExpectRefused(); },
              [&] {
                  EXPECT_EQ(Dialog("Harmony"), 0);
                  Click(GetDlgItem(Dialog("Information"), IDOK), 3, 3);
              },
              [&] { Click(Marker("BioCurve"), 5, 10, w16::MouseButton::Right); },
              [&] {
                  // The advice dialog has the date in its caption; the plain box has only these
                  // two words.
                  HWND box = Dialog("Date Information");
                  ASSERT_NE(box, 0) << "the plain date box instead of the advice";
                  Press(VK_RETURN);
              },
          },
          NO_FONT);
}

} // namespace
} // namespace apptest
