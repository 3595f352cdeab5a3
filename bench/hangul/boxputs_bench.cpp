// A page of Korean text: 1,000 characters of mixed Hangul and ASCII laid out in a box and
// composed into a 1-bit page, as boxputs does for a help window.
#include "hangul/fontfile.h"
#include "hangul/glyph.h"
#include "hangul/layout.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::vector<BYTE> glyphsOfSet(unsigned set) {
    std::ifstream in(HANBIO_FNT, std::ios::binary);
    const std::vector<BYTE> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return hangul::readSet(file.data(), file.size(), set).value_or(std::vector<BYTE>{});
}

// 1,000 characters: runs of syllables (가, 각, 곽, ...) with ASCII words and a few newlines.
std::string mixedText() {
    std::string text;
    for (int n = 0; n < 1000; ++n) {
        if (n % 97 == 96) {
            text += '\n';
        } else if (n % 11 < 3) {
            text += static_cast<char>("Bio 23d "[n % 8]);
        } else {
            const WORD code = static_cast<WORD>(0x8861 + (n * 37 % 600) / 30 % 19 * 0x400 + n % 3);
            text += static_cast<char>(code >> 8);
            text += static_cast<char>(code & 0xFF);
        }
    }
    return text;
}

class PageCanvas : public hangul::TextCanvas {
  public:
    static constexpr int Width = 640, Height = 480;
    explicit PageCanvas(const std::vector<BYTE>& glyphs) : glyphs_(glyphs), page_(Width / 8 * Height) {}
    int16_t asciiWidth(BYTE ch) override { return ch == ' ' ? 4 : 8; }
    void drawSyllable(int16_t x, int16_t y, const BYTE* code) override {
        hangul::Image image;
        hangul::composeSyllable(glyphs_.data(), 1, static_cast<WORD>(code[0] << 8 | code[1]), image);
        for (int row = 0; row < 16 && y + row < Height; ++row)
            for (int col = 0; col < 2 && x / 8 + col < Width / 8; ++col)
                page_[static_cast<size_t>(y + row) * (Width / 8) + x / 8 + col] = image[2 * row + col];
    }
    void drawAscii(int16_t, int16_t, BYTE) override {}

  private:
    const std::vector<BYTE>& glyphs_;
    std::vector<BYTE> page_;
};

void BoxputsMixedPage(benchmark::State& state) {
    const std::vector<BYTE> glyphs = glyphsOfSet(1);
    const std::string text = mixedText();
    PageCanvas canvas(glyphs);
    for (auto _ : state) {
        POINT pos{5, 5};
        hangul::boxLayout(canvas, text.c_str(), pos, PageCanvas::Width, PageCanvas::Height);
        benchmark::DoNotOptimize(pos);
    }
}
BENCHMARK(BoxputsMixedPage);

} // namespace

BENCHMARK_MAIN();
