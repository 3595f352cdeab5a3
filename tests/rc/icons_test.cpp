/*
 * Takes bitmaps and icons from registered resource sets through GDI: loading by name or number,
 * reading pixels back, and drawing with transparency. Two sets are registered under one instance
 * before each test, so a lookup may be answered by either. Loaded bitmaps are separate GDI objects
 * that the caller deletes, while icons are shared handles that stay valid until the resources are
 * reset.
 */
#include "platform/user/resources/icons.h"
#include "platform/user/resources/resources.h"
#include "resources/program_resources.h"

#include "gdi.h"
#include "user.h"

#include <gtest/gtest.h>

#include <vector>

const w16::res::ResourceSet& SampleResources();

namespace w16::res {
namespace {

constexpr HINSTANCE kInstance = 0x0009;

class BitmapsAndIcons : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGdi();
        ResetResources();
        RegisterResources(kInstance, SampleResources());
        RegisterResources(kInstance, ProgramResources());
    }
    // Neither reset takes an argument, as both stores are global to the process; without them,
    // sets and handles would carry over into the next test.
    void TearDown() override {
        ResetResources();
        ResetGdi();
    }
};

TEST_F(BitmapsAndIcons, LoadBitmapMakesANewColourBitmapEachTime) {
    HBITMAP dot = LoadBitmap(kInstance, "dot");
    ASSERT_NE(dot, 0);
    BITMAP info{};
    // GetObject returns the number of bytes it stored, so a fully filled BITMAP gives back its own
    // size.
    ASSERT_EQ(GetObject(dot, sizeof info, &info), static_cast<int16_t>(sizeof info));
    EXPECT_EQ(info.bmWidth, 3);
    EXPECT_EQ(info.bmHeight, 2);
    std::vector<uint32_t> pixels(6);
    // Three by two pixels of four bytes make 24 bytes. Red reads 0xFF0000 here, whereas the
    // COLORREF for red, RGB(255, 0, 0), is 0x0000FF.
    ASSERT_EQ(GetBitmapBits(dot, 24, pixels.data()), 24);
    EXPECT_EQ(pixels, (std::vector<uint32_t>{0xFF0000, 0xFFFFFF, 0x0000FF, 0xFFFFFF, 0xFF0000, 0xFFFFFF}));

    HBITMAP again = LoadBitmap(kInstance, "DOT");
    EXPECT_NE(again, dot);
    EXPECT_TRUE(DeleteObject(dot));
    EXPECT_TRUE(DeleteObject(again));
    EXPECT_EQ(LoadBitmap(kInstance, "Missing"), 0);
    EXPECT_EQ(LoadBitmap(kInstance, "BioIcon"), 0) << "an icon is no bitmap";
}

TEST_F(BitmapsAndIcons, LoadIconSharesOneUserHandlePerIcon) {
    HICON icon = LoadIcon(kInstance, "BioIcon");
    EXPECT_GE(icon, 0x8000);
    EXPECT_LE(icon, 0xFFFE);
    EXPECT_EQ(LoadIcon(kInstance, "bioicon"), icon);
    EXPECT_NE(LoadIcon(kInstance, "HideBio"), icon);
    EXPECT_EQ(IconPicture(icon), FindIcon(kInstance, "BioIcon"));
    EXPECT_EQ(LoadIcon(kInstance, "RArrow"), 0) << "a bitmap is no icon";
    EXPECT_EQ(IconPicture(0), nullptr);
    // After the reset the old handle value must find nothing, so a holder of it gets null and no
    // stale picture.
    ResetResources();
    EXPECT_EQ(IconPicture(icon), nullptr);
}

TEST_F(BitmapsAndIcons, TheSystemIconsBelongToNoInstance) {
    for (LPCSTR name : {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK}) {
        HICON icon = LoadIcon(0, name);
        ASSERT_NE(icon, 0);
        EXPECT_EQ(IconPicture(icon)->width, 32);
    }
    EXPECT_NE(LoadIcon(0, IDI_HAND), LoadIcon(0, IDI_QUESTION));
    // Lookups do not fall back from one owner to the other: a system icon is refused under the
    // program's instance, and a program icon under instance 0.
    EXPECT_EQ(LoadIcon(kInstance, IDI_HAND), 0);
    EXPECT_EQ(LoadIcon(0, "BioIcon"), 0);
}

TEST_F(BitmapsAndIcons, DrawIconKeepsWhatLiesUnderTransparentPixels) {
    HDC dc = CreateCompatibleDC(0);
    HBITMAP canvas = CreateBitmap(40, 40, 1, 32, nullptr);
    HGDIOBJ original = SelectObject(dc, canvas);
    RECT all{0, 0, 40, 40};
    HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
    FillRect(dc, &all, green);
    // These differ from a new DC's black text on white, so the check after drawing can tell
    // restored colours from default ones.
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));

    HICON face = LoadIcon(kInstance, "#9"); // black frame, then yellow and transparent checks
    ASSERT_TRUE(DrawIcon(dc, 4, 6, face));
    struct Pixel {
        int16_t x, y;
        COLORREF colour;
    };
    // Positions are on the canvas. Drawn at (4, 6), the 32 by 32 icon covers x 4 to 35 and y 6 to
    // 37, so (35, 37) is its last frame pixel and (36, 37) is already outside. (5, 7) is the
    // icon's yellow (1, 1), and (6, 7) its transparent (2, 1), where the green must show.
    const Pixel pixels[] = {
        {3, 6, RGB(0, 128, 0)},   {4, 6, RGB(0, 0, 0)},     {35, 37, RGB(0, 0, 0)}, {36, 37, RGB(0, 128, 0)},
        {5, 7, RGB(255, 255, 0)}, {6, 7, RGB(0, 128, 0)},   {4, 5, RGB(0, 128, 0)}, {4, 38, RGB(0, 128, 0)},
        {34, 35, RGB(0, 128, 0)}, {33, 35, RGB(255, 255, 0)},
    };
    for (const Pixel& p : pixels) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(GetPixel(dc, p.x, p.y), p.colour);
    }
    EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3)) << "the DC's colours are put back";
    EXPECT_EQ(GetBkColor(dc), RGB(4, 5, 6));
    EXPECT_FALSE(DrawIcon(dc, 0, 0, 0));
    EXPECT_FALSE(DrawIcon(0, 0, 0, face));

    // The canvas has to leave the DC before it is deleted, since GDI objects must not be deleted
    // while selected.
    SelectObject(dc, original);
    DeleteObject(canvas);
    DeleteObject(green);
    DeleteDC(dc);
}

} // namespace
} // namespace w16::res
