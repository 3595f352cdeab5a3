// The chart canvas on a device context, with the progress sent to the progress box.
//
// Implements: GdiChartCanvas.
#pragma once

#include <vector>

#include "print/chart_canvas.h"
#include "user.h"

class GdiChartCanvas : public ChartCanvas {
  public:
    // Progress goes to progressBox as WM_USER with the percentage; 0: nowhere.
    GdiChartCanvas(HDC dc, HWND progressBox) : dc_(dc), progressBox_(progressBox) {}
    ~GdiChartCanvas() override;

    void UseFont(const LOGFONT& font) override;
    void ReleaseFonts() override;
    int16_t LineHeight() override;
    SIZE TextSize(const std::string& text) override;
    void Text(int16_t x, int16_t y, const std::string& text) override;
    void Origin(int16_t x, int16_t y) override;
    void MoveTo(int16_t x, int16_t y) override;
    void LineTo(int16_t x, int16_t y) override;
    void Rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom) override;
    void Ellipse(int16_t left, int16_t top, int16_t right, int16_t bottom) override;
    void UseDottedPen() override;
    void UseCurvePen(int16_t width) override;
    void RestorePen() override;
    void UseBlackBrush() override;
    void Progress(int16_t percent) override;

  private:
    void UsePen(HPEN pen);

    HDC dc_;
    HWND progressBox_;
    std::vector<HFONT> fonts_;
    HGDIOBJ fontBefore_ = 0;
    HPEN pen_ = 0;
    HGDIOBJ penBefore_ = 0;
};
