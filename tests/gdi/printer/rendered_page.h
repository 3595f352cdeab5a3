// A PDF turned into pixels by pdftoppm, to check that drawing lands where it was asked.
// The PNG stays in the test's build folder for a look.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace w16::printer {

class RenderedPage {
  public:
    // Renders the first page at dpi into pngPath; empty on failure, with the reason in error.
    static RenderedPage Render(const std::string& pdfPath, int dpi, const std::string& pngPath);

    bool empty() const { return gray_.empty(); }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // 0 black .. 255 white; outside the page reads white.
    int at(int x, int y) const;
    bool dark(int x, int y) const { return at(x, y) < 128; }
    // Dark pixels in [left, right) x [top, bottom); the ink's bounding box through the out
    // parameters when there is any.
    int darkCount(int left, int top, int right, int bottom) const;
    bool inkBox(int left, int top, int right, int bottom, int& inkLeft, int& inkTop, int& inkRight,
                int& inkBottom) const;

  private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> gray_;
    std::string error_;
};

} // namespace w16::printer
