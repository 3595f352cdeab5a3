// The chart drawn on the PDF printer's device context, rendered at the page's own
// resolution and looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/gdi/printer/page_setup.h"
#include "platform/gdi/printer/printing.h"
#include "print/chart_page.h"
#include "print/gdi_canvas.h"
#include "tests/print/chart_checks.h"
#include "win16.h"

namespace printtest {
namespace {

namespace fs = std::filesystem;
using w16::printer::RenderedPage;

// Gives each test its own temporary folder for settings and output, so that neither the user's
// configuration nor real print queues play a part. Print runs one complete job through the PDF
// printer and hands back the rendered sheet.
class ChartOnPdf : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable string that ends in
        // six of them.
        std::string pattern = (fs::temp_directory_path() / "chart-pdf-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        // The environment is set before the kernel is reset and printing started, so that whatever
        // they read from it points into the test folder.
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        // No socket exists at this path, so CUPS has no server to answer with queues.
        setenv("CUPS_SERVER", (root_ / "no-cupsd.sock").c_str(), 1);
        w16::ResetKernel();
        w16::StartPrinting();
        // Sends the finished PDF to the folder where Print looks for it.
        WriteProfileString("PDF Printer", "Folder", (root_ / "out").c_str());
    }
    void TearDown() override {
        w16::ResetGdi();
        w16::ResetKernel();
        unsetenv("CUPS_SERVER");
        fs::remove_all(root_);
    }

    // Prints the page and renders it; the PNG stays in the test build folder for a look.
    RenderedPage Print(const ChartPage& page, HDC dc, const std::string& name) {
        const char document[] = "bio -- Quillon.";
        // The length leaves out the terminating null. These checks are EXPECT, not ASSERT, because
        // an ASSERT can't be used in a function that returns a value.
        EXPECT_EQ(Escape(dc, STARTDOC, sizeof document - 1, document, nullptr), 1);
        GdiChartCanvas canvas(dc, 0);
        PrintChart(canvas, page);
        // NEWFRAME ends the page and ENDDOC the job; the PDF is looked for only after both. The
        // document name ends in a dot, yet the file name has just one dot before "pdf".
        EXPECT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 1);
        EXPECT_EQ(Escape(dc, ENDDOC, 0, nullptr, nullptr), 1);
        const fs::path pdf = root_ / "out" / "bio -- Quillon.pdf";
        EXPECT_TRUE(fs::exists(pdf));
        RenderedPage paper = RenderedPage::Render(pdf.string(), 300,
                                                  (fs::path(PRINT_TEST_OUTPUT_DIR) / (name + ".png")).string());
        // Each case prints under the same document name, so a file left behind would let the next
        // case's existence check pass without a new PDF.
        fs::remove(pdf);
        return paper;
    }

    fs::path root_;
};

TEST_F(ChartOnPdf, EveryPartOfThePageIsWhereItWasPut) {
    struct Case {
        const char* name;
        int16_t showLine, lineStyle, ptLines, showDanger;
    };
    // Together the cases cover all three grid settings, both line styles, the three pen widths,
    // and the critical days on and off. The names become PNG file names, so they have to differ.
    const Case cases[] = {
        {"chart-grid-5-dotted", 1, 0, 2, 1},
        {"chart-grid-none", 0, 0, 1, 0},
        {"chart-grid-every-day-solid", 2, 1, 3, 1},
    };
    const w16::printer::PageGeometry sheet = w16::printer::GeometryOf({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One device context per job, as the program makes them.
        HDC dc = CreateDC("PDF", "PDF Printer", "PDF:", nullptr);
        ASSERT_NE(dc, 0);
        const int16_t cx = GetDeviceCaps(dc, HORZRES), cy = GetDeviceCaps(dc, VERTRES);
        // Ties the device context to the geometry that supplies the margin below; if the two
        // disagreed, every position would be looked for in the wrong place.
        ASSERT_EQ(cx, sheet.printableWidth);
        ChartPage page = DefaultPage(cx, cy);
        page.layout.showLine = c.showLine;
        page.layout.lineStyle = c.lineStyle;
        page.layout.ptLines = c.ptLines;
        page.layout.showDanger = c.showDanger;
        // The plan is recorded on the same device context that prints, so its text sizes are those
        // of the printer's fonts.
        const ChartPlan plan = PlanOn(dc, page);
        const RenderedPage paper = Print(page, dc, c.name);
        ASSERT_FALSE(paper.empty()) << paper.error();
        // Page coordinates start at the printable area while the rendered sheet includes the
        // margin, hence the offset on both axes. The slack stays at its default of 0: no line may
        // have moved.
        ExpectPrintedChart(paper, page, plan,
                           POINT{static_cast<int16_t>(sheet.marginPixels),
                                 static_cast<int16_t>(sheet.marginPixels)});
        DeleteDC(dc);
    }
}

} // namespace
} // namespace printtest
