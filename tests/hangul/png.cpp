/*
 * Writes a Picture as an 8-bit RGB PNG, enlarging each pixel to a block of scale by scale. The
 * rows are built one at a time in a single buffer and handed to libpng from top to bottom.
 */
#include "tests/hangul/png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>

std::string savePng(const Picture& picture, const std::string& name, int scale) {
    const std::filesystem::path folder = std::filesystem::path(PNG_FOLDER);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    FILE* file = std::fopen(path.c_str(), "wb");
    // A file that cannot be opened marks the test failed, and the path is returned with nothing
    // written.
    EXPECT_NE(file, nullptr) << path;
    if (!file)
        return path;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, picture.width * scale, picture.height * scale, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(picture.width) * scale * 3);
    for (int y = 0; y < picture.height * scale; ++y) {
        for (int x = 0; x < picture.width * scale; ++x) {
            // Integer division repeats the source pixels: at scale 4 output columns 4 to 7 read
            // source column 1, and rows work alike.
            const uint32_t rgb = picture.pixels[static_cast<size_t>(y / scale) * picture.width + x / scale];
            row[3 * x] = static_cast<png_byte>(rgb >> 16);
            row[3 * x + 1] = static_cast<png_byte>(rgb >> 8);
            row[3 * x + 2] = static_cast<png_byte>(rgb);
        }
        png_write_row(png, row.data());
    }
    // The end of the image must be written while the file is still open, so closing comes last.
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    std::printf("picture: %s\n", path.c_str());
    return path;
}
