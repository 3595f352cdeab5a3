// The printed chart page, drawn on a ChartCanvas in a fixed order with its progress values:
// the texts from the title down, the box with its grid, then the curves and their marks.
//
// Implements: ChartPage, the page PRINTBIOMAIN draws (PrintChart) with its passes PRINTTEXT
// (PrintChartTexts) and PRINTSINCURVE (PrintChartCurves) on given inputs, LegendPlace
// (Phalfpos, PxxxX, PxxxY, Pipos).
// Leaves out: the program-wide inputs and the printer, which the caller supplies.
#pragma once

#include <cstdint>

#include "calendar/ymd.h"
#include "print/chart_canvas.h"
#include "print/danger_days.h"
#include "print/layout.h"

struct ChartPage {
    int16_t ptCY;
    ChartLayout layout;
    const char* faces[3]; // TextBio, TextSmall, TextNormal
    BoxGeometry box;
    FontHeights fonts;
    YMD birthDay;
    YMD predictionDay;
    int16_t phases[3]; // iBody, iFeeling, iIntellect
    DangerTexts danger;
};

// Where the text pass put the legend, for the curve pass's legend samples.
struct LegendPlace {
    int16_t phalfpos; // page y of the legend's middle
    int16_t pxxxX;    // feeling sample, box-relative
    int16_t pxxxY;    // both samples' y, box-relative
    int16_t pipos;    // intellect sample, box-relative
};

// Every text of the page, progress 5 to 30; returns the page y of the box's top edge.
int16_t PrintChartTexts(ChartCanvas& canvas, const ChartPage& page, LegendPlace& legend);
// Curves, marks and legend samples in box coordinates, progress 36 to 80.
void PrintChartCurves(ChartCanvas& canvas, const ChartPage& page, const LegendPlace& legend);
// The whole page, progress 5 to 82.
void PrintChart(ChartCanvas& canvas, const ChartPage& page);
