/*
 * Holds the page values in globals and refreshes them through wrappers that pass the current
 * settings to same-named overloads. GETFONTNAME has to fill FontList before GETTEXTHEIGHT checks
 * the faces against it, and GETPRTVALUE and SETDANGERDAY have to run again after their inputs
 * change. PRINTBIOMAIN refreshes just the font heights, then gathers the globals into a ChartPage
 * and draws it.
 */
#include "print/chart_state.h"

#include <cstdio>

#include "state/curve_data.h"
#include "print/gdi_canvas.h"
#include "print/print_job.h"
#include "settings/printer_layout.h"
#include "state/globals.h"

double Pspace;
int16_t PboxHorz, PboxVert;
int16_t PleftX;
int16_t FontBioSize, FontSmallSize, FontNormalSize;
FaceList FontList;
DangerTexts DangerDays;

namespace {

// Fields are filled by position, so this order has to match ChartLayout; two swapped settings of
// one type would still compile.
ChartLayout CurrentChartLayout() {
    return ChartLayout{PcWidth,
                       PcHeight,
                       PtLines,
                       ShowDanger,
                       ShowLine,
                       LineStyle,
                       {FontHeight1, FontHeight2, FontHeight3},
                       {FontSize1, FontSize2, FontSize3},
                       TitlePos,
                       InfoTextPos1,
                       InfoTextPos2,
                       BioBoxPos,
                       TextPosition,
                       {TextGap1, TextGap2, TextGap3, TextGap4, TextGap5}};
}

} // namespace

void GETPRTVALUE() {
    const BoxGeometry box = GETPRTVALUE(PtCX, PtCY, PcWidth, PcHeight);
    Pspace = box.pspace;
    PboxHorz = box.pboxHorz;
    PboxVert = box.pboxVert;
    PleftX = box.pleftX;
}

int16_t ENUMFUNC(const LOGFONT* font, const TEXTMETRIC*, int16_t, LPSTR) {
    if (FontList.count >= FACE_LIST_SLOTS) return 0;
    std::snprintf(FontList.names[FontList.count], FACE_NAME_SIZE, "%.*s", FACE_NAME_SIZE - 1,
                  font->lfFaceName);
    // The new count is nonzero, which keeps EnumFonts going; the 0 above ends it once the list is
    // full.
    return ++FontList.count;
}

void GETFONTNAME(HWND window) {
    FontList.count = 0;
    HDC dc = GetDC(window);
    EnumFonts(dc, nullptr, ENUMFUNC, nullptr);
    ReleaseDC(window, dc);
}

int16_t GETFONTNUMBER(const char* face) {
    return GETFONTNUMBER(FontList, face);
}

int16_t GETTEXTHEIGHT(HWND) {
    const FontHeights heights = GETTEXTHEIGHT(FontList, TextBio, TextSmall, TextNormal,
                                              {FontHeight1, FontHeight2, FontHeight3}, PtCY);
    FontBioSize = heights.size[TITLE_FONT];
    FontSmallSize = heights.size[SMALL_FONT];
    FontNormalSize = heights.size[NORMAL_FONT];
    return 1;
}

void SETDANGERDAY() {
    DangerDays = SETDANGERDAY(Data, PredictionDay);
}

ChartPage CurrentChartPage() {
    return ChartPage{PtCY,
                     CurrentChartLayout(),
                     {TextBio, TextSmall, TextNormal},
                     {Pspace, PboxHorz, PboxVert, PleftX},
                     {{FontBioSize, FontSmallSize, FontNormalSize}},
                     BirthDay,
                     PredictionDay,
                     {iBody, iFeeling, iIntellect},
                     DangerDays};
}

void PRINTBIOMAIN(HDC printer, HWND progressBox) {
    // Runs before CurrentChartPage, since it sets the heights and may replace a face name that the
    // page takes.
    GETTEXTHEIGHT(progressBox);
    GdiChartCanvas canvas(printer, progressBox);
    PrintChart(canvas, CurrentChartPage());
}

// With FontList empty every face counts as missing, so GETFONTNAME has to run before the next
// GETTEXTHEIGHT.
void ResetChartState() {
    Pspace = 0;
    PboxHorz = PboxVert = PleftX = 0;
    FontBioSize = FontSmallSize = FontNormalSize = 0;
    FontList = {};
    DangerDays = {};
}
