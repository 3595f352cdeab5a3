// w16::Surface: the pixels behind every raster device context.
//
// Two formats:
// - Colour: one 32-bit word per pixel holding 0x00RRGGBB (red in bits 16-23, blue in
//   bits 0-7, the top byte always 0). On a little-endian host the bytes in memory are
//   B, G, R, 0: SDL's XRGB8888, and the 32-bit layout GetBitmapBits hands out.
// - Monochrome: one bit per pixel, the leftmost pixel in the highest bit of a byte,
//   1 for white and 0 for black; rows padded to 16 bits as Win16 bitmaps are.
// Pixel values passed to get/set are in the surface's own format (0x00RRGGBB or 0/1).
//
// Left out: palettes and any depth other than 1 and 32 bits.
#pragma once

#include "platform/gdi/zeroed_bytes.h"
#include "platform/kernel/result.h"
#include "wintypes.h"

#include <cstdint>
#include <string>

namespace w16 {

// Pixel x of a row of bits kept leftmost pixel first in the highest bit, as monochrome
// surfaces and glyph images keep them.
inline uint8_t RowBitMask(int x) { return static_cast<uint8_t>(0x80 >> (x & 7)); }
inline bool RowBit(const uint8_t* row, int x) { return (row[x >> 3] & RowBitMask(x)) != 0; }

class Surface {
  public:
    enum class Format : uint8_t { Colour, Mono };

    // The pixels start black (0). Sizes below 1 are taken as 1.
    Surface(int width, int height, Format format = Format::Colour);

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    bool isMono() const { return format_ == Format::Mono; }
    int stride() const { return stride_; }  // bytes per row
    RECT rect() const { return {0, 0, static_cast<int16_t>(width_), static_cast<int16_t>(height_)}; }

    // Out-of-range reads give 0, out-of-range writes are ignored.
    uint32_t get(int x, int y) const;
    void set(int x, int y, uint32_t value);
    void fill(uint32_t value);

    uint8_t* row(int y) { return data_.data() + static_cast<size_t>(y) * stride_; }
    const uint8_t* row(int y) const { return data_.data() + static_cast<size_t>(y) * stride_; }
    uint32_t* colourRow(int y) { return reinterpret_cast<uint32_t*>(row(y)); }
    const uint32_t* colourRow(int y) const { return reinterpret_cast<const uint32_t*>(row(y)); }
    ZeroedBytes& bytes() { return data_; }
    const ZeroedBytes& bytes() const { return data_; }

    // Copies `part` of `source`, a surface of the same format, with its top left corner to
    // `at`, row by row; what falls outside either surface is left out.
    void copyFrom(const Surface& source, const RECT& part, POINT at);

    // Writes the surface, or the part of it inside `part`, as an RGB PNG file.
    // Monochrome pixels are written black and white.
    Result<Done> savePng(const std::string& path) const { return savePng(path, rect()); }
    Result<Done> savePng(const std::string& path, const RECT& part) const;

  private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_;
    int height_;
    Format format_;
    int stride_;
    ZeroedBytes data_;
};

} // namespace w16
