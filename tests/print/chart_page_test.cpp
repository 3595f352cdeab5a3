/*
 * Checks, line by line, what PrintChart asks of its canvas. The recording canvas writes each call
 * down as text, such as "MoveTo 1772 464", so a test draws a default page, often with a few layout
 * fields changed, and compares strings. Filtering by the start of a line checks all calls of one
 * kind, while a run of neighbouring lines checks their order. Most expected numbers belong to the
 * 2550 by 3300 page, where a day is 76 pixels wide, the box is 2280 by 1485 and half its height is
 * 742; a change to the page proportions moves them all.
 */
#include "print/chart_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/print/recording_canvas.h"

namespace printtest {
namespace {

using Calls = std::vector<std::string>;

// The canvas gets no device context here, whereas PlanOn hands it a printer's, so these tests run
// without a printer. The page must be fully set up beforehand, since the whole chart is drawn in
// this one call.
RecordingCanvas Draw(const ChartPage& page) {
    RecordingCanvas canvas;
    PrintChart(canvas, page);
    return canvas;
}

// The calls from the first one that equals `from`, count of them.
Calls Slice(const Calls& calls, const std::string& from, size_t count) {
    // The whole line has to match, and the first match wins. A line that was not recorded gives an
    // empty list, and a match near the end gives fewer than count lines, so a caller that indexes
    // into the result relies on the run being long enough.
    auto start = std::find(calls.begin(), calls.end(), from);
    if (start == calls.end()) return {};
    return Calls(start, start + std::min<size_t>(count, calls.end() - start));
}

TEST(ChartPage, TextsOfTheWorkedPages) {
    struct Case {
        int16_t cx, cy;
        Calls texts;
        Calls legendLine;
        std::string origin;
    };
    // Both pages are 3300 high, so every y is the same and the width alone moves things. The box
    // starts at x 134 or 120. Date labels stand five days apart: 5 * 76 = 380 leads from 866 to
    // 1246 on the wide page, 5 * 72 = 360 from 812 to 1172 on the narrow one. They run from the
    // 26th over 31, 05, 10 and 15, and the forecast period ends 25 days after its first day.
    const Case cases[] = {
        {2550,
         3300,
         {"Text 1018 165 Biorhythm",
          "Text 1654 441 Body",
          "Text 1832 441 Feeling",
          "Text 2091 441 Intellect",
          "Text 351 2026 2026. 12. 26",
          "Text 866 2026 31",
          "Text 1246 2026 05",
          "Text 1626 2026 10",
          "Text 2006 2026 15",
          "Text 134 2308 - Your Birthday",
          "Text 644 2308  : 1990. 05. 17",
          "Text 134 2402 - Forecast Days",
          "Text 644 2402  : 2026. 12. 26  -  2027. 01. 20",
          "Text 134 2567 - Dangerous Days",
          "Text 202 2685 BODY",
          "Text 576 2685 : 12. 27(-)   ",
          "Text 202 2755 FEELING",
          "Text 576 2755 : ",
          "Text 202 2825 INTELLECT",
          "Text 576 2825 : "},
         {"MoveTo 1772 464", "LineTo 1812 464"},
         "Origin 134 517"},
        {2400,
         3300,
         {"Text 944 165 Biorhythm",
          "Text 1520 441 Body",
          "Text 1698 441 Feeling",
          "Text 1957 441 Intellect",
          "Text 317 2026 2026. 12. 26",
          "Text 812 2026 31",
          "Text 1172 2026 05",
          "Text 1532 2026 10",
          "Text 1892 2026 15",
          "Text 120 2308 - Your Birthday",
          "Text 630 2308  : 1990. 05. 17",
          "Text 120 2402 - Forecast Days",
          "Text 630 2402  : 2026. 12. 26  -  2027. 01. 20",
          "Text 120 2567 - Dangerous Days",
          "Text 188 2685 BODY",
          "Text 562 2685 : 12. 27(-)   ",
          "Text 188 2755 FEELING",
          "Text 562 2755 : ",
          "Text 188 2825 INTELLECT",
          "Text 562 2825 : "},
         {"MoveTo 1638 464", "LineTo 1678 464"},
         "Origin 120 517"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cx) + " x " + std::to_string(c.cy));
        const RecordingCanvas canvas = Draw(DefaultPage(c.cx, c.cy));
        // The complete list is compared, so a text that is missing, added, moved or printed in
        // another order fails here.
        EXPECT_EQ(canvas.Only("Text "), c.texts);
        // The body sample sits between its word and the next.
        EXPECT_EQ(Slice(canvas.calls, "Text " + c.texts[1].substr(5), 3),
                  (Calls{c.texts[1], "Progress 10", c.legendLine[0]}));
        // The sample line is 40 pixels long and stops 20 short of the next word: on the wide page
        // from 1772 to 1812, with "Feeling" at 1832. Its y of 464 lies 23 below the top of the
        // words at 441.
        EXPECT_EQ(Slice(canvas.calls, c.legendLine[1], 2), (Calls{c.legendLine[1], c.texts[2]}));
        EXPECT_EQ(canvas.Only("Origin "), Calls{c.origin});
    }
}

TEST(ChartPage, FontsAreMadeFromTheirRecordsAndReleasedOnce) {
    const RecordingCanvas canvas = Draw(DefaultPage(2550, 3300));
    // The numbers are height, width and italic flag. Widths are a share of the height with the
    // fraction cut off: 92 * 0.62 = 57.04 gives 57, and 46 * 0.6 = 27.6 gives 27.
    EXPECT_EQ(canvas.Only("Font "), (Calls{"Font 92 57 0 Times New Roman",
                                           "Font 46 27 1 Courier New", "Font 59 34 0 Arial"}));
    EXPECT_EQ(canvas.Only("ReleaseFonts"), Calls{"ReleaseFonts"});
    EXPECT_EQ(Slice(canvas.calls, "ReleaseFonts", 2), (Calls{"ReleaseFonts", "Progress 30"}));
}

TEST(ChartPage, ProgressValuesInTheirOrder) {
    // All three grid settings must report the same values, though 0 draws no grid and 1 runs with
    // the critical days switched off. A part of the page that is left out must therefore still
    // report its progress.
    for (int16_t showLine : {0, 1, 2}) {
        ChartPage page = DefaultPage(2550, 3300);
        page.layout.showLine = showLine;
        page.layout.showDanger = showLine != 1;
        // The order counts as well as the values: 38 is reported before 36, so whoever receives
        // them can't rely on a steady rise.
        EXPECT_EQ(Draw(page).ProgressValues(),
                  (std::vector<int>{5, 10, 12, 15, 20, 25, 30, 34, 38, 36, 45, 55, 65, 75, 80, 82}))
            << "ShowLine " << showLine;
    }
}

TEST(ChartPage, BoxTicksAndGrid) {
    // GDI leaves out a rectangle's right column and bottom row, so the frame's edges fall in rows
    // -1 and 1485, just outside the box's own 1485 rows. The second rectangle shares the top and
    // sides, and its bottom edge in row 741 is the zero line. The forecast-day line is in the last
    // column of the fifth day: 5 * 76 - 1 = 379.
    const Calls frame = {"Rectangle 0 -1 2280 1486", "Rectangle 0 -1 2280 742", "MoveTo 379 -1",
                         "LineTo 379 1486"};
    struct Case {
        int16_t showLine, lineStyle;
        std::vector<int> gridDays; // of the full-height lines, in order
        bool dotted;
    };
    std::vector<int> everyDay;
    for (int d = 1; d <= 29; ++d)
        everyDay.push_back(d);
    // Day 30 has no grid line because its column, 30 * 76 - 1 = 2279, is the right edge of the
    // frame. The second 5 stands for the forecast-day line that follows the grid.
    everyDay.push_back(5);
    // ShowLine 0 means no grid, 1 a line every fifth day, and other values, here 2 and -3, a line
    // every day. LineStyle 0 asks for dots, but without a grid the dotted pen is not even
    // selected, as the first case shows.
    const Case cases[] = {
        {0, 0, {}, false},
        {1, 0, {5, 10, 15, 20, 25, 5}, true},
        {1, 1, {5, 10, 15, 20, 25, 5}, false},
        {2, 0, everyDay, true},
        {-3, 1, everyDay, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ShowLine " + std::to_string(c.showLine) + ", LineStyle " +
                     std::to_string(c.lineStyle));
        ChartPage page = DefaultPage(2550, 3300);
        page.layout.showLine = c.showLine;
        page.layout.lineStyle = c.lineStyle;
        const RecordingCanvas canvas = Draw(page);
        EXPECT_EQ(Slice(canvas.calls, "Origin 134 517", 5),
                  (Calls{"Origin 134 517", frame[0], frame[1], frame[2], frame[3]}));

        // Ticks on the zero line: 8 pixels each way every fifth day, else 3.
        const Calls box = Slice(canvas.calls, frame[3], 200);
        // box[0] is the end of the forecast-day line, so the two calls of tick i are at 2 * i - 1
        // and 2 * i. Day 1 runs from 75 739 to 75 745, and day 5 from 379 734 to 379 750.
        for (int i = 1; i <= 29; ++i) {
            const int x = i * 76 - 1, tick = i % 5 == 0 ? 8 : 3;
            EXPECT_EQ(box[2 * i - 1],
                      "MoveTo " + std::to_string(x) + " " + std::to_string(742 - tick));
            EXPECT_EQ(box[2 * i], "LineTo " + std::to_string(x) + " " + std::to_string(742 + tick));
        }
        // Full-height lines: the grid, then the forecast-day line drawn solid once more.
        std::vector<int> grid;
        // A grid line is a MoveTo at y 0 directly followed by a LineTo at y 1485 in the same
        // column. That passes over the ticks, and also the first forecast-day line, which goes
        // from -1 to 1486. The column gives the day back: (379 + 1) / 76 = 5.
        for (size_t k = 0; k + 1 < canvas.calls.size(); ++k) {
            int x = 0, y = 0, x2 = 0, y2 = 0;
            if (std::sscanf(canvas.calls[k].c_str(), "MoveTo %d %d", &x, &y) == 2 &&
                std::sscanf(canvas.calls[k + 1].c_str(), "LineTo %d %d", &x2, &y2) == 2 && y == 0 &&
                y2 == 1485 && x2 == x)
                grid.push_back((x + 1) / 76);
        }
        EXPECT_EQ(grid, c.gridDays);
        // The dotted pen is selected once for the whole grid, not once per line.
        EXPECT_EQ(canvas.Only("Pen dotted").size(), c.dotted ? 1u : 0u);
    }
}

TEST(ChartPage, CurvesAndTheirMarks) {
    struct Case {
        int16_t ptLines, half;
    };
    for (const Case c : {Case{1, 3}, Case{2, 4}, Case{3, 5}}) {
        SCOPED_TRACE("PtLines " + std::to_string(c.ptLines));
        ChartPage page = DefaultPage(2550, 3300);
        page.layout.ptLines = c.ptLines;
        const RecordingCanvas canvas = Draw(page);
        // The run holds the pen call at 0, body at 1 to 229, a progress call at 230, feeling at
        // 231 to 459, another progress call at 460, intellect at 461 to 689 and RestorePen at 690.
        // The size is asserted before anything is indexed.
        const Calls curves =
            Slice(canvas.calls, "Pen solid " + std::to_string(c.ptLines), 3 * 229 + 5);
        ASSERT_EQ(curves.size(), 3u * 229 + 5);
        // 229 samples 10 pixels apart per curve, body, feeling, intellect.
        const Rhythm order[3] = {BODY, FEELING, INTELLECT};
        for (int r = 0; r < 3; ++r) {
            // Each curve takes 229 calls plus the one after it, hence the stride of 230.
            const size_t first = 1 + r * 230;
            // Steps of 57 samples test both ends of the curve and three points between: x 0, 570,
            // 1140, 1710 and 2280. The first sample moves the pen and the others draw, so two
            // curves are never joined.
            for (int i = 0; i <= 228; i += 57) {
                const int16_t y =
                    CurveY(order[r], static_cast<int16_t>(10 * i), page.phases[r], 76, 742);
                EXPECT_EQ(curves[first + i], (i == 0 ? "MoveTo " : "LineTo ") +
                                                 std::to_string(10 * i) + " " + std::to_string(y));
            }
        }
        EXPECT_EQ(curves[229 + 1], "Progress 45");
        EXPECT_EQ(curves[2 * 230], "Progress 55");
        EXPECT_EQ(curves[3 * 230 - 1 + 1], "RestorePen");

        const Calls ellipses = canvas.Only("Ellipse ");
        // There are 29 day marks, from day 1 to day 29 at index d - 1, and then the two circles of
        // the legend.
        ASSERT_EQ(ellipses.size(), 31u);
        for (int d : {1, 14, 29}) {
            const int y =
                CurveY(FEELING, static_cast<int16_t>(76 * d), page.phases[FEELING], 76, 742);
            // Marks are centred on the day's right boundary, 76 * d, and reach t pixels each way,
            // so a wider curve pen gets larger marks.
            const int x = 76 * d, t = c.half;
            EXPECT_EQ(ellipses[d - 1], "Ellipse " + std::to_string(x - t) + " " +
                                           std::to_string(y - t) + " " + std::to_string(x + t) +
                                           " " + std::to_string(y + t));
        }
        // Legend samples: feeling at 1897, intellect at 2210, both 53 pixels above the box.
        EXPECT_EQ(ellipses[29], "Ellipse 1905 -56 1911 -50");
        // The circles are centred 11 and 30 pixels into the sample: 1897 + 30 = 1927, and 3 pixels
        // each way gives 1924 to 1930. Legend marks keep this size for all three pen widths,
        // unlike those on the curves. The y of -53 is the legend line at 464 less the box top at
        // 517.
        EXPECT_EQ(ellipses[30], "Ellipse 1924 -56 1930 -50");
        // The day squares take indexes 2 to 30, one per day, so the legend's intellect sample
        // begins at 31. Its squares have the same offsets as the circles: 2210 + 11 = 2221 gives
        // 2218 to 2224.
        const Calls squares = Slice(canvas.calls, "Brush black", 36);
        ASSERT_EQ(squares.size(), 36u);
        const int y1 = CurveY(INTELLECT, 76, page.phases[INTELLECT], 76, 742);
        EXPECT_EQ(squares[2], "Rectangle " + std::to_string(76 - c.half) + " " +
                                  std::to_string(y1 - c.half) + " " + std::to_string(76 + c.half) +
                                  " " + std::to_string(y1 + c.half));
        EXPECT_EQ(squares[31], "MoveTo 2210 -53");
        EXPECT_EQ(squares[32], "LineTo 2250 -53");
        EXPECT_EQ(squares[33], "Rectangle 2218 -56 2224 -50");
        EXPECT_EQ(squares[34], "Rectangle 2237 -56 2243 -50");
        EXPECT_EQ(squares[35], "Progress 80");
    }
}

TEST(ChartPage, TheCriticalDaysOnlyWhenOnAndWhenThereIsRoom) {
    struct Case {
        const char* what;
        int16_t showDanger;
        int16_t pageHeight; // fonts and box stay those of 3300
        bool printed;
    };
    // The block is printed only if it ends above the bottom edge: an end at 2897 is refused on a
    // page 2897 high and accepted on one of 2898.
    const Case cases[] = {
        {"on, with room", 1, 3300, true},
        {"off", 0, 3300, false},
        {"on, the block reaching the bottom", 1, 2897, false},
        {"on, one pixel more", 1, 2898, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChartPage page = DefaultPage(2550, 3300);
        page.layout.showDanger = c.showDanger;
        // The height is changed after DefaultPage has derived the fonts and the box from 3300, so
        // the block stays where it is and only the limit moves.
        page.ptCY = c.pageHeight;
        page.layout.titlePos = 0; // the block then ends at 2402 + 495
        const RecordingCanvas canvas = Draw(page);
        const Calls texts = canvas.Only("Text ");
        const bool printed = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
            return t.find("- Dangerous Days") != std::string::npos;
        });
        EXPECT_EQ(printed, c.printed);
        // The block accounts for seven texts: its heading, three rhythm names and three lists.
        EXPECT_EQ(texts.size(), c.printed ? 20u : 13u);
    }
}

TEST(ChartPage, AZeroDateGapDivisorReadsAsOne) {
    ChartPage page = DefaultPage(2550, 3300);
    // The stored value divides the 46 pixel gap between box and date labels. The default page has
    // its labels at 2026, which is 517 + 1485 + 46 / 2 + 1; a zero must not reach the division,
    // and taken as 1 it adds the full 46.
    page.layout.infoTextPos2 = 0;
    const Calls texts = Draw(page).Only("Text ");
    // 517 + 1485 + 46 / 1 + 1
    EXPECT_EQ(texts[4], "Text 351 2049 2026. 12. 26");
}

} // namespace
} // namespace printtest
