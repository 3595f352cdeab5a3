// Against a real CUPS server: a private cupsd with a cups-pdf queue, on its own socket and
// with its own folders, started for this suite. Skipped when cupsd or cups-pdf is missing.
#include "platform/gdi/printer/cups_client.h"
#include "platform/gdi/printer/print_job.h"
#include "platform/gdi/printer/printing.h"
#include "platform/gdi/printer/vector_painter.h"
#include "rendered_page.h"
#include "win16.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace w16::printer {
namespace {

namespace fs = std::filesystem;

const char* const kCupsd = "/usr/sbin/cupsd";
const char* const kLpadmin = "/usr/sbin/lpadmin";
const char* const kBackend = "/usr/lib/cups/backend/cups-pdf";
const char* const kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
// cups-pdf reads its settings from here only, one file per queue it is named for.
const char* const kCupsPdfConfigFolder = "/etc/cups";
const char* const kQueue = "biotest";

pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

int RunToEnd(const std::vector<std::string>& args) {
    pid_t pid = Spawn(args);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status)
                                                                           : -1;
}

// Whether the backend has written the file to its end: a PDF closes with "%%EOF".
bool WrittenToTheEnd(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const size_t tail = bytes.size() > 1024 ? bytes.size() - 1024 : 0;
    return bytes.find("%%EOF", tail) != std::string::npos;
}

template <class Ready> bool WaitFor(Ready ready) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

class CupsServer : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const char* needed : {kCupsd, kLpadmin, kBackend, kPpd})
            if (!fs::exists(needed)) {
                skip_ = std::string(needed) + " is missing: install the packages cups and "
                                              "printer-driver-cups-pdf to run this test";
                return;
            }
        if (access(kCupsPdfConfigFolder, W_OK) != 0) {
            skip_ = std::string("cannot write ") + kCupsPdfConfigFolder +
                    ", where cups-pdf looks for its queue's settings";
            return;
        }
        std::string pattern = (fs::temp_directory_path() / "cupsd-test-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        for (const char* sub :
             {"conf", "spool", "cache", "state", "log", "out", "pdfspool", "tmp", "config"})
            fs::create_directory(root_ / sub);
        // Filters run as an unprivileged user and need to get through and write.
        fs::permissions(root_,
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::permissions(root_ / "tmp", fs::perms::all | fs::perms::sticky_bit);
        socket_ = (root_ / "cups.sock").string();
        std::ofstream(root_ / "conf" / "cupsd.conf")
            << "Listen " << socket_ << "\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
            << "<Location />\n Order allow,deny\n Allow all\n</Location>\n"
            << "<Policy default>\n <Limit All>\n  Order deny,allow\n  Allow all\n </Limit>\n"
               "</Policy>\n";
        std::ofstream(root_ / "conf" / "cups-files.conf")
            << "ServerRoot " << (root_ / "conf").string() << "\nRequestRoot "
            << (root_ / "spool").string() << "\nCacheDir " << (root_ / "cache").string()
            << "\nStateDir " << (root_ / "state").string() << "\nTempDir "
            << (root_ / "tmp").string() << "\nAccessLog " << (root_ / "log/access_log").string()
            << "\nErrorLog " << (root_ / "log/error_log").string() << "\nPageLog "
            << (root_ / "log/page_log").string()
            << "\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nSystemGroup root\n"
               "Sandboxing Relaxed\n";
        backendName_ = "biotest-" + std::to_string(getpid());
        cupsPdfConfig_ = fs::path(kCupsPdfConfigFolder) / ("cups-pdf-" + backendName_ + ".conf");
        std::ofstream(cupsPdfConfig_)
            << "Out " << (root_ / "out").string() << "\nAnonDirName " << (root_ / "out").string()
            << "\nSpool " << (root_ / "pdfspool").string() << "\nLog " << (root_ / "log").string()
            << "\nGrp root\n";

        // Half an inch that the printer cannot reach on Letter.
        std::ifstream original(kPpd);
        std::ofstream ppd(root_ / "biotest.ppd");
        for (std::string line; std::getline(original, line);)
            ppd << (line.rfind("*ImageableArea Letter/", 0) == 0
                        ? "*ImageableArea Letter/US Letter: \"36 36 576 756\""
                        : line)
                << "\n";
        ppd.close();

        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        ResetKernel();
        setenv("CUPS_SERVER", socket_.c_str(), 1);
        cupsd_ = Spawn({kCupsd, "-f", "-c", (root_ / "conf/cupsd.conf").string(), "-s",
                        (root_ / "conf/cups-files.conf").string()});
        if (cupsd_ <= 0 || !WaitFor([] { return ListCupsQueues().has_value(); })) {
            skip_ = "the private cupsd did not start; see " + (root_ / "log/error_log").string();
            return;
        }
        if (RunToEnd({kLpadmin, "-h", socket_, "-p", kQueue, "-E", "-v",
                      "cups-pdf:/" + backendName_, "-P", (root_ / "biotest.ppd").string()}) != 0 ||
            RunToEnd({kLpadmin, "-h", socket_, "-d", kQueue}) != 0)
            skip_ = "lpadmin could not add the cups-pdf queue";
    }

    static void TearDownTestSuite() {
        if (cupsd_ > 0) {
            kill(cupsd_, SIGTERM);
            waitpid(cupsd_, nullptr, 0);
        }
        ResetGdi();
        unsetenv("CUPS_SERVER");
        if (!cupsPdfConfig_.empty()) fs::remove(cupsPdfConfig_);
        if (!root_.empty()) fs::remove_all(root_);
    }

    void SetUp() override {
        if (!skip_.empty()) GTEST_SKIP() << skip_;
    }

    static std::vector<fs::path> Outputs() {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(root_ / "out"))
            files.push_back(entry.path());
        return files;
    }

    // The job as the server remembers it, completed or not.
    static bool ServerKnowsJob(int id) {
        cups_job_t* jobs = nullptr;
        int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue, 0, CUPS_WHICHJOBS_ALL);
        bool found = false;
        for (int i = 0; i < count; ++i)
            found = found || jobs[i].id == id;
        cupsFreeJobs(count, jobs);
        return found;
    }

    static std::unique_ptr<PrintJob> StartJob() {
        auto job =
            std::make_unique<PrintJob>(Destination{DriverKind::Cups, "", kQueue}, PageSetup{});
        EXPECT_EQ(job->StartDoc("bio -- Quillon."), 1);
        if (job->page()) {
            DrawRectangle(job->page(), {100, 100, 1000, 600}, Stroke{}, Fill{});
            job->MarkDrawn();
        }
        return job;
    }

    static inline std::string skip_;
    static inline fs::path root_;
    static inline std::string socket_;
    static inline std::string backendName_;
    static inline fs::path cupsPdfConfig_;
    static inline pid_t cupsd_ = 0;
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
    std::string id = job->delivered().substr(job->delivered().rfind(' ') + 1);
    EXPECT_EQ(job->delivered(), std::string(kQueue) + " " + id);
    fs::path output;
    ASSERT_TRUE(WaitFor([&] {
        for (const fs::path& file : Outputs())
            if (file.filename().string().find("job_" + id + ".pdf") != std::string::npos)
                output = file;
        return !output.empty() && WrittenToTheEnd(output);
    })) << "no output for job "
        << id << "; see " << (root_ / "log/error_log").string();
    std::ifstream in(output, std::ios::binary);
    char magic[5] = {};
    in.read(magic, 4);
    EXPECT_STREQ(magic, "%PDF");

    // The rectangle came through the queue's filters about as large as it was drawn.
    const std::string png = (fs::current_path() / "cups-job.png").string();
    RenderedPage page = RenderedPage::Render(output.string(), 300, png);
    ASSERT_FALSE(page.empty()) << page.error();
    int left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_TRUE(page.inkBox(0, 0, page.width(), page.height(), left, top, right, bottom));
    EXPECT_NEAR(right - left, 900, 45);
    EXPECT_NEAR(bottom - top, 500, 25);
}

TEST_F(CupsServer, CancellingLeavesNoJobBehind) {
    for (bool throughAbortDoc : {true, false}) {
        SCOPED_TRACE(throughAbortDoc ? "ABORTDOC" : "abort procedure");
        size_t before = Outputs().size();
        auto job = StartJob();
        int id = 0;
        // The job exists on the server from STARTDOC on.
        cups_job_t* jobs = nullptr;
        int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue, 0, CUPS_WHICHJOBS_ACTIVE);
        for (int i = 0; i < count; ++i)
            id = std::max(id, jobs[i].id);
        cupsFreeJobs(count, jobs);
        ASSERT_NE(id, 0);
        if (throughAbortDoc) {
            EXPECT_EQ(job->AbortDoc(), 1);
        } else {
            job->SetAbortProc(1, [](HDC, int16_t) -> BOOL { return FALSE; });
            EXPECT_EQ(job->NewFrame(), SP_APPABORT);
        }
        EXPECT_EQ(job->EndDoc(), SP_ERROR);
        EXPECT_FALSE(ServerKnowsJob(id));
        EXPECT_EQ(Outputs().size(), before);
    }
}

} // namespace
} // namespace w16::printer

namespace w16::printer {
namespace {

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
    SetDeliveryFailureNotice(nullptr);
    unsetenv("CUPS_SERVER");
}

} // namespace
} // namespace w16::printer
