/*
 * Checks how a paper, an orientation and a resolution become a page size in points and a printable
 * area in device pixels, and how the names and codes of these settings are read back. The geometry
 * is table driven: each row goes through GeometryOf and is compared field by field. The name
 * checks go both ways, from value to name and back, and then try near misses.
 */
#include "platform/gdi/printer/page_setup.h"

#include <gtest/gtest.h>

namespace w16::printer {
namespace {

struct GeometryCase {
    PageSetup setup;
    int margin;
    double widthPoints, heightPoints;
    int marginPixels, horzres, vertres;
};

TEST(PageGeometry, PrintableAreaInDevicePixels) {
    // Letter at 150 dpi is 1275 by 1650 pixels; its margin of 37.5 is cut to 37, which leaves 1275
    // - 74 = 1201 by 1650 - 74 = 1576. A4 at 600 dpi without margin is 4960.67 by 7015.75, rounded
    // to 4961 by 7016.
    const GeometryCase cases[] = {
        {{Paper::Letter, Orientation::Portrait, 300}, kDefaultMargin, 612, 792, 75, 2400, 3150},
        {{Paper::Letter, Orientation::Landscape, 300}, kDefaultMargin, 792, 612, 75, 3150, 2400},
        {{Paper::Letter, Orientation::Portrait, 150}, kDefaultMargin, 612, 792, 37, 1201, 1576},
        {{Paper::A4, Orientation::Portrait, 300}, kDefaultMargin, 595.28, 841.89, 75, 2330, 3358},
        {{Paper::A4, Orientation::Portrait, 150}, kDefaultMargin, 595.28, 841.89, 37, 1166, 1680},
        {{Paper::Legal, Orientation::Landscape, 600}, kDefaultMargin, 1008, 612, 150, 8100, 4800},
        {{Paper::Letter, Orientation::Portrait, 300}, 1270, 612, 792, 150, 2250, 3000},
        {{Paper::A4, Orientation::Portrait, 600}, 0, 595.28, 841.89, 0, 4961, 7016},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(std::string(InfoOf(c.setup.paper).name) + " " + NameOf(c.setup.orientation) +
                     " " + std::to_string(c.setup.dpi));
        PageGeometry page = GeometryOf(c.setup, c.margin);
        EXPECT_NEAR(page.widthPoints, c.widthPoints, 0.01);
        EXPECT_NEAR(page.heightPoints, c.heightPoints, 0.01);
        EXPECT_EQ(page.marginPixels, c.marginPixels);
        EXPECT_EQ(page.printableWidth, c.horzres);
        EXPECT_EQ(page.printableHeight, c.vertres);
    }
}

TEST(PageSetupNames, ReadBackWhatIsWrittenAndRejectTheRest) {
    for (Paper paper : {Paper::Letter, Paper::A4, Paper::Legal}) {
        EXPECT_EQ(PaperNamed(InfoOf(paper).name), paper);
        EXPECT_EQ(PaperOfCode(InfoOf(paper).dmPaper), paper);
    }
    EXPECT_EQ(PaperNamed("a4"), Paper::A4);
    // Case is ignored, but a trailing space is not trimmed, and further down a prefix such as
    // "Port" is no match.
    EXPECT_EQ(PaperNamed("A4 "), std::nullopt);
    EXPECT_EQ(PaperNamed(""), std::nullopt);
    EXPECT_EQ(PaperOfCode(0), std::nullopt);
    EXPECT_EQ(OrientationNamed("landscape"), Orientation::Landscape);
    EXPECT_EQ(OrientationNamed(NameOf(Orientation::Portrait)), Orientation::Portrait);
    EXPECT_EQ(OrientationNamed("Port"), std::nullopt);
    EXPECT_TRUE(IsSupportedResolution(600));
    EXPECT_FALSE(IsSupportedResolution(72));
}

} // namespace
} // namespace w16::printer
