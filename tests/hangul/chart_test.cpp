#include "hangul/fontfile.h"
#include "hangul/glyph.h"

#include "tests/hangul/ksx1001.h"
#include "tests/hangul/pixels.h"
#include "tests/hangul/png.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace hangul;

namespace {

std::vector<BYTE> builtFont() {
    std::ifstream in(HANBIO_FNT, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Pixels slotPixels(const std::vector<BYTE>& glyphs, int slot) {
    Image image{};
    if (slot >= 0)
        std::copy_n(&glyphs[static_cast<size_t>(slot) * GlyphBytes], GlyphBytes, image.begin());
    return pixelsOf(image);
}

// Ink pixels that two parts of a syllable share.
int collisions(const Pixels& a, const Pixels& b) {
    int shared = 0;
    for (const auto& p : a)
        shared += static_cast<int>(b.count(p));
    return shared;
}

} // namespace

// Every syllable shows each of its parts, and the parts barely touch; the chart is for the eye.
TEST(Chart, EveryKsSyllableComposesInEachSet) {
    const std::vector<BYTE> file = builtFont();
    ASSERT_FALSE(file.empty()) << HANBIO_FNT;
    constexpr int Columns = 50, Pitch = 18;
    const int rows = (static_cast<int>(ksSyllables().size()) + Columns - 1) / Columns;
    for (unsigned set = 0; set < SetCount; ++set) {
        const auto glyphs = readSet(file.data(), file.size(), set);
        ASSERT_TRUE(glyphs) << "set " << set;
        Picture chart(Columns * Pitch + 2, rows * Pitch + 2, 0xFFFFFF);
        int worst = 0;
        for (size_t n = 0; n < ksSyllables().size(); ++n) {
            const WORD code = ksSyllables()[n].johab;
            const SyllableSlots slots = syllableSlots(set, code);
            const Pixels initial = slotPixels(*glyphs, slots.initial);
            const Pixels medial = slotPixels(*glyphs, slots.medial);
            const Pixels final = slotPixels(*glyphs, slots.final);
            EXPECT_FALSE(initial.empty()) << std::hex << code << " set " << set;
            EXPECT_FALSE(medial.empty()) << std::hex << code << " set " << set;
            EXPECT_EQ(final.empty(), slots.final < 0) << std::hex << code << " set " << set;
            const int shared = collisions(initial, medial) + collisions(initial, final) + collisions(medial, final);
            worst = std::max(worst, shared);
            EXPECT_LE(shared, 3) << std::hex << code << " set " << set;

            Image image;
            composeSyllable(glyphs->data(), set, code, image);
            const int cx = 2 + static_cast<int>(n % Columns) * Pitch, cy = 2 + static_cast<int>(n / Columns) * Pitch;
            for (auto [x, y] : pixelsOf(image))
                chart.set(cx + x, cy + y, 0x000000);
        }
        std::printf("set %u: at most %d shared pixels\n", set, worst);
        savePng(chart, "hangul_chart_set" + std::to_string(set), 2);
    }
}
