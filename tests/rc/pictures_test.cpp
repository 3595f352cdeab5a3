/*
 * Checks how a picture of palette indices becomes two surfaces, a colour image and a monochrome
 * mask, and how the two combine when drawn. Selected pixels are compared first; then a contact
 * sheet of program and system pictures is composed and saved as a PNG. The sheet doubles as a
 * test, because it checks that every transparent icon pixel it draws is black in the image.
 */
#include "platform/user/resources/pictures.h"
#include "platform/user/resources/resources.h"
#include "resources/program_resources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

const w16::res::ResourceSet& SampleResources();

namespace w16::res {
namespace {

constexpr HINSTANCE kInstance = 0x0005;

class PictureSurfaces : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetResources();
        RegisterResources(kInstance, SampleResources());
        RegisterResources(kInstance, ProgramResources());
    }
    void TearDown() override { ResetResources(); }
};

TEST_F(PictureSurfaces, ImageAndMaskOfAnIcon) {
    const PictureTemplate* face = FindIcon(kInstance, "#9"); // black frame, yellow and transparent checks
    ASSERT_NE(face, nullptr);
    Surface image = PictureImage(*face);
    Surface mask = PictureMask(*face);
    ASSERT_EQ(image.width(), 32);
    ASSERT_TRUE(mask.isMono());
    struct Pixel {
        int x, y;
        uint32_t image, mask;
    };
    const Pixel pixels[] = {
        {0, 0, 0x000000, 0},   // frame
        {31, 31, 0x000000, 0}, // frame
        {1, 1, 0xFFFF00, 0},   // yellow
        {2, 1, 0x000000, 1},   // transparent: black in the image, white in the mask
        {30, 29, 0x000000, 1},
    };
    for (const Pixel& p : pixels) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(image.get(p.x, p.y), p.image);
        EXPECT_EQ(mask.get(p.x, p.y), p.mask);
    }
}

TEST_F(PictureSurfaces, BitmapColoursComeFromThePalette) {
    Surface image = PictureImage(*FindBitmap(kInstance, "Dot"));
    // Surfaces hold colours as 0xRRGGBB, the reverse byte order of a COLORREF, so pure red is
    // 0xFF0000 and blue 0x0000FF.
    EXPECT_EQ(image.get(0, 0), 0xFF0000u);
    EXPECT_EQ(image.get(1, 0), 0xFFFFFFu);
    EXPECT_EQ(image.get(2, 0), 0x0000FFu);
    EXPECT_TRUE(PictureMask(*FindBitmap(kInstance, "Dot")).get(0, 0) == 0);
}

// Draws every bitmap and icon of the program and the system's icons, icons over grey
// through their masks, four times enlarged, into one PNG to look at.
TEST_F(PictureSurfaces, ProgramPicturesToPng) {
    const char* bitmaps[] = {"RArrow", "pRArrow", "LArrow", "pLArrow"};
    const char* icons[] = {"BioIcon", "HideBio", "BioPrint", "BioIcon2"};
    // A cell is 136 pixels wide: a 32-pixel icon enlarged four times takes 128, which leaves a
    // margin of four on each side.
    constexpr int kScale = 4, kCell = 34 * kScale;
    // Five columns are needed for the five system icons; the three rows hold bitmaps, program
    // icons and system icons.
    Surface sheet(kCell * 5, kCell * 3);
    sheet.fill(0xC0C0C0);
    auto draw = [&](const PictureTemplate& picture, bool icon, int column, int row) {
        Surface image = PictureImage(picture);
        Surface mask = PictureMask(picture);
        for (int y = 0; y < picture.height * kScale; ++y)
            for (int x = 0; x < picture.width * kScale; ++x) {
                // Dividing by the scale maps each block of 4 by 4 sheet pixels to one picture
                // pixel. In column 1, x = 5 reads px = 1 and writes sx = 136 + 5 + 4 = 145.
                int px = x / kScale, py = y / kScale, sx = column * kCell + x + kScale, sy = row * kCell + y + kScale;
                uint32_t under = sheet.get(sx, sy);
                // Under a set mask bit the background is kept and XORed with black, which leaves
                // it unchanged. Elsewhere kept is 0, so the XOR yields the image colour itself.
                // Bitmaps ignore the mask and are drawn opaque.
                uint32_t kept = icon && mask.get(px, py) ? under : 0;
                sheet.set(sx, sy, kept ^ image.get(px, py));
                if (icon && mask.get(px, py)) {
                    EXPECT_EQ(image.get(px, py), 0u) << "transparent pixels are black";
                }
            }
    };
    for (int i = 0; i < 4; ++i) {
        const PictureTemplate* bitmap = FindBitmap(kInstance, bitmaps[i]);
        const PictureTemplate* icon = FindIcon(kInstance, icons[i]);
        // Both pointers are checked before the calls below, because draw takes references and the
        // lookups return null for an unknown name.
        ASSERT_NE(bitmap, nullptr);
        ASSERT_NE(icon, nullptr);
        draw(*bitmap, false, i, 0);
        draw(*icon, true, i, 1);
    }
    for (WORD id = 32512; id <= 32516; ++id) { // the system's icons, IDI_APPLICATION to IDI_ASTERISK
        // The number itself travels in the pointer, the Windows convention for integer resource
        // names, so it must not be read as a string. Subtracting 32512 below turns the ids into
        // columns 0 to 4.
        const PictureTemplate* icon = FindIcon(0, reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(id)));
        ASSERT_NE(icon, nullptr) << id;
        draw(*icon, true, id - 32512, 2);
    }
    const std::string path = std::string(RC_PNG_DIR) + "/program_pictures.png";
    ASSERT_TRUE(sheet.savePng(path));
    std::printf("pictures: %s\n", path.c_str());
}

} // namespace
} // namespace w16::res
