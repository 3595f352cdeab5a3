/*
 * Breaks every KS X 1001 syllable into its initial, medial and final glyphs and checks them as
 * pixel sets, for each registered set in turn. The same codes are then composed into whole images
 * and drawn on a chart, which is saved as a picture. The checks use the separate parts because an
 * overlap can no longer be seen once the parts are merged.
 */
#include "hangul/glyph.h"

#include "tests/hangul/hangul_fixture.h"
#include "tests/hangul/ksx1001.h"
#include "tests/hangul/pixels.h"

using namespace hangul;

namespace {

// A negative slot means the syllable lacks that part and gives an empty pixel set.
Pixels slotPixels(const BYTE* glyphs, int slot) {
    Image image{};
    if (slot >= 0)
        std::copy_n(glyphs + static_cast<size_t>(slot) * GlyphBytes, GlyphBytes, image.begin());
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

using Chart = HangulTest;

// Every syllable shows each of its parts and the parts do not run into each other; the
// charts, drawn at twice the size, are for the eye.
TEST_F(Chart, EveryKsSyllableComposesInEachSet) {
    // Stops the test on failure, because the loop reads the glyph memory that this call registers.
    ASSERT_EQ(ReadFonts::registerFonts(HANBIO_FNT, RegHangulSet0 | RegHangulSet1 | RegHangulSet2), 3);
    constexpr int Columns = 50, Pitch = 18, Scale = 2;
    // Rounds up so that a partly filled last row still gets its space: 2,350 syllables give 2399 /
    // 50 = 47 rows.
    const int rows = (static_cast<int>(ksSyllables().size()) + Columns - 1) / Columns;
    for (unsigned set = 0; set < SetCount; ++set) {
        const BYTE* glyphs = Registry::set(static_cast<int>(set)).Glyphs;
        w16::Surface chart((Columns * Pitch + 2) * Scale, (rows * Pitch + 2) * Scale);
        chart.fill(0xFFFFFF);
        for (size_t n = 0; n < ksSyllables().size(); ++n) {
            const WORD code = ksSyllables()[n].johab;
            const SyllableSlots slots = syllableSlots(set, code);
            const Pixels initial = slotPixels(glyphs, slots.initial);
            const Pixels medial = slotPixels(glyphs, slots.medial);
            const Pixels final = slotPixels(glyphs, slots.final);
            EXPECT_FALSE(initial.empty()) << std::hex << code << " set " << set;
            EXPECT_FALSE(medial.empty()) << std::hex << code << " set " << set;
            // Checks both ways: a final that exists must have ink, and a missing one must have
            // none.
            EXPECT_EQ(final.empty(), slots.final < 0) << std::hex << code << " set " << set;
            EXPECT_EQ(collisions(initial, medial) + collisions(initial, final) + collisions(medial, final), 0)
                << std::hex << code << " set " << set;

            Image image;
            composeSyllable(glyphs, set, code, image);
            // Cell positions are in unscaled pixels, so syllable 51 starts at (20, 20). Scaling
            // comes at the end, where d runs from 0 to 3 and fills the 2 x 2 block of each pixel.
            const int cx = 2 + static_cast<int>(n % Columns) * Pitch, cy = 2 + static_cast<int>(n / Columns) * Pitch;
            for (auto [x, y] : pixelsOf(image))
                for (int d = 0; d < Scale * Scale; ++d)
                    chart.set((cx + x) * Scale + d % Scale, (cy + y) * Scale + d / Scale, 0x000000);
        }
        savePicture(chart, "hangul_chart_set" + std::to_string(set));
    }
}
