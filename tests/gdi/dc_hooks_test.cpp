#include "canvas.h"

#include <vector>

namespace {

class SurfaceDC : public Canvas {};

TEST_F(SurfaceDC, DrawsAtItsOriginInsideItsVisibleRegion) {
    w16::Surface s(8, 6);
    s.fill(0xFFFFFF);
    // The window's client area starts at (2, 1); a sibling covers its right column.
    w16::Region visible(RECT{2, 1, 8, 6});
    visible.subtract(RECT{7, 0, 8, 6});
    std::vector<RECT> drawn;
    HDC dc = w16::CreateSurfaceDC(s, {2, 1}, visible, [&](const RECT& r) { drawn.push_back(r); });
    ASSERT_NE(dc, 0);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    PatBlt(dc, -2, -1, 20, 20, PATCOPY);
    EXPECT_EQ(Picture(s), Rows({"........", "..#####.", "..#####.", "..#####.", "..#####.", "..#####."}));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].left, 2);
    EXPECT_EQ(drawn[0].top, 1);
    EXPECT_EQ(drawn[0].right, 7);
    EXPECT_EQ(drawn[0].bottom, 6);

    // Nothing visible changes: no report.
    drawn.clear();
    SetPixel(dc, 6, 0, RGB(255, 0, 0));
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(GetPixel(dc, 6, 0), CLR_INVALID);

    // The window moved and its update region shrank; the attributes stay.
    SetTextColor(dc, RGB(255, 0, 0));
    ASSERT_TRUE(w16::RetargetSurfaceDC(dc, s, {1, 0}, w16::Region(RECT{2, 1, 4, 3})));
    EXPECT_EQ(GetTextColor(dc), RGB(255, 0, 0));
    PatBlt(dc, 0, 0, 3, 6, WHITENESS);  // surface x 1 to 3
    EXPECT_EQ(Picture(s), Rows({"........", "....###.", "....###.", "..#####.", "..#####.", "..#####."}));

    EXPECT_FALSE(DeleteDC(dc));  // window DCs are released, not deleted
    EXPECT_TRUE(w16::ReleaseSurfaceDC(dc));
    EXPECT_FALSE(w16::ReleaseSurfaceDC(dc));
    EXPECT_EQ(PatBlt(dc, 0, 0, 1, 1, BLACKNESS), FALSE);
}

TEST_F(SurfaceDC, ClipRegionsNarrowTheVisibleRegionOnly) {
    HDC dc = open(6, 4);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    HRGN region = CreateRectRgn(1, 0, 5, 4);
    EXPECT_EQ(SelectClipRgn(dc, region), SIMPLEREGION);
    EXPECT_TRUE(DeleteObject(region));  // the DC keeps its own copy
    SetViewportOrg(dc, 1, 1);
    EXPECT_EQ(IntersectClipRect(dc, -1, -1, 2, 2), SIMPLEREGION);  // logical: device (0, 0)-(3, 3)
    PatBlt(dc, -5, -5, 20, 20, PATCOPY);
    EXPECT_EQ(picture(), Rows({".##...", ".##...", ".##...", "......"}));
    EXPECT_EQ(SelectClipRgn(dc, 0), SIMPLEREGION);
    PatBlt(dc, 4, 2, 1, 1, PATCOPY);  // device (5, 3)
    EXPECT_EQ(surface().get(5, 3), 0u);
}

} // namespace
