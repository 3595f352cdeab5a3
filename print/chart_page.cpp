/*
 * Draws the biorhythm page from top to bottom, each pass handing its measurements to the next. The
 * text pass works in page coordinates, derives each height from the one above it and returns the
 * box's top edge; PrintChart then moves the origin there, so the box and curve passes count from
 * the box's corner. LegendPlace carries the spots of the two samples drawn later, already
 * converted to box coordinates. Text measurements depend on the selected font, and shapes on the
 * selected pen and brush, so the order of calls decides the result.
 */
#include "print/chart_page.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "calendar/totaldays.h"

namespace {

constexpr const char* LEGEND_WORDS[3] = {"Body", "Feeling", "Intellect"};

// snprintf cuts a text at 63 characters; the longest here, the forecast range, takes 32 with
// four-digit years. The conversions in format have to match the values in number and type.
std::string Format(const char* format, auto... values) {
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string DateText(const char* format, YMD date) {
    return Format(format, date.year, date.month, date.day);
}

int16_t Width(ChartCanvas& canvas, const std::string& text) {
    return canvas.TextSize(text).cx;
}

void SelectChartFont(ChartCanvas& canvas, const ChartPage& page, ChartFont font) {
    canvas.UseFont(
        ChartFontRecord(font, page.fonts.size[font], page.layout.fontSize[font], page.faces[font]));
}

// The centre of a text at the day line k, as the dates under the box sit.
int16_t UnderDayLine(ChartCanvas& canvas, const ChartPage& page, int k, const std::string& text) {
    // The day line lies at k * dayWidth - 1 inside the box. With dayWidth 40, k 5, pleftX 100 and
    // a text 60 wide this gives 200 + 100 - 30 - 1 = 269, so the text's middle falls on the line
    // at 299.
    return static_cast<int16_t>(page.box.dayWidth() * k + page.box.pleftX -
                                Width(canvas, text) / 2 - 1);
}

// The legend line, right-aligned to the box: word, 10 pixels, a 40-pixel sample, 20 pixels.
// Returns the legend line's y; the samples' places go to legend.
int16_t PrintLegend(ChartCanvas& canvas, const ChartPage& page, int y1, LegendPlace& legend) {
    const int16_t lineHeight = canvas.LineHeight();
    const int left = page.box.pleftX;
    const int body = Width(canvas, LEGEND_WORDS[0]);
    const int feeling = Width(canvas, LEGEND_WORDS[1]);
    const int intellect = Width(canvas, LEGEND_WORDS[2]);
    // 220 is three times the 70 pixels that follow a word, plus 10. The last sample ends 50 pixels
    // after its word, so the legend stops 30 pixels inside the box's right edge.
    int x = page.box.pboxHorz + left - (body + feeling + intellect + 220);
    legend.phalfpos = static_cast<int16_t>((lineHeight + 1) / 2 + y1);
    canvas.Text(static_cast<int16_t>(x), static_cast<int16_t>(y1), LEGEND_WORDS[0]);
    canvas.Progress(10);
    x += body + 70;
    canvas.MoveTo(static_cast<int16_t>(x - 60), legend.phalfpos);
    canvas.LineTo(static_cast<int16_t>(x - 20), legend.phalfpos);
    legend.pxxxY = legend.phalfpos;
    canvas.Text(static_cast<int16_t>(x), static_cast<int16_t>(y1), LEGEND_WORDS[1]);
    x += feeling + 70;
    // Subtracting left makes the place box-relative for the curve pass, which draws this sample
    // with its marks; the Body sample has none and is finished here.
    legend.pxxxX = static_cast<int16_t>(x - left - 60);
    canvas.Text(static_cast<int16_t>(x), static_cast<int16_t>(y1), LEGEND_WORDS[2]);
    legend.pipos = static_cast<int16_t>(x + intellect - left + 10);
    canvas.Progress(12);
    // The small font's line height, from which the caller places the box and the dates.
    return lineHeight;
}

// "- Dangerous Days" and the three lists, when the switch is on and the block fits.
void PrintDangerDays(ChartCanvas& canvas, const ChartPage& page, int y) {
    const int16_t lineHeight = canvas.LineHeight();
    const ChartLayout& layout = page.layout;
    const int gaps[3] = {static_cast<int>(lineHeight * layout.textGap[2]),
                         static_cast<int>(lineHeight * layout.textGap[3]),
                         static_cast<int>(lineHeight * layout.textGap[4])};
    const char* const names[3] = {"BODY", "FEELING", "INTELLECT"};
    const char* const lists[3] = {page.danger.DangerBody, page.danger.DangerFeeling,
                                  page.danger.DangerIntellect};
    // Each gap runs from the top of one line to the next, and the text heights are added to that.
    // The block is printed whole or left out: 20-pixel lines and 30-pixel gaps need 20 + 90 + 1 +
    // 60 = 171, so on a 1000-pixel page y may be at most 828.
    int needed = canvas.TextSize("- Dangerous Days").cy + gaps[0] + gaps[1] + gaps[2] + 1;
    for (const char* name : names)
        needed += canvas.TextSize(name).cy;
    if (layout.showDanger == 0 || y + needed >= page.ptCY) return;

    const int16_t left = page.box.pleftX;
    canvas.Text(left, static_cast<int16_t>(y), "- Dangerous Days");
    const auto namesX = static_cast<int16_t>(left + Width(canvas, "- "));
    const auto listsX = static_cast<int16_t>(namesX + Width(canvas, "INTELLECT  "));
    for (int r = 0; r < 3; ++r) {
        y += gaps[r];
        canvas.Text(namesX, static_cast<int16_t>(y), names[r]);
        canvas.Text(listsX, static_cast<int16_t>(y), lists[r]);
    }
}

// Frame, zero line, forecast-day line, day ticks and the grid, in box coordinates.
void PrintChartBox(ChartCanvas& canvas, const ChartPage& page) {
    const int16_t width = page.box.pboxHorz;
    const int16_t height = page.box.pboxVert;
    const int16_t day = page.box.dayWidth();
    const int16_t half = page.box.halfHeight();
    const auto forecastX = static_cast<int16_t>(5 * day - 1);

    canvas.Rectangle(0, -1, width, static_cast<int16_t>(height + 1));
    // GDI leaves out a rectangle's bottom row, so the lower edge falls at half - 1 and serves as
    // the zero line. Both rectangles are filled with the current brush, so the lines and ticks
    // have to follow them.
    canvas.Rectangle(0, -1, width, half);
    canvas.MoveTo(forecastX, -1);
    canvas.LineTo(forecastX, static_cast<int16_t>(height + 1));
    for (int i = 1; i <= 29; ++i) {
        const auto x = static_cast<int16_t>(i * day - 1);
        const int16_t tick = i % 5 == 0 ? 8 : 3;
        canvas.MoveTo(x, static_cast<int16_t>(half - tick));
        canvas.LineTo(x, static_cast<int16_t>(half + tick));
    }
    canvas.Progress(34);

    if (page.layout.showLine != 0) {
        const bool dotted = page.layout.lineStyle == 0;
        if (dotted) canvas.UseDottedPen();
        const int step = page.layout.showLine == 1 ? 5 : 1;
        for (int j = step; j <= 29; j += step) {
            const auto x = static_cast<int16_t>(j * day - 1);
            canvas.MoveTo(x, 0);
            canvas.LineTo(x, height);
        }
        // The previous pen comes back before the forecast-day line is drawn again, over the grid
        // line that either step puts at day 5.
        if (dotted) canvas.RestorePen();
        canvas.MoveTo(forecastX, 0);
        canvas.LineTo(forecastX, height);
    }
    canvas.Progress(38);
}

void PrintCurve(ChartCanvas& canvas, const ChartPage& page, Rhythm rhythm, int16_t step) {
    const int16_t day = page.box.dayWidth();
    const int16_t half = page.box.halfHeight();
    // x is an int so that adding step cannot overflow near the int16_t limit; step has to be
    // positive or the loop never ends.
    for (int x = 0; x <= page.box.pboxHorz; x += step) {
        const int16_t y = CurveY(rhythm, static_cast<int16_t>(x), page.phases[rhythm], day, half);
        if (x == 0)
            canvas.MoveTo(0, y);
        else
            canvas.LineTo(static_cast<int16_t>(x), y);
    }
}

enum class MarkShape { Circle, Square };

void PrintMark(ChartCanvas& canvas, MarkShape shape, int x, int y, int half) {
    const auto left = static_cast<int16_t>(x - half), top = static_cast<int16_t>(y - half);
    const auto right = static_cast<int16_t>(x + half), bottom = static_cast<int16_t>(y + half);
    if (shape == MarkShape::Circle)
        canvas.Ellipse(left, top, right, bottom);
    else
        canvas.Rectangle(left, top, right, bottom);
}

// One mark per day line on the curve, then the legend sample: a 40-pixel line with two
// small marks on it.
void PrintMarks(ChartCanvas& canvas, const ChartPage& page, Rhythm rhythm, MarkShape shape,
                int16_t sampleX, int16_t sampleY) {
    const int16_t day = page.box.dayWidth();
    const int16_t half = MarkHalfSize(page.layout.ptLines);
    for (int d = 1; d <= 29; ++d) {
        // The phase and CurveY are those of the curve, so the mark's centre lies on it. Its size
        // follows ptLines, while the legend marks below keep a half size of 3.
        const auto x = static_cast<int16_t>(d * day);
        PrintMark(canvas, shape, x,
                  CurveY(rhythm, x, page.phases[rhythm], day, page.box.halfHeight()), half);
    }
    canvas.MoveTo(sampleX, sampleY);
    canvas.LineTo(static_cast<int16_t>(sampleX + 40), sampleY);
    PrintMark(canvas, shape, sampleX + 11, sampleY, 3);
    PrintMark(canvas, shape, sampleX + 30, sampleY, 3);
}

} // namespace

int16_t PrintChartTexts(ChartCanvas& canvas, const ChartPage& page, LegendPlace& legend) {
    const ChartLayout& layout = page.layout;
    const int boxWidth = page.box.pboxHorz;
    const int16_t left = page.box.pleftX;
    const TotalDays calendar;

    SelectChartFont(canvas, page, TITLE_FONT);
    const int titleHeight = canvas.LineHeight();
    // titlePos is a percentage of the page height: 3300 and 5 give 16500 / 100 = 165.
    const int y0 = static_cast<int32_t>(page.ptCY) * layout.titlePos / 100;
    canvas.Text(static_cast<int16_t>(boxWidth / 2 + left - Width(canvas, "Biorhythm") / 2),
                static_cast<int16_t>(y0), "Biorhythm");
    canvas.Progress(5);
    const int y1 = y0 + titleHeight * layout.infoTextPos1;

    SelectChartFont(canvas, page, SMALL_FONT);
    const int smallHeight = PrintLegend(canvas, page, y1, legend);
    const int y2 = y1 + static_cast<int>(smallHeight * layout.bioBoxPos) + smallHeight;
    // Turns the legend's middle from page to box coordinates, negative above the box. With a line
    // height of 30 and bioBoxPos 1, y2 is y1 + 60 and the middle y1 + 15, giving -45.
    legend.pxxxY = static_cast<int16_t>(legend.pxxxY - y2);

    const std::string forecast = DateText("%04d. %02d. %02d", page.predictionDay);
    const auto y3 = static_cast<int16_t>(y2 + page.box.pboxVert +
                                         smallHeight / DateGapDivisor(layout.infoTextPos2) + 1);
    canvas.Text(UnderDayLine(canvas, page, 5, forecast), y3, forecast);
    canvas.Progress(15);
    for (int k = 10; k <= 25; k += 5) {
        const YMD date = calendar.getDay(page.predictionDay, static_cast<int16_t>(k - 5));
        const std::string number = Format("%02d", date.day);
        canvas.Text(UnderDayLine(canvas, page, k, number), y3, number);
    }
    int y4 = y3 + smallHeight;
    canvas.Progress(20);

    SelectChartFont(canvas, page, NORMAL_FONT);
    const int normalHeight = canvas.LineHeight();
    y4 += normalHeight * layout.textPosition;
    const auto valuesX = static_cast<int16_t>(
        left + std::max(Width(canvas, "- Your Birthday"), Width(canvas, "- Forecast Days")));
    canvas.Text(left, static_cast<int16_t>(y4), "- Your Birthday");
    canvas.Text(valuesX, static_cast<int16_t>(y4), DateText(" : %04d. %02d. %02d", page.birthDay));
    canvas.Progress(25);
    const int y5 = y4 + static_cast<int>(normalHeight * layout.textGap[0]);
    const YMD lastDay = calendar.getDay(page.predictionDay, 25);
    canvas.Text(left, static_cast<int16_t>(y5), "- Forecast Days");
    canvas.Text(valuesX, static_cast<int16_t>(y5),
                Format(" : %04d. %02d. %02d  -  %04d. %02d. %02d", page.predictionDay.year,
                       page.predictionDay.month, page.predictionDay.day, lastDay.year,
                       lastDay.month, lastDay.day));
    PrintDangerDays(canvas, page, y5 + static_cast<int>(normalHeight * layout.textGap[1]));

    canvas.ReleaseFonts();
    canvas.Progress(30);
    return static_cast<int16_t>(y2);
}

void PrintChartCurves(ChartCanvas& canvas, const ChartPage& page, const LegendPlace& legend) {
    const int16_t step = SampleStep(page.box.pboxHorz);
    canvas.Progress(36);
    canvas.UseCurvePen(page.layout.ptLines);
    PrintCurve(canvas, page, BODY, step);
    canvas.Progress(45);
    PrintCurve(canvas, page, FEELING, step);
    canvas.Progress(55);
    PrintCurve(canvas, page, INTELLECT, step);
    // The curve pen is for the curves alone; marks and legend samples are drawn with the pen
    // restored here.
    canvas.RestorePen();
    canvas.Progress(65);

    PrintMarks(canvas, page, FEELING, MarkShape::Circle, legend.pxxxX, legend.pxxxY);
    // This brush stays selected, so the Feeling circles have to be drawn before it; the Intellect
    // squares come out filled black.
    canvas.UseBlackBrush();
    canvas.Progress(75);
    PrintMarks(canvas, page, INTELLECT, MarkShape::Square, legend.pipos, legend.pxxxY);
    canvas.Progress(80);
}

void PrintChart(ChartCanvas& canvas, const ChartPage& page) {
    LegendPlace legend{};
    const int16_t top = PrintChartTexts(canvas, page, legend);
    canvas.Origin(page.box.pleftX, top);
    PrintChartBox(canvas, page);
    PrintChartCurves(canvas, page, legend);
    canvas.Progress(82);
}
