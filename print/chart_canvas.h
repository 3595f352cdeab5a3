// What the chart page draws with: the few GDI operations of the page, and the progress
// report. The printer's device context implements it (gdi_canvas.h); tests record it.
#pragma once

#include <cstdint>
#include <string>

#include "gdi.h"

class ChartCanvas {
  public:
    virtual ~ChartCanvas() = default;

    // Makes a font from its record and selects it; ReleaseFonts selects the font from
    // before the first one back and deletes every font made.
    virtual void UseFont(const LOGFONT& font) = 0;
    virtual void ReleaseFonts() = 0;
    // The selected font's tmHeight, and a text's extent in it.
    virtual int16_t LineHeight() = 0;
    virtual SIZE TextSize(const std::string& text) = 0;
    virtual void Text(int16_t x, int16_t y, const std::string& text) = 0;

    virtual void Origin(int16_t x, int16_t y) = 0;
    virtual void MoveTo(int16_t x, int16_t y) = 0;
    virtual void LineTo(int16_t x, int16_t y) = 0;
    virtual void Rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom) = 0;
    virtual void Ellipse(int16_t left, int16_t top, int16_t right, int16_t bottom) = 0;

    // A dotted 1-pixel pen, or a solid one of the width, both black, until RestorePen
    // selects the previous pen back and deletes it.
    virtual void UseDottedPen() = 0;
    virtual void UseCurvePen(int16_t width) = 0;
    virtual void RestorePen() = 0;
    // The stock black brush, for good.
    virtual void UseBlackBrush() = 0;

    virtual void Progress(int16_t percent) = 0;
};
