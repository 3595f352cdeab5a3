#include "tests/print/chart_checks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace printtest {

using w16::printer::RenderedPage;

ChartPlan PlanOn(HDC printer, const ChartPage& page) {
    ChartPlan plan{RecordingCanvas(printer), {}};
    PrintChart(plan.calls, page);
    RecordingCanvas texts(printer);
    PrintChartTexts(texts, page, plan.legend);
    return plan;
}

namespace {

struct PlacedText {
    int x, y;
    std::string text;
    SIZE size;
};

std::vector<PlacedText> TextsOf(const RecordingCanvas& plan) {
    std::vector<PlacedText> texts;
    for (const std::string& call : plan.Only("Text ")) {
        int x = 0, y = 0, used = 0;
        std::sscanf(call.c_str(), "Text %d %d %n", &x, &y, &used);
        texts.push_back({x, y, call.substr(used), plan.textSizes[texts.size()]});
    }
    return texts;
}

// The rendered page, and how far from its place a line may have moved on the way.
struct Sheet {
    const RenderedPage& page;
    int slack;

    // Dark within reach (and the slack) of (x, y).
    bool DarkNear(int x, int y, int reach = 1) const {
        const int r = reach + slack;
        return page.darkCount(x - r, y - r, x + r + 1, y + r + 1) > 0;
    }
    // Share of the rows of a column, or the columns of a row, that are dark there.
    double ColumnShare(int x, int top, int bottom) const {
        int dark = 0;
        for (int y = top; y < bottom; ++y)
            dark += page.darkCount(x - slack, y, x + slack + 1, y + 1) > 0;
        return static_cast<double>(dark) / (bottom - top);
    }
    double RowShare(int y, int left, int right) const {
        int dark = 0;
        for (int x = left; x < right; ++x)
            dark += page.darkCount(x, y - slack, x + 1, y + slack + 1) > 0;
        return static_cast<double>(dark) / (right - left);
    }
    // A filled square of half side t at (x, y): all dark but its rim.
    bool Filled(int x, int y, int t) const {
        const int inner = t - 1 - slack;
        return page.darkCount(x - inner, y - inner, x + inner, y + inner) == 4 * inner * inner;
    }
};

void ExpectTexts(const Sheet& paper, const std::vector<PlacedText>& texts, POINT offset) {
    for (const PlacedText& t : texts) {
        SCOPED_TRACE("\"" + t.text + "\" at " + std::to_string(t.x) + ", " + std::to_string(t.y));
        const int left = offset.x + t.x, top = offset.y + t.y;
        int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
        const int m = 3 + paper.slack;
        ASSERT_TRUE(paper.page.inkBox(left - m, top - m, left + t.size.cx + 5 + m,
                                      top + t.size.cy + m, inkLeft, inkTop, inkRight, inkBottom));
        EXPECT_LE(inkLeft, left + t.size.cx / 3);
        EXPECT_GE(inkTop, top - m);
        EXPECT_LE(inkBottom, top + t.size.cy + m);
        // Letters reach over most of the line: it is the text, not a stray line.
        if (t.text.find_first_not_of(" :") != std::string::npos) {
            EXPECT_GT(inkBottom - inkTop, t.size.cy / 3);
        }
    }
}

// Whether day line j runs through the whole box.
bool Lined(const ChartLayout& layout, int j) {
    if (j == 5) return true;
    return layout.showLine == 1 ? j % 5 == 0 : layout.showLine != 0;
}

void ExpectBox(const Sheet& paper, const ChartPage& page, POINT origin) {
    const BoxGeometry& box = page.box;
    const int day = box.dayWidth(), half = box.halfHeight();
    const int left = origin.x, top = origin.y, right = left + box.pboxHorz - 1;
    const int bottom = top + box.pboxVert;
    EXPECT_GT(paper.ColumnShare(left, top, bottom), 0.97) << "left edge";
    EXPECT_GT(paper.ColumnShare(right, top, bottom), 0.97) << "right edge";
    EXPECT_GT(paper.RowShare(top - 1, left, right), 0.97) << "top edge";
    EXPECT_GT(paper.RowShare(bottom, left, right), 0.97) << "bottom edge";
    EXPECT_GT(paper.RowShare(top + half - 1, left, right), 0.97) << "zero line";
    EXPECT_GT(paper.ColumnShare(left + 5 * day - 1, top, bottom), 0.97) << "forecast day";
    // Day ticks across the zero line, longer every fifth day, where no feeling mark (an
    // open circle, white inside) covers them.
    const int16_t markHalf = MarkHalfSize(page.layout.ptLines);
    for (int i = 1; i <= 29; ++i) {
        const int tick = i % 5 == 0 ? 8 : 3;
        const int feeling = CurveY(FEELING, static_cast<int16_t>(i * day), page.phases[FEELING],
                                   static_cast<int16_t>(day), static_cast<int16_t>(half));
        if (std::abs(feeling - half) <= markHalf + tick + 1) continue;
        SCOPED_TRACE("tick " + std::to_string(i));
        const int x = left + i * day - 1;
        EXPECT_TRUE(paper.DarkNear(x, top + half - tick, 0));
        EXPECT_TRUE(paper.DarkNear(x, top + half + tick - 1, 0));
    }

    // The grid: solid or dotted lines on the chosen days, nothing on the others.
    for (int j = 1; j <= 29; ++j) {
        if (j == 5) continue; // the forecast day, always solid
        SCOPED_TRACE("day line " + std::to_string(j));
        const int x = left + j * day - 1;
        const double upper = paper.ColumnShare(x, top + 20, top + half - 20);
        const double lower = paper.ColumnShare(x, top + half + 20, bottom - 20);
        const double share = std::min(upper, lower);
        if (!Lined(page.layout, j)) {
            EXPECT_LT(share, 0.1);
        } else if (page.layout.lineStyle == 0) {
            EXPECT_TRUE(share > 0.2 && share < 0.8) << "dotted, dark share " << share;
        } else {
            EXPECT_GT(share, 0.97);
        }
    }
}

void ExpectCurves(const Sheet& paper, const ChartPage& page, POINT origin) {
    const BoxGeometry& box = page.box;
    const int16_t day = box.dayWidth(), half = box.halfHeight();
    const Rhythm rhythms[3] = {BODY, FEELING, INTELLECT};
    const int reach = page.layout.ptLines + 1;
    for (Rhythm rhythm : rhythms)
        for (int x = 5; x < box.pboxHorz; x += 50) {
            const int y = CurveY(rhythm, static_cast<int16_t>(x), page.phases[rhythm], day, half);
            EXPECT_TRUE(paper.DarkNear(origin.x + x, origin.y + y, reach))
                << "rhythm " << rhythm << " at " << x << ", " << y;
        }
    const int t = MarkHalfSize(page.layout.ptLines);
    for (int d = 1; d <= 29; ++d) {
        SCOPED_TRACE("day " + std::to_string(d));
        const int x = origin.x + d * day;
        // Feeling: an open circle; its rim above and below the curve.
        const int yf = origin.y + CurveY(FEELING, static_cast<int16_t>(d * day),
                                         page.phases[FEELING], day, half);
        EXPECT_TRUE(paper.DarkNear(x, yf - t));
        EXPECT_TRUE(paper.DarkNear(x, yf + t - 1));
        // Intellect: a filled square.
        const int yi = origin.y + CurveY(INTELLECT, static_cast<int16_t>(d * day),
                                         page.phases[INTELLECT], day, half);
        EXPECT_TRUE(paper.Filled(x, yi, t));
    }
}

// The body's plain line ending 20 pixels before "Feeling", the feeling line with two open
// circles, the intellect line with two filled squares.
void ExpectLegend(const Sheet& paper, const LegendPlace& legend, const PlacedText& feeling,
                  POINT offset, POINT origin) {
    const int bodyEnd = offset.x + feeling.x - 20;
    EXPECT_GT(paper.RowShare(offset.y + legend.phalfpos, bodyEnd - 38, bodyEnd - 2), 0.97)
        << "body sample";
    const int y = origin.y + legend.pxxxY;
    EXPECT_EQ(legend.pxxxY, legend.phalfpos - (origin.y - offset.y));
    for (int sampleX : {legend.pxxxX, legend.pipos}) {
        const int x = origin.x + sampleX;
        // Open circles hide the line inside them.
        for (const auto& [from, to] : {std::pair{1, 7}, {15, 26}, {34, 39}})
            EXPECT_GT(paper.RowShare(y, x + from, x + to), 0.97) << "sample at " << sampleX;
        for (int centre : {x + 11, x + 30}) {
            if (sampleX == legend.pxxxX) {
                EXPECT_TRUE(paper.DarkNear(centre, y - 3)) << "circle at " << centre;
            } else {
                EXPECT_TRUE(paper.Filled(centre, y, 3)) << "square at " << centre;
            }
        }
    }
}

} // namespace

void ExpectPrintedChart(const RenderedPage& rendered, const ChartPage& page, const ChartPlan& chart,
                        POINT offset, int slack) {
    const Sheet paper{rendered, slack};
    const RecordingCanvas& plan = chart.calls;
    const std::vector<PlacedText> texts = TextsOf(plan);
    ASSERT_FALSE(texts.empty());
    ExpectTexts(paper, texts, offset);

    int boxLeft = 0, boxTop = 0;
    ASSERT_EQ(plan.Only("Origin ").size(), 1u);
    std::sscanf(plan.Only("Origin ")[0].c_str(), "Origin %d %d", &boxLeft, &boxTop);
    const POINT origin{static_cast<int16_t>(offset.x + boxLeft),
                       static_cast<int16_t>(offset.y + boxTop)};
    ExpectBox(paper, page, origin);
    ExpectCurves(paper, page, origin);

    ExpectLegend(paper, chart.legend, texts[2], offset, origin);

    int lastText = 0;
    for (const PlacedText& t : texts)
        lastText = std::max(lastText, offset.y + t.y + t.size.cy);
    EXPECT_EQ(rendered.darkCount(0, lastText + 4 + slack, rendered.width(), rendered.height()), 0)
        << "ink below the last line";
}

} // namespace printtest
