/*
 * Draws a curve screen from samples that are already y positions. DrawBioScreen lays down the
 * baseline, ticks and marker, then DRAWINGBIOCURVE picks pens and rows by the slot's kind, and
 * DRAWSINCURVE joins the points. The kind and the marker's x come from the window's Ginfo entry,
 * so a repaint needs no state from the caller beyond the slot.
 */
#include "curves/curve_draw.h"

#include "curves/curve_window.h"
#include "gdi.h"
#include "state/globals.h"
#include "state/objects.h"
#include "state/registry.h"

namespace {

constexpr int TICKS = 30;
constexpr int16_t FIRST_TICK = 12;
constexpr int16_t TICK_HALF = 3;

void DrawRow(HDC dc, HPEN pen, const int16_t row[CURVE_COLUMNS]) {
    SelectObject(dc, pen);
    // Starting at x = -1 with a step of 13 puts sample k at 13 * k - 1, so sample 5 lands on 64.
    DRAWSINCURVE(dc, row, 0, CURVE_COLUMNS - 1, -1, DAY_WIDTH);
}

} // namespace

void DRAWSINCURVE(HDC dc, const int16_t row[CURVE_COLUMNS], int16_t first, int16_t last,
                  int16_t x, int16_t step) {
    MoveTo(dc, 0, row[0]);
    for (int16_t i = first; i <= last; ++i) {
        LineTo(dc, x, row[i]);
        x = static_cast<int16_t>(x + step);
    }
}

void DRAWINGBIOCURVE(HDC dc, int16_t slot, const int16_t samples[CURVE_ROWS][CURVE_COLUMNS]) {
    WORD kind = slot < 0 ? 0 : Ginfo[slot].kind;
    if (kind & KIND_BODY) DrawRow(dc, Bpen, samples[0]);
    if (kind & KIND_FEELING) DrawRow(dc, Fpen, samples[1]);
    if (kind & KIND_INTELLECT) DrawRow(dc, Ipen, samples[2]);
    // The partner's compared rhythm comes from PData whatever samples the caller passed.
    if (kind & KIND_PARTNER) DrawRow(dc, Ppen, PData[part.curve]);
}

void DrawBioScreen(HDC dc, const RECT& area, int16_t slot) {
    SelectObject(dc, syspen);
    int16_t baseline = static_cast<int16_t>(area.top + SCREEN_BASELINE);
    MoveTo(dc, area.left, baseline);
    LineTo(dc, area.right, baseline);
    for (int i = 0; i < TICKS; ++i) {
        // Tick i shares its x with sample i + 1: i = 4 gives 12 + 52 = 64.
        int16_t x = static_cast<int16_t>(FIRST_TICK + DAY_WIDTH * i);
        MoveTo(dc, x, static_cast<int16_t>(baseline - TICK_HALF));
        LineTo(dc, x, static_cast<int16_t>(baseline + TICK_HALF));
    }
    int16_t markX = slot < 0 ? MARK_FORECAST : Ginfo[slot].markX;
    MoveTo(dc, markX, area.top);
    LineTo(dc, markX, area.bottom);
    WORD kind = slot < 0 ? 0 : Ginfo[slot].kind;
    DRAWINGBIOCURVE(dc, slot, (kind & KIND_PARTNERDATA) ? PData : Data);
}
