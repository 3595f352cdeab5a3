// A chart canvas that writes down what it is asked. Text is measured on a device context
// when one is given, else as the font record says: lfWidth per character, lfHeight per line.
#pragma once

#include <string>
#include <vector>

#include "print/chart_canvas.h"
#include "print/chart_page.h"

namespace printtest {

class RecordingCanvas : public ChartCanvas {
  public:
    RecordingCanvas() = default;
    explicit RecordingCanvas(HDC measuring) : measuring_(measuring) {}
    ~RecordingCanvas() override;
    RecordingCanvas(const RecordingCanvas&) = delete;
    RecordingCanvas& operator=(const RecordingCanvas&) = delete;
    RecordingCanvas(RecordingCanvas&& other) noexcept;
    RecordingCanvas& operator=(RecordingCanvas&&) = delete;

    std::vector<std::string> calls;
    std::vector<SIZE> textSizes; // of each Text call, in the font it was drawn in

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

    // The calls that start with prefix, in order.
    std::vector<std::string> Only(const std::string& prefix) const;
    std::vector<int> ProgressValues() const;

  private:
    void FreeFonts();

    LOGFONT font_{};
    HDC measuring_ = 0;
    HGDIOBJ fontBefore_ = 0;
    std::vector<HFONT> fonts_;
};

// The page of the default layout on a printable area of cx x cy, with all faces listed.
ChartPage DefaultPage(int16_t cx, int16_t cy);

} // namespace printtest
