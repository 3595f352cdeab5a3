/*
 * Pins the memory layout of Surface in both pixel formats and the size of the PNG it saves. Pixels
 * are written with set or fill, then checked through get and through the raw row bytes, since code
 * that reads rows directly depends on byte and bit order.
 */
#include "platform/gdi/surface.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using w16::Surface;

TEST(Surface, ColourPixelsAreRgbWords) {
    Surface s(3, 2);
    EXPECT_EQ(s.stride(), 12);
    s.set(2, 1, 0xFF123456);  // the top byte never survives
    EXPECT_EQ(s.get(2, 1), 0x123456u);
    // Four bytes a pixel put pixel 2 at byte 8.
    EXPECT_EQ(s.row(1)[8], 0x56);  // blue first in memory
    EXPECT_EQ(s.row(1)[10], 0x12);
    // Reading outside the surface gives 0 rather than failing.
    EXPECT_EQ(s.get(3, 1), 0u);
    s.set(-1, 0, 1);  // ignored
    s.fill(0xABCDEF);
    EXPECT_EQ(s.get(0, 0), 0xABCDEFu);
}

TEST(Surface, MonoRowsArePaddedToWords) {
    struct Case {
        int width;
        int stride;
    };
    // One bit a pixel, rounded up to 16-bit words: 17 pixels need two words, 4 bytes.
    for (Case c : {Case{1, 2}, Case{16, 2}, Case{17, 4}, Case{33, 6}}) {
        Surface s(c.width, 2, Surface::Format::Mono);
        EXPECT_EQ(s.stride(), c.stride) << c.width;
    }
    Surface s(10, 2, Surface::Format::Mono);
    s.set(0, 1, 1);
    s.set(9, 1, 7);  // only the low bit counts
    // The leftmost pixel is the highest bit, so pixel 9 is bit 6 of the second byte.
    EXPECT_EQ(s.row(1)[0], 0x80);
    EXPECT_EQ(s.row(1)[1], 0x40);
    EXPECT_EQ(s.get(9, 1), 1u);
    EXPECT_EQ(s.get(8, 1), 0u);
}

TEST(Surface, SavesPngOfAPart) {
    Surface s(8, 8);
    s.fill(0xFF0000);
    const std::string path = std::string(GDI_TEST_OUTPUT_DIR) + "/surface_part.png";
    ASSERT_TRUE(s.savePng(path, RECT{2, 2, 6, 5}));
    std::ifstream in(path, std::ios::binary);
    // Just enough for the 8-byte signature, the first chunk's length and type, and the big-endian
    // width and height.
    char header[24] = {};
    in.read(header, sizeof header);
    ASSERT_TRUE(in);
    EXPECT_EQ(std::string(header + 1, 3), "PNG");
    auto be32 = [&](int at) {
        const auto* b = reinterpret_cast<const unsigned char*>(header + at);
        return (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
    };
    EXPECT_EQ(be32(16), 4);  // width
    EXPECT_EQ(be32(20), 3);  // height
    EXPECT_FALSE(s.savePng(path, RECT{20, 20, 30, 30}));
    EXPECT_FALSE(s.savePng("/nonexistent-dir/x.png"));
}

} // namespace
