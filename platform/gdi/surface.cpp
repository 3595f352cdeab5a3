/*
 * Keeps an image as rows in one zeroed byte buffer and offers pixel access, filling, clipped
 * copying and PNG output over it. The operations branch on the format, since a colour row is an
 * array of 32-bit words and a monochrome row is packed bits. Copying and saving clip their
 * rectangles first, then loop over what is left.
 */
#include "platform/gdi/surface.h"

#include "platform/gdi/region.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <memory>

namespace w16 {

// A monochrome stride rounds up to whole 16-bit words: 17 pixels give (17 + 15) / 16 * 2 = 4
// bytes. Members initialise in declaration order, so width_ must stay declared before stride_, and
// both height_ and stride_ before data_.
Surface::Surface(int width, int height, Format format)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format),
      stride_(format == Format::Colour ? width_ * 4 : (width_ + 15) / 16 * 2),
      data_(static_cast<size_t>(stride_) * height_) {}

uint32_t Surface::get(int x, int y) const {
    if (!inside(x, y)) return 0;
    if (format_ == Format::Colour) return colourRow(y)[x];
    return RowBit(row(y), x) ? 1 : 0;
}

void Surface::set(int x, int y, uint32_t value) {
    if (!inside(x, y)) return;
    if (format_ == Format::Colour) {
        colourRow(y)[x] = value & 0xFFFFFF;
        return;
    }
    // For x = 10 this is byte 1 with mask 0x80 >> 2 = 0x20; the other seven pixels of the byte
    // keep their values.
    uint8_t& byte = row(y)[x >> 3];
    const uint8_t bit = RowBitMask(x);
    byte = static_cast<uint8_t>(value & 1 ? byte | bit : byte & ~bit);
}

void Surface::fill(uint32_t value) {
    if (format_ == Format::Colour) {
        for (int y = 0; y < height_; ++y) std::fill_n(colourRow(y), width_, value & 0xFFFFFF);
        return;
    }
    // This sets the padding bits past the width too, which get and set never reach.
    std::fill(data_.begin(), data_.end(), value & 1 ? 0xFF : 0x00);
}

void Surface::copyFrom(const Surface& source, const RECT& part, POINT at) {
    W16_CHECK(source.format_ == format_);
    // The part, clipped to the source, then to this surface where it lands.
    RECT from = IntersectRects(part, source.rect());
    const int dx = at.x - part.left, dy = at.y - part.top;
    const RECT to = IntersectRects(OffsetRectBy(from, dx, dy), rect());
    if (IsEmptyRect(to)) return;
    // Mapping the clipped target back also trims the source: a part starting at 0 copied to x = -3
    // has dx = -3, so the target starts at 0 and the source at 3.
    from = OffsetRectBy(to, -dx, -dy);
    const int width = to.right - to.left;
    if (format_ == Format::Colour) {
        for (int y = 0; y < to.bottom - to.top; ++y)
            std::memcpy(colourRow(to.top + y) + to.left, source.colourRow(from.top + y) + from.left,
                        static_cast<size_t>(width) * 4);
        return;
    }
    for (int y = 0; y < to.bottom - to.top; ++y)
        for (int x = 0; x < width; ++x) set(to.left + x, to.top + y, source.get(from.left + x, from.top + y));
}

Result<Done> Surface::savePng(const std::string& path, const RECT& part) const {
    const RECT area = IntersectRects(part, rect());
    if (IsEmptyRect(area)) return Error{"nothing to save: the part lies outside the surface"};
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) return Error{"cannot create " + path + ": " + std::strerror(errno)};

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return Error{"libpng could not start"};
    }
    const int w = area.right - area.left, h = area.bottom - area.top;
    std::vector<png_byte> line(static_cast<size_t>(w) * 3);
    // An error inside libpng jumps back here. The row buffer and the file are constructed earlier,
    // so this return still runs their destructors.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return Error{"libpng failed writing " + path};
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            uint32_t v = get(x, y);
            if (format_ == Format::Mono) v = v ? 0xFFFFFF : 0;
            png_byte* p = &line[static_cast<size_t>(x - area.left) * 3];
            p[0] = static_cast<png_byte>(v >> 16);
            p[1] = static_cast<png_byte>(v >> 8);
            p[2] = static_cast<png_byte>(v);
        }
        png_write_row(png, line.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // stdio may still hold buffered bytes, so a write error can first show up in this flush.
    if (std::fflush(file.get()) != 0) return Error{"cannot write " + path};
    return Done{};
}

} // namespace w16
