/*
 * Runs a throwaway CUPS server as a child process and asks it about the jobs and PDFs the tests
 * produce. Start builds a temporary folder tree, writes the configuration, launches cupsd, waits
 * until it answers and then adds the cups-pdf queue. The query methods go through libcups, which
 * finds this server by the CUPS_SERVER variable that Start sets, while the command line tools are
 * given the socket directly. Paths and the process id are recorded as they come into being, so
 * Stop can clean up after a Start that failed halfway.
 */
#include "cups_server.h"

#include "platform/gdi/printer/cups_client.h"

#include <cups/cups.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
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
const char* const kCupsAccept = "/usr/sbin/cupsaccept";
const char* const kCupsReject = "/usr/sbin/cupsreject";
const char* const kBackend = "/usr/lib/cups/backend/cups-pdf";
const char* const kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
// cups-pdf reads its settings from here only, one file per queue it is named for.
const char* const kCupsPdfConfigFolder = "/etc/cups";

// Starts a program without waiting for it and returns its process id, or -1 on failure. The first
// argument must be a full path, as posix_spawn does not search PATH. The pointers in argv borrow
// from args, which outlives the call, and the list has to end in a null.
pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

// Returns the exit code, or -1 when the program could not be started or waited for, or was ended
// by a signal. Callers need to test for 0 only.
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
    // Looks in the last 1024 bytes only, as a few bytes may follow the marker: a file of 5000
    // bytes is searched from 3976. A file that cannot be opened reads as empty and counts as
    // unfinished.
    const size_t tail = bytes.size() > 1024 ? bytes.size() - 1024 : 0;
    return bytes.find("%%EOF", tail) != std::string::npos;
}

// Asks at once and then every 100 ms, giving up after a minute. The time is checked between calls
// only, so a slow ready can run past the deadline.
template <class Ready> bool WaitFor(Ready ready) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

} // namespace

// The requirements are checked before anything is created, so these early returns leave nothing to
// clean up.
std::string PrivateCupsServer::Start() {
    for (const char* needed : {kCupsd, kLpadmin, kBackend, kPpd})
        if (!fs::exists(needed))
            return std::string(needed) + " is missing: install the packages cups and "
                                         "printer-driver-cups-pdf to run this test";
    if (access(kCupsPdfConfigFolder, W_OK) != 0)
        return std::string("cannot write ") + kCupsPdfConfigFolder +
               ", where cups-pdf looks for its queue's settings";
    // mkdtemp replaces the X characters in place, so it needs a string it may write to.
    std::string pattern = (fs::temp_directory_path() / "cupsd-test-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    for (const char* sub :
         {"conf", "spool", "cache", "state", "log", "out", "pdfspool", "tmp", "config"})
        fs::create_directory(root_ / sub);
    // Filters run as an unprivileged user and need to get through and write.
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // Any user may write here, but the sticky bit lets users remove only their own files, as in
    // the system's /tmp.
    fs::permissions(root_ / "tmp", fs::perms::all | fs::perms::sticky_bit);
    socket_ = (root_ / "cups.sock").string();
    // A listen address that is a path means a local socket and no network port. The policy asks
    // for no password, so lpadmin can run unattended. Each temporary stream closes at the end of
    // its statement, so the files are complete before cupsd reads them.
    std::ofstream(root_ / "conf" / "cupsd.conf")
        << "Listen " << socket_ << "\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
        << "<Location />\n Order allow,deny\n Allow all\n</Location>\n"
        << "<Policy default>\n <Limit All>\n  Order deny,allow\n  Allow all\n </Limit>\n"
           "</Policy>\n";
    std::ofstream(root_ / "conf" / "cups-files.conf")
        << "ServerRoot " << (root_ / "conf").string() << "\nRequestRoot "
        << (root_ / "spool").string() << "\nCacheDir " << (root_ / "cache").string()
        << "\nStateDir " << (root_ / "state").string() << "\nTempDir " << (root_ / "tmp").string()
        << "\nAccessLog " << (root_ / "log/access_log").string() << "\nErrorLog " << errorLog()
        << "\nPageLog " << (root_ / "log/page_log").string()
        << "\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nSystemGroup root\n"
           "Sandboxing Relaxed\n";
    // The process id keeps test runs at the same time apart in the shared /etc/cups. The same name
    // must appear in the file name and in the queue's device address: process 4321 gives
    // cups-pdf-biotest-4321.conf and cups-pdf:/biotest-4321.
    const std::string backendName = "biotest-" + std::to_string(getpid());
    cupsPdfConfig_ = fs::path(kCupsPdfConfigFolder) / ("cups-pdf-" + backendName + ".conf");
    // Out and AnonDirName are the same folder, so a PDF lands where Outputs looks whether or not
    // its job belongs to a known user.
    std::ofstream(cupsPdfConfig_) << "Out " << (root_ / "out").string() << "\nAnonDirName "
                                  << (root_ / "out").string() << "\nSpool "
                                  << (root_ / "pdfspool").string() << "\nLog "
                                  << (root_ / "log").string() << "\nGrp root\n";

    // Half an inch that the printer cannot reach on Letter.
    std::ifstream original(kPpd);
    std::ofstream ppd(root_ / "biotest.ppd");
    // Copies the PPD and replaces one line. Its numbers are points, 72 to the inch: Letter is 612
    // by 792, and 36 off each side leaves 36 to 576 across and 36 to 756 up.
    for (std::string line; std::getline(original, line);)
        ppd << (line.rfind("*ImageableArea Letter/", 0) == 0
                    ? "*ImageableArea Letter/US Letter: \"36 36 576 756\""
                    : line)
            << "\n";
    // Closed by hand because lpadmin reads the file while this stream is still in scope, and
    // buffered lines could be missing.
    ppd.close();

    // Has to come before the wait below, or ListCupsQueues would ask the machine's own server.
    setenv("CUPS_SERVER", socket_.c_str(), 1);
    // With -f cupsd stays in the foreground as our direct child, so the id kept here is the one
    // Stop can signal and wait for.
    cupsd_ = Spawn({kCupsd, "-f", "-c", (root_ / "conf/cupsd.conf").string(), "-s",
                    (root_ / "conf/cups-files.conf").string()});
    if (cupsd_ <= 0 || !WaitFor([] { return ListCupsQueues().has_value(); }))
        return "the private cupsd did not start; see " + errorLog();
    // -E after -p enables the queue and lets it accept jobs. The queue must exist before the
    // second call can make it the default.
    if (RunToEnd({kLpadmin, "-h", socket_, "-p", kQueue, "-E", "-v", "cups-pdf:/" + backendName,
                  "-P", (root_ / "biotest.ppd").string()}) != 0 ||
        RunToEnd({kLpadmin, "-h", socket_, "-d", kQueue}) != 0)
        return "lpadmin could not add the cups-pdf queue";
    return "";
}

void PrivateCupsServer::Stop() {
    // The test matters beyond tidiness: kill with 0 or -1 would signal a whole group of processes
    // instead of one. Waiting for the exit makes sure cupsd no longer writes into the folders
    // removed below.
    if (cupsd_ > 0) {
        kill(cupsd_, SIGTERM);
        waitpid(cupsd_, nullptr, 0);
        cupsd_ = 0;
    }
    if (!cupsPdfConfig_.empty()) fs::remove(cupsPdfConfig_);
    if (!root_.empty()) fs::remove_all(root_);
    // Cleared so that a second call, such as the destructor's after an explicit Stop, finds
    // nothing to do.
    cupsPdfConfig_.clear();
    root_.clear();
}

std::vector<fs::path> PrivateCupsServer::Outputs() const {
    // Usable only between Start and Stop, since the iterator throws when the folder is not there.
    // The order of the files is unspecified.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(root_ / "out"))
        files.push_back(entry.path());
    return files;
}

fs::path PrivateCupsServer::WaitForOutput(const std::string& part) const {
    fs::path output;
    // A matching name alone is not enough, as the file can appear before its content is complete.
    // The result of the wait is not used; the check after it tells a finished file from a timeout.
    WaitFor([&] {
        for (const fs::path& file : Outputs())
            if (file.filename().string().find(part) != std::string::npos) output = file;
        return !output.empty() && WrittenToTheEnd(output);
    });
    return !output.empty() && WrittenToTheEnd(output) ? output : fs::path();
}

bool PrivateCupsServer::KnowsJob(int id) const {
    cups_job_t* jobs = nullptr;
    // The 0 asks for every user's jobs, not just our own. On an error the count is -1, the loop
    // does not run and the job counts as unknown.
    int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue, 0, CUPS_WHICHJOBS_ALL);
    bool found = false;
    for (int i = 0; i < count; ++i)
        found = found || jobs[i].id == id;
    cupsFreeJobs(count, jobs);
    return found;
}

int PrivateCupsServer::NewestActiveJob() const {
    cups_job_t* jobs = nullptr;
    int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue, 0, CUPS_WHICHJOBS_ACTIVE);
    // The server numbers jobs upwards, so the highest id is the newest: 7 and 9 give 9. A failed
    // request also yields 0.
    int id = 0;
    for (int i = 0; i < count; ++i)
        id = std::max(id, jobs[i].id);
    cupsFreeJobs(count, jobs);
    return id;
}

int PrivateCupsServer::JobCount() const {
    cups_job_t* jobs = nullptr;
    int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue, 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return count;
}

bool PrivateCupsServer::AcceptJobs(bool accept) const {
    // Waits for the tool to finish, so on true the queue has already changed when the next job is
    // sent.
    return RunToEnd({accept ? kCupsAccept : kCupsReject, "-h", socket_, kQueue}) == 0;
}

} // namespace w16::printer
