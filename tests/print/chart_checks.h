// What a printed chart must show, looked for on the page as pdftoppm renders it: every text
// where the page put it, the box with its zero line, forecast-day line and grid, the three
// curves with their marks, and nothing below the last line.
#pragma once

#include "print/chart_page.h"
#include "tests/gdi/printer/rendered_page.h"
#include "tests/print/recording_canvas.h"

namespace printtest {

// The calls the page makes, with text measured on the printer's own device context, and
// where its legend went.
struct ChartPlan {
    RecordingCanvas calls;
    LegendPlace legend;
};
ChartPlan PlanOn(HDC printer, const ChartPage& page);

// offset: the printable area's top left corner on the rendered sheet; slack: how many pixels
// a line may have moved on the way (a print system's filters may scale the page a little).
void ExpectPrintedChart(const w16::printer::RenderedPage& paper, const ChartPage& page,
                        const ChartPlan& plan, POINT offset, int slack = 0);

} // namespace printtest
