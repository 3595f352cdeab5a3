/*
 * Drives print jobs through the printer escapes and judges them by the files they leave. A job
 * goes from StartDoc through drawing and NewFrame to EndDoc, which delivers the PDF; an abort, a
 * refusal by the abort procedure or the destruction of the job ends it with no file. The page is
 * reached through the job and has to be marked as drawn. Tests share an output folder under the
 * fixture's root and an AbortLog that counts and steers the abort procedure.
 */
#include "platform/gdi/printer/print_job.h"

#include "platform/gdi/printer/vector_painter.h"
#include "profile_fixture.h"

namespace w16::printer {
namespace {

namespace fs = std::filesystem;

// An arbitrary value that the job only has to hand on; AbortLog::Proc checks that it arrives
// unchanged.
constexpr HDC kDc = 0x1234;

class PrintJobTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        out_ = root() / "out";
    }
    void TearDown() override {
        // A test's notice may refer to its local variables, which are gone by now.
        SetDeliveryFailureNotice(nullptr);
        ProfileTest::TearDown();
    }

    std::unique_ptr<PrintJob> MakeJob(PageSetup setup = {}) {
        return std::make_unique<PrintJob>(Destination{DriverKind::Pdf, out_.string(), ""}, setup);
    }
    // The ASSERT leaves only this helper, not the test that called it; without a page nothing is
    // drawn or marked.
    static void Draw(PrintJob& job) {
        ASSERT_NE(job.page(), nullptr);
        DrawLine(job.page(), {10, 10}, {100, 10}, Stroke{});
        job.MarkDrawn();
    }
    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        // The folder appears only when a PDF is delivered, and directory_iterator throws on a
        // missing one.
        if (fs::exists(out_))
            for (const auto& entry : fs::directory_iterator(out_))
                files.push_back(entry.path());
        return files;
    }
    // Counts page objects in the raw bytes, which works as long as they are written uncompressed
    // with this exact spacing. The page tree's "/Type /Pages" contains the same text, so a match
    // followed by "s" adds 0; a file with two pages and one tree node has three matches and counts
    // 2.
    static int Pages(const fs::path& pdf) {
        std::ifstream in(pdf, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        const std::string page = "/Type /Page";
        int pages = 0;
        for (size_t at = text.find(page); at != std::string::npos; at = text.find(page, at + 1))
            pages += text.compare(at, page.size() + 1, page + "s") != 0;
        return pages;
    }

    fs::path out_;
};

TEST_F(PrintJobTest, EscapesInWindowsOrderMakeOneDocument) {
    enum Step { Start, DrawSome, NewFrame, Abort, End };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        // Drawing gives no result, so this list is shorter than steps: Start, DrawSome, NewFrame,
        // End yields three values.
        std::vector<int16_t> results; // of the escapes, in order
        int pages;                    // of the file written, -1 for none
    };
    // A page counts once it has been drawn on: the blank page that follows the last NewFrame is
    // not written, while a drawn page without NewFrame is. A second StartDoc is refused and leaves
    // the first document going.
    const Case cases[] = {
        {"one page", {Start, DrawSome, NewFrame, End}, {1, 1, 1}, 1},
        {"two pages", {Start, DrawSome, NewFrame, DrawSome, NewFrame, End}, {1, 1, 1, 1}, 2},
        {"a last page not ended is kept", {Start, DrawSome, NewFrame, DrawSome, End}, {1, 1, 1}, 2},
        {"no page", {Start, End}, {1, SP_ERROR}, -1},
        {"aborted", {Start, DrawSome, Abort, End}, {1, 1, SP_ERROR}, -1},
        {"aborted after a page", {Start, DrawSome, NewFrame, Abort, End}, {1, 1, 1, SP_ERROR}, -1},
        {"nothing started", {NewFrame, Abort, End}, {SP_ERROR, SP_ERROR, SP_ERROR}, -1},
        {"started twice", {Start, Start, DrawSome, End}, {1, SP_ERROR, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without files, so whatever is found afterwards is its own.
        fs::remove_all(out_);
        auto job = MakeJob();
        std::vector<int16_t> results;
        for (Step step : c.steps) {
            switch (step) {
            case Start: results.push_back(job->StartDoc("Chart")); break;
            case DrawSome: Draw(*job); break;
            case NewFrame: results.push_back(job->NewFrame()); break;
            case Abort: results.push_back(job->AbortDoc()); break;
            case End: results.push_back(job->EndDoc()); break;
            }
        }
        EXPECT_EQ(results, c.results);
        std::vector<fs::path> files = Files();
        if (c.pages < 0) {
            EXPECT_TRUE(files.empty());
        } else {
            ASSERT_EQ(files.size(), 1u);
            EXPECT_EQ(files[0].filename(), "Chart.pdf");
            EXPECT_EQ(job->delivered(), files[0].string());
            EXPECT_EQ(Pages(files[0]), c.pages);
        }
    }
}

// The abort procedure is a plain function pointer and cannot carry data, hence the static state.
// Reset must run before each use, or counts from an earlier job would shift the refused call.
struct AbortLog {
    static inline int calls = 0;
    static inline int refuseAt = 0; // the call that returns FALSE, 0 for none
    static inline PrintJob* abortFrom = nullptr;
    static BOOL Proc(HDC dc, int16_t code) {
        EXPECT_EQ(dc, kDc);
        EXPECT_EQ(code, 0);
        ++calls;
        if (abortFrom) abortFrom->AbortDoc();
        // The count goes up first, so refuseAt 1 refuses the first call and 0 matches none. When
        // the procedure calls AbortDoc it still returns TRUE, and the job has to notice the abort
        // by itself.
        return calls != refuseAt;
    }
    static void Reset(int refuse, PrintJob* aborter) {
        calls = 0;
        refuseAt = refuse;
        abortFrom = aborter;
    }
};

TEST_F(PrintJobTest, TheAbortProcedureRunsWhileThePageSpools) {
    auto job = MakeJob();
    AbortLog::Reset(0, nullptr);
    job->SetAbortProc(kDc, AbortLog::Proc);
    ASSERT_EQ(job->StartDoc("Chart"), 1);
    Draw(*job);
    // Setting the procedure, starting and drawing must not call it; the calls begin with NewFrame.
    EXPECT_EQ(AbortLog::calls, 0);
    EXPECT_EQ(job->NewFrame(), 1);
    EXPECT_GE(AbortLog::calls, 1);
    EXPECT_EQ(job->EndDoc(), 1);
    EXPECT_EQ(Files().size(), 1u);
}

TEST_F(PrintJobTest, CancellingWhileSpoolingLeavesNoFile) {
    for (bool throughAbortDoc : {false, true}) {
        SCOPED_TRACE(throughAbortDoc ? "ABORTDOC from the abort procedure" : "FALSE returned");
        auto job = MakeJob();
        AbortLog::Reset(throughAbortDoc ? 0 : 1, throughAbortDoc ? job.get() : nullptr);
        job->SetAbortProc(kDc, AbortLog::Proc);
        ASSERT_EQ(job->StartDoc("Chart"), 1);
        Draw(*job);
        EXPECT_EQ(job->NewFrame(), SP_APPABORT);
        EXPECT_EQ(job->page(), nullptr);
        // NewFrame has already ended the document, so both escapes that follow find nothing open.
        EXPECT_EQ(job->AbortDoc(), SP_ERROR);
        EXPECT_EQ(job->EndDoc(), SP_ERROR);
        EXPECT_TRUE(Files().empty());
    }
}

TEST_F(PrintJobTest, AJobDroppedHalfWayLeavesNoFile) {
    auto job = MakeJob();
    ASSERT_EQ(job->StartDoc("Chart"), 1);
    Draw(*job);
    ASSERT_EQ(job->NewFrame(), 1);
    // Destroys the job with one finished page and no EndDoc; finished pages alone must not produce
    // a file.
    job.reset();
    EXPECT_TRUE(Files().empty());
}

TEST_F(PrintJobTest, AFailedDeliveryIsReportedAndToldToTheUser) {
    std::ofstream(root() / "plain") << "not a folder";
    // Changed before MakeJob, which copies the path into the job's destination. StartDoc and
    // NewFrame still succeed, since the folder is first needed when EndDoc delivers.
    out_ = root() / "plain" / "out";
    std::string told;
    SetDeliveryFailureNotice([&](const std::string& message) { told = message; });
    auto job = MakeJob();
    ASSERT_EQ(job->StartDoc("bio -- Quillon."), 1);
    Draw(*job);
    ASSERT_EQ(job->NewFrame(), 1);
    EXPECT_EQ(job->EndDoc(), SP_ERROR);
    EXPECT_NE(told.find("bio -- Quillon."), std::string::npos) << told;
    EXPECT_NE(told.find("plain"), std::string::npos) << told;
}

} // namespace
} // namespace w16::printer
