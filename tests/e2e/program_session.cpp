/*
 * Runs the program under test as child processes in a throwaway world and offers helpers that
 * drive and observe it. SetUp makes a temporary folder, points the XDG variables into it and
 * starts an X server, before any child is launched. The start methods then launch a window manager
 * and the program, and return once they see them at work on the screen. The helpers send keys
 * through xdotool and judge the outcome from screenshots, window titles or files in the folder.
 */
#include "tests/e2e/program_session.h"

#include "tests/e2e/screen_scan.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace e2e {
namespace {

constexpr uint32_t kActiveCaption = 0x000080;
constexpr uint32_t kIntellectCurve = 0x0000FF;
// Longer than any highlighted menu entry, shorter than a caption beside its title.
constexpr int kCaptionRun = 80;

} // namespace

void ProgramSession::SetUp() {
    // mkdtemp writes the folder's real name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/bio-session-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    std::filesystem::create_directories(folder_ / "config" / "biorhythm");
    writeSettings("[Biorhythm]\nSuperUserBirthday=1990,5,10\n");
    setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder_ / "cache").c_str(), 1);
    unsetenv("GDK_SCALE");
    std::string why;
    server_ = XServer::start(1024, 768, why);
    if (!server_) GTEST_SKIP() << why;
    if (!HaveProgram("xdotool")) GTEST_SKIP() << "xdotool is not installed";
}

void ProgramSession::TearDown() {
    // The clients end before the server they draw on, and the folder that holds their logs goes
    // last.
    program_.reset();
    manager_.reset();
    server_.reset();
    std::filesystem::remove_all(folder_);
}

void ManagedProgramSession::SetUp() {
    ProgramSession::SetUp();
    // A skip or a fatal failure returns just from the function it happens in, so the caller has to
    // look before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    startWindowManager();
    if (IsSkipped() || HasFatalFailure()) return;
    startProgram();
}

void ProgramSession::startWindowManager() {
    if (!HaveProgram("openbox")) GTEST_SKIP() << "openbox is not installed (Debian package openbox)";
    manager_ = std::make_unique<Process>(std::vector<std::string>{"openbox"},
                                         (folder_ / "openbox.log").string());
    ASSERT_TRUE(server_->waitForWindowManager(10));
}

void ProgramSession::startProgram() { startProgram({BIORHYTHM_EXECUTABLE}); }

void ProgramSession::startProgram(const std::vector<std::string>& command) {
    program_ = std::make_unique<Process>(command, (folder_ / "stderr").string());
    ASSERT_TRUE(program_->started());
    ASSERT_TRUE(Eventually(10, [&] { return CountColour(server_->screenshot(), kIntellectCurve) > 50; }))
        << "no curve window appeared";
}

bool ProgramSession::Keys(const std::string& keys) {
    std::istringstream words(keys);
    for (std::string word; words >> word;) {
        if (e2e::Run({"xdotool", "key", word}) != 0) return false;
        usleep(300 * 1000);
    }
    return true;
}

int ProgramSession::activeChildCaptionTop() const {
    // The frame's caption is the first band and the child's the second: bands at 5 and 60 give 60,
    // a single band gives -1.
    std::vector<int> tops = BandTops(server_->screenshot(), kActiveCaption, kCaptionRun);
    return tops.size() >= 2 ? tops[1] : -1;
}

bool ProgramSession::Shown(const std::string& title) {
    // The name is a regular expression to xdotool; the anchors demand the whole title, trailing
    // blanks included.
    return e2e::Run({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}) == 0;
}

std::string ProgramSession::Shot(const std::string& name) const {
    return SaveScreenshot(server_->screenshot(), name);
}

namespace {

// A file that cannot be opened reads as an empty string.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

std::string ProgramSession::programErrors() const { return FileText(folder_ / "stderr"); }

std::string ProgramSession::settingsText() const {
    return FileText(folder_ / "config" / "biorhythm" / "BIOINFO.INI");
}

void ProgramSession::writeSettings(const std::string& text) const {
    std::ofstream(folder_ / "config" / "biorhythm" / "BIOINFO.INI") << text;
}

} // namespace e2e
