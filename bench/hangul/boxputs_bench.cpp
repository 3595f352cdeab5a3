// A page of Korean text: boxputs of 1,000 characters of mixed Hangul and ASCII into a
// 640 x 480 colour surface, as a help window paints it.
#include "hangul/windrawtext.h"

#include "platform/gdi/dc_hooks.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 1,000 characters: runs of syllables with ASCII words and a few newlines.
std::string mixedText() {
    std::string text;
    for (int n = 0; n < 1000; ++n) {
        if (n % 97 == 96) {
            text += '\n';
        } else if (n % 11 < 3) {
            text += "Bio 23d "[n % 8];
        } else {
            const WORD code = static_cast<WORD>(0x8861 + (n * 37 % 600) / 30 % 19 * 0x400 + n % 3);
            text += static_cast<char>(code >> 8);
            text += static_cast<char>(code & 0xFF);
        }
    }
    return text;
}

void BoxputsMixedPage(benchmark::State& state) {
    if (ReadFonts::registerFonts(HANBIO_FNT, RegEnglish | RegHangulSet1) == 0) {
        state.SkipWithError("HANBIO.FNT not found");
        return;
    }
    w16::Surface page(640, 480);
    const HDC dc = w16::CreateSurfaceDC(page, {0, 0}, w16::Region(page.rect()), nullptr);
    const std::string text = mixedText();
    WinDrawText r;
    for (auto _ : state) {
        r.setDC(dc);
        r.putXY(5, 5);
        r.hanSet(1);
        r.setTextColor(dc, RGB(0, 0, 128));
        r.boxputs(dc, text.c_str(), page.rect());
        r.releaseDC();
        benchmark::DoNotOptimize(page.bytes().data());
    }
    DeleteDC(dc);
    ReadFonts::unregisterFonts();
}
BENCHMARK(BoxputsMixedPage);

} // namespace

BENCHMARK_MAIN();
