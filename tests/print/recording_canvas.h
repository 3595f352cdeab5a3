// A chart canvas that writes down what it is asked, with text measured as the font record
// says: lfWidth per character, lfHeight per line.
#pragma once

#include <string>
#include <vector>

#include "print/chart_canvas.h"
#include "print/chart_page.h"

namespace printtest {

class RecordingCanvas : public ChartCanvas {
  public:
    std::vector<std::string> calls;

    void UseFont(const LOGFONT& font) override;
    void ReleaseFonts() override;
    int16_t LineHeight() override { return font_.lfHeight; }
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

    // The calls that start with prefix, in order.
    std::vector<std::string> Only(const std::string& prefix) const;
    std::vector<int> ProgressValues() const;

  private:
    LOGFONT font_{};
};

// The page of the default layout on a printable area of cx x cy, with all faces listed.
ChartPage DefaultPage(int16_t cx, int16_t cy);

} // namespace printtest
