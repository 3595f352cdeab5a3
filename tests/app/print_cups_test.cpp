// Printing the chart from the menu to a real CUPS queue: a private cupsd with a cups-pdf
// queue, started for this suite. Skipped when cupsd or cups-pdf is missing.
#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/gdi/printer/page_setup.h"
#include "print/chart_state.h"
#include "print/print_job.h"
#include "state/registry.h"
#include "tests/app/print_fixture.h"
#include "tests/gdi/printer/cups_server.h"
#include "tests/print/chart_checks.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;
using w16::printer::PrivateCupsServer;
using w16::printer::RenderedPage;

// One server serves the whole suite, so outputs and jobs pile up from test to test. Tests
// therefore compare against counts taken at their own start.
class PrintToCups : public PrintProgram {
  protected:
    // Start returns the reason why the server cannot be used, or an empty string when it runs;
    // SetUp turns a reason into a skip.
    static void SetUpTestSuite() { skip_ = server_.Start(); }
    static void TearDownTestSuite() { server_.Stop(); }
    void SetUp() override {
        PrintProgram::SetUp();
        // GTEST_SKIP returns from SetUp, so the program is not pointed at a server that did not
        // start. Otherwise the socket is set first and the restart comes after it, so that the
        // program starts with the queue known.
        if (!skip_.empty()) GTEST_SKIP() << skip_;
        cupsServer = server_.socket();
        Restart();
    }

    static inline std::string skip_;
    static inline PrivateCupsServer server_;
};

TEST_F(PrintToCups, TheChartArrivesFromTheQueue) {
    ChartPage page{};
    // Empty until the queue's device context exists to measure on, and still empty if an ASSERT
    // leaves that step early; it is checked again before use.
    std::optional<printtest::ChartPlan> plan;
    const size_t before = server_.Outputs().size();
    Run({[this] { Menu("cp"); },
         [&, this] {
             HWND confirm = Dialog("Biorhythm Printing Job");
             ASSERT_NE(confirm, 0);
             EXPECT_EQ(Field(confirm, 31002), "biotest on CUPS:") << "the queue is the default";
             ClickButton(confirm, IDOK);
         },
         [&, this] {
             EXPECT_TRUE(IsWindowEnabled(hWndFrame));
             page = CurrentChartPage();
             HDC queue = CreateDC("CUPS", PrivateCupsServer::kQueue, "CUPS:", nullptr);
             ASSERT_NE(queue, 0);
             // Planned on a context of the same queue, because the layout depends on the device it
             // is measured on.
             plan.emplace(printtest::PlanOn(queue, page));
             DeleteDC(queue);
         }});
    // The queue works on its own time after the program has finished, so the test has to wait for
    // the file.
    const fs::path output = server_.WaitForOutput("bio");
    ASSERT_FALSE(output.empty()) << "nothing arrived; see " << server_.errorLog();
    EXPECT_EQ(server_.Outputs().size(), before + 1);
    const RenderedPage paper =
        RenderedPage::Render(output.string(), 300, PngPath("printed-chart-cups.png"));
    ASSERT_FALSE(paper.empty()) << paper.error();
    // The queue keeps half an inch off every edge.
    EXPECT_EQ(page.ptCY, 3000);
    // At 300 dots per inch, half an inch is 150 pixels: 3000 printable rows plus 150 at top and
    // bottom make 3300, an 11-inch page. The same 150 shifts the page's coordinates to the paper's
    // below.
    ASSERT_TRUE(plan);
    printtest::ExpectPrintedChart(paper, page, *plan, POINT{150, 150}, 2);
}

TEST_F(PrintToCups, PrinterSetupListsTheQueueBesideThePdfPrinter) {
    std::vector<std::string> entries;
    std::string selected;
    Run({[this] { Menu("cr"); },
         [&, this] {
             HWND list = GetDlgItem(Dialog("Select Printer"), 5021);
             ASSERT_NE(list, 0);
             // If the list reports an error, the count is negative and the loop does not run.
             for (LRESULT i = 0; i < SendMessage(list, CB_GETCOUNT, 0, 0); ++i) {
                 char text[96] = {};
                 SendMessage(list, CB_GETLBTEXT, static_cast<WPARAM>(i),
                             static_cast<LPARAM>(PtrToFar(text)));
                 entries.push_back(text);
             }
             selected = Text(list);
             ClickButton(Dialog("Select Printer"), IDCANCEL);
         }});
    // Sorted so that the order in which printers are listed does not matter; upper case sorts
    // first, so "PDF" comes before "biotest".
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"PDF Printer on PDF:", "biotest on CUPS:"}));
    EXPECT_EQ(selected, "biotest on CUPS:") << "the queue is the default printer";
}

TEST_F(PrintToCups, CancelLeavesNoJobInTheQueue) {
    const size_t outputs = server_.Outputs().size();
    const int jobs = server_.JobCount();
    Run({[this] { Menu("cp"); },
         [this] {
             ASSERT_NE(Dialog("Biorhythm Printing Job"), 0);
             // Both keys are sent in one step: Return accepts the confirmation and Escape is left
             // for the progress box that it brings up.
             Press(VK_RETURN);
             Press(VK_ESCAPE); // in the progress box, while the page spools
         },
         [this] { EXPECT_EQ(bAbortPrinting, 0); }});
    EXPECT_EQ(server_.NewestActiveJob(), 0);
    EXPECT_EQ(server_.JobCount(), jobs);
    EXPECT_EQ(server_.Outputs().size(), outputs);
}

TEST_F(PrintToCups, ARefusedJobIsToldAndGoesNoFurther) {
    // Changes the server shared by the suite, so it must be undone at the end of the test.
    ASSERT_TRUE(server_.AcceptJobs(false));
    std::string told;
    Run({[this] { Menu("cp"); }, [this] { ClickButton(Dialog("Biorhythm Printing Job"), IDOK); },
         [&, this] {
             HWND box = Dialog("Error");
             ASSERT_NE(box, 0) << "the refusal is told";
             told = MessageText(box);
             Press(VK_RETURN);
         },
         [this] {
             EXPECT_EQ(Dialog("bio - printing"), 0);
             EXPECT_TRUE(IsWindowEnabled(hWndFrame));
             EXPECT_EQ(hPtrDC, 0);
         },
         // No page is drawn for a job that never started.
         [this] { EXPECT_EQ(PrintWatched(false), std::vector<int>{}); },
         [this] { Press(VK_RETURN); }});
    EXPECT_NE(told.find("cannot be printed on biotest"), std::string::npos) << told;
    EXPECT_EQ(server_.NewestActiveJob(), 0);
    // Accepts jobs again for the tests that follow. A failed ASSERT in a step leaves only that
    // step, so this line is still reached.
    EXPECT_TRUE(server_.AcceptJobs(true));
}

} // namespace
} // namespace apptest
