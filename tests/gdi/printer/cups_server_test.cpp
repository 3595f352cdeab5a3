// Against a real CUPS server: a private cupsd with a cups-pdf queue, on its own socket and
// with its own folders, started for this suite. Skipped when cupsd or cups-pdf is missing.
#include "cups_server.h"
#include "platform/gdi/printer/cups_client.h"
#include "platform/gdi/printer/print_job.h"
#include "platform/gdi/printer/printing.h"
#include "platform/gdi/printer/vector_painter.h"
#include "rendered_page.h"
#include "win16.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace w16::printer {
namespace {

namespace fs = std::filesystem;

const char* const kQueue = PrivateCupsServer::kQueue;

// One cupsd serves the whole suite, so its jobs and output files add up from test to test; a test
// that counts them must compare with a count taken before its own job.
class CupsServer : public ::testing::Test {
  protected:
    // The configuration folder is moved under the server's own root before ResetKernel, so that
    // profile state built after the reset comes from there and not from the user's WIN.INI.
    // Without a root the environment stays as it was, and the tests are left to skip_.
    static void SetUpTestSuite() {
        skip_ = server_.Start();
        if (!server_.root().empty())
            setenv("XDG_CONFIG_HOME", (server_.root() / "config").c_str(), 1);
        ResetKernel();
    }

    // The environment belongs to the whole test process, so CUPS_SERVER is removed here rather
    // than left naming a server that has stopped.
    static void TearDownTestSuite() {
        server_.Stop();
        ResetGdi();
        unsetenv("CUPS_SERVER");
    }

    void SetUp() override {
        if (!skip_.empty()) GTEST_SKIP() << skip_;
    }

    // Checks with EXPECT because a gtest ASSERT cannot return from a function that has a result;
    // when StartDoc fails there is no page, drawing is passed over and the caller still gets a
    // job. The rectangle is 1000 - 100 = 900 by 600 - 100 = 500 pixels, which
    // PrintsAJobThatEndsAsAPdf measures again in the output.
    static std::unique_ptr<PrintJob> StartJob() {
        auto job =
            std::make_unique<PrintJob>(Destination{DriverKind::Cups, "", kQueue}, PageSetup{});
        EXPECT_EQ(job->StartDoc("bio -- Quillon."), 1);
        if (job->page()) {
            DrawRectangle(job->page(), {100, 100, 1000, 600}, Stroke{}, Fill{});
            // The painter is given only the page, not the job, so the job has to be told that
            // something was drawn.
            job->MarkDrawn();
        }
        return job;
    }

    // Empty when the server started; otherwise the reason, which SetUp hands to GTEST_SKIP before
    // each test.
    static inline std::string skip_;
    static inline PrivateCupsServer server_;
};

TEST_F(CupsServer, ListsTheQueueAsTheDefault) {
    auto queues = ListCupsQueues();
    ASSERT_TRUE(queues.has_value());
    ASSERT_EQ(queues->size(), 1u);
    EXPECT_EQ((*queues)[0].name, kQueue);
    EXPECT_TRUE((*queues)[0].isDefault);
}

TEST_F(CupsServer, TheQueueBecomesTheDefaultPrinterWithItsMargins) {
    StartPrinting();
    char value[80] = {};
    GetProfileString("devices", kQueue, "", value, sizeof value);
    EXPECT_STREQ(value, "CUPS,CUPS:");
    GetProfileString("windows", "device", "", value, sizeof value);
    EXPECT_STREQ(value, "biotest,CUPS,CUPS:");
    GetProfileString("devices", "PDF Printer", "", value, sizeof value);
    EXPECT_STREQ(value, "PDF,PDF:");

    HDC dc = CreateDC("CUPS", kQueue, "CUPS:", nullptr);
    ASSERT_NE(dc, 0);
    // A margin of 1270 is 150 pixels at 300 dpi, so a Letter page of 2550 by 3300 pixels leaves
    // 2250 by 3000 to print on.
    PageGeometry page = GeometryOf({Paper::Letter, Orientation::Portrait, 300}, 1270);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), page.printableWidth);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), page.printableHeight);
    DeleteDC(dc);
    EXPECT_EQ(CreateDC("CUPS", "nosuchqueue", "CUPS:", nullptr), 0);
}

TEST_F(CupsServer, PrintsAJobThatEndsAsAPdf) {
    auto job = StartJob();
    ASSERT_EQ(job->NewFrame(), 1);
    ASSERT_EQ(job->EndDoc(), 1);
    // For a delivery of "biotest 12" this takes "12". The next check puts the two parts together
    // again, so extra words or a missing space fail there.
    std::string id = job->delivered().substr(job->delivered().rfind(' ') + 1);
    EXPECT_EQ(job->delivered(), std::string(kQueue) + " " + id);
    const fs::path output = server_.WaitForOutput("job_" + id + ".pdf");
    ASSERT_FALSE(output.empty()) << "no output for job " << id << "; see " << server_.errorLog();
    std::ifstream in(output, std::ios::binary);
    // Four bytes are read into five, so the last zero ends the string for the comparison.
    char magic[5] = {};
    in.read(magic, 4);
    EXPECT_STREQ(magic, "%PDF");

    // The rectangle came through the queue's filters about as large as it was drawn.
    const std::string png = (fs::current_path() / "cups-job.png").string();
    RenderedPage page = RenderedPage::Render(output.string(), 300, png);
    ASSERT_FALSE(page.empty()) << page.error();
    int left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_TRUE(page.inkBox(0, 0, page.width(), page.height(), left, top, right, bottom));
    // The tolerances are 5 percent of the drawn size: 45 of 900 and 25 of 500.
    EXPECT_NEAR(right - left, 900, 45);
    EXPECT_NEAR(bottom - top, 500, 25);
}

TEST_F(CupsServer, CancellingLeavesNoJobBehind) {
    for (bool throughAbortDoc : {true, false}) {
        SCOPED_TRACE(throughAbortDoc ? "ABORTDOC" : "abort procedure");
        size_t before = server_.Outputs().size();
        auto job = StartJob();
        // The job exists on the server from STARTDOC on.
        const int id = server_.NewestActiveJob();
        ASSERT_NE(id, 0);
        if (throughAbortDoc) {
            EXPECT_EQ(job->AbortDoc(), 1);
        } else {
            // The refusal takes effect inside NewFrame, which runs the procedure while it spools
            // the page; ABORTDOC above needs no procedure.
            job->SetAbortProc(1, [](HDC, int16_t) -> BOOL { return FALSE; });
            EXPECT_EQ(job->NewFrame(), SP_APPABORT);
        }
        EXPECT_EQ(job->EndDoc(), SP_ERROR);
        EXPECT_FALSE(server_.KnowsJob(id));
        EXPECT_EQ(server_.Outputs().size(), before);
    }
}

} // namespace
} // namespace w16::printer

namespace w16::printer {
namespace {

// Uses no fixture, so it also runs where cupsd is not installed. A missing server must show up at
// StartDoc, before the program draws anything.
TEST(NoCupsServer, NoQueuesAndNoJob) {
    std::string missing = (std::filesystem::temp_directory_path() / "no-such-cupsd.sock").string();
    setenv("CUPS_SERVER", missing.c_str(), 1);
    EXPECT_FALSE(ListCupsQueues().has_value());
    PrintJob job(Destination{DriverKind::Cups, "", "biotest"}, PageSetup{});
    std::string told;
    SetDeliveryFailureNotice([&](const std::string& message) { told = message; });
    EXPECT_EQ(job.StartDoc("Chart"), SP_ERROR);
    EXPECT_EQ(job.page(), nullptr);
    EXPECT_NE(told.find("no CUPS server"), std::string::npos) << told;
    // The notice holds a reference to told, so it is taken away before that variable goes out of
    // scope.
    SetDeliveryFailureNotice(nullptr);
    unsetenv("CUPS_SERVER");
}

} // namespace
} // namespace w16::printer
