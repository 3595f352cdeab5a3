#include "platform/gdi/printer/vector_painter.h"

#include "platform/gdi/printer/print_job.h"
#include "profile_fixture.h"
#include "rendered_page.h"

namespace w16::printer {
namespace {

class VectorPainterTest : public ProfileTest {};

// Draws each primitive on a printed page and finds it on the page pdftoppm makes of it.
TEST_F(VectorPainterTest, PrimitivesLandOnTheirDevicePixels) {
    struct Case {
        Paper paper;
        int dpi;
    };
    for (Case c : {Case{Paper::Letter, 150}, Case{Paper::Letter, 300}, Case{Paper::A4, 150},
                   Case{Paper::A4, 300}}) {
        std::string name =
            std::string("primitives-") + InfoOf(c.paper).name + "-" + std::to_string(c.dpi);
        SCOPED_TRACE(name);
        PageSetup setup{c.paper, Orientation::Portrait, c.dpi};
        PrintJob job(Destination{DriverKind::Pdf, root().string(), ""}, setup);
        ASSERT_EQ(job.StartDoc(name), 1);
        cairo_t* page = job.page();
        const Stroke black{};
        const Stroke thick{true, 3, {}, 0};
        const double dot = 3.0 * c.dpi / 96;
        const Stroke dotted{true, 1, {dot, dot}, 0};
        DrawLine(page, {200, 100}, {200, 300}, black);
        DrawLine(page, {100, 400}, {600, 400}, thick);
        DrawRectangle(page, {100, 500, 400, 700}, black, Fill{});
        DrawRectangle(page, {500, 500, 600, 600}, black, Fill{true, 0});
        DrawEllipse(page, {700, 500, 900, 700}, black, Fill{});
        DrawLine(page, {100, 800}, {700, 800}, dotted);
        job.MarkDrawn();
        ASSERT_EQ(job.EndDoc(), 1);

        std::string png = (std::filesystem::current_path() / (name + ".png")).string();
        RenderedPage r = RenderedPage::Render(job.delivered(), c.dpi, png);
        ASSERT_FALSE(r.empty()) << r.error();
        std::printf("page rendered to %s\n", png.c_str());
        const int m = GeometryOf(setup).marginPixels;
        auto dark = [&](int x, int y) { return r.dark(m + x, m + y); };

        // A 1-pixel line: its column only, from its start to just before its end.
        EXPECT_TRUE(dark(200, 100) && dark(200, 200) && dark(200, 299));
        EXPECT_FALSE(dark(199, 200) || dark(201, 200) || dark(200, 99) || dark(200, 300));
        // A 3-pixel pen: three rows centred on the line.
        EXPECT_TRUE(dark(300, 399) && dark(300, 400) && dark(300, 401));
        EXPECT_FALSE(dark(300, 397) || dark(300, 403));
        // Rectangle outline on its outermost pixels, white inside.
        EXPECT_TRUE(dark(100, 600) && dark(399, 600) && dark(250, 500) && dark(250, 699));
        EXPECT_FALSE(dark(98, 600) || dark(401, 600) || dark(250, 600) || dark(250, 701));
        EXPECT_TRUE(dark(550, 550) && dark(501, 599));
        EXPECT_FALSE(dark(602, 550));
        // Ellipse touching its box's edges at their middles only.
        EXPECT_TRUE(dark(800, 500) && dark(800, 699) && dark(700, 600) && dark(899, 600));
        EXPECT_FALSE(dark(800, 600) || dark(702, 502) || dark(897, 697));
        // Dots and gaps along the dotted line, about as long as the pen's dot.
        int changes = 0;
        for (int x = 101; x < 700; ++x)
            changes += dark(x, 800) != dark(x - 1, 800);
        int expected = static_cast<int>(600 / dot);
        EXPECT_GE(changes, expected * 8 / 10);
        EXPECT_LE(changes, expected * 12 / 10 + 2);
    }
}

} // namespace
} // namespace w16::printer
