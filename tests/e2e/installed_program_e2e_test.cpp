// The program as a user gets it from an installation: the build installed into a temporary
// prefix made read-only (or, with BIORHYTHM_INSTALLED naming an installed executable, that
// one), run by an ordinary user. It must find HANBIO.FNT in its data folder, so that its
// Korean windows open, and keep its settings in the user's configuration folder, writing
// nothing under the prefix.
#include "tests/e2e/program_session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Root ignores permissions, so as root the program runs as this ordinary user.
constexpr uid_t kNobody = 65534;

// The path, size and modification time of everything under `folder`.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> Snapshot(const fs::path& folder) {
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        entries[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0,
                                          entry.last_write_time()};
    return entries;
}

// Takes the write permission from everyone, or gives it back to the owner.
void SetWritable(const fs::path& folder, bool writable) {
    const fs::perms bits = writable ? fs::perms::owner_write
                                    : fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const fs::perm_options how = writable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(folder, bits, how);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_symlink()) fs::permissions(entry.path(), bits, how);
}

class InstalledProgram : public e2e::ProgramSession {
  protected:
    void SetUp() override {
        ProgramSession::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (const char* installed = std::getenv("BIORHYTHM_INSTALLED"); installed && *installed) {
            executable_ = installed;
        } else {
            // Outside the session's folder, which is handed to the user: the prefix keeps its owner.
            char pattern[] = "/tmp/bio-prefix-XXXXXX";
            ASSERT_NE(mkdtemp(pattern), nullptr);
            prefix_ = pattern;
            fs::permissions(prefix_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
            ASSERT_EQ(e2e::Run({CMAKE_COMMAND, "--install", BUILD_FOLDER, "--prefix", prefix_.string()}), 0);
            SetWritable(prefix_, false);
            executable_ = prefix_ / "bin" / "biorhythm";
        }
        dataFolder_ = executable_.parent_path().parent_path() / "share" / "biorhythm";
        ASSERT_TRUE(fs::exists(dataFolder_ / "HANBIO.FNT")) << dataFolder_;
        // A system installation is watched only where the program keeps its data.
        untouched_ = prefix_.empty() ? dataFolder_ : prefix_;
        // The user's own folders, and nothing else the user may write.
        for (const char* name : {"home", "tmp"}) fs::create_directories(folder_ / name);
        setenv("HOME", (folder_ / "home").c_str(), 1);
        setenv("TMPDIR", (folder_ / "tmp").c_str(), 1);
        if (geteuid() == 0) {
            ASSERT_EQ(e2e::Run({"chown", "-R", std::to_string(kNobody), folder_.string()}), 0);
            runAs_ = {"setpriv", "--reuid=" + std::to_string(kNobody),
                      "--regid=" + std::to_string(kNobody), "--clear-groups", "--"};
        }
    }
    void TearDown() override {
        if (!prefix_.empty() && fs::exists(prefix_)) {
            SetWritable(prefix_, true);
            fs::remove_all(prefix_);
        }
        ProgramSession::TearDown();
    }

    fs::path prefix_, executable_, dataFolder_, untouched_;
    std::vector<std::string> runAs_;
};

TEST_F(InstalledProgram, FindsItsFontInTheDataFolderAndKeepsSettingsInTheUsersFolder) {
    const auto before = Snapshot(untouched_);
    // The font is read when the program starts: watch it being opened and read.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, dataFolder_.c_str(), IN_OPEN | IN_ACCESS), 0);

    std::vector<std::string> command = runAs_;
    command.push_back(executable_.string());
    startProgram(command);
    if (HasFatalFailure()) return;

    std::map<std::string, uint32_t> events;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = read(watch, buffer, sizeof buffer)) > 0;)
        for (char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len) events[event->name] |= event->mask;
            at += sizeof(inotify_event) + event->len;
        }
    close(watch);
    EXPECT_EQ(events["HANBIO.FNT"] & (IN_OPEN | IN_ACCESS), uint32_t(IN_OPEN | IN_ACCESS))
        << "the font in " << dataFolder_ << " was not read";

    // Help opens only once the font is registered; without it the program says so instead.
    ASSERT_TRUE(Keys("alt+h c"));
    EXPECT_TRUE(e2e::Eventually(5, [] { return Shown("Help Biorhythm"); }))
        << "no help window; screenshot: " << e2e::SaveScreenshot(server_->screenshot(), "installed-help");
    std::printf("screenshot: %s\n", e2e::SaveScreenshot(server_->screenshot(), "installed-help").c_str());
    EXPECT_FALSE(Shown("Bio-Error"));
    // The focus starts on the first page's button; OK is the fifth button.
    ASSERT_TRUE(Keys("Tab Tab Tab Tab Return"));
    EXPECT_TRUE(e2e::Eventually(5, [] { return !Shown("Help Biorhythm"); }));

    ASSERT_TRUE(Keys("alt+F4"));
    ASSERT_EQ(program_->waitForExit(10), std::optional<int>(0));
    EXPECT_NE(settingsText().find("SaveInformation=1"), std::string::npos) << settingsText();
    EXPECT_TRUE(Snapshot(untouched_) == before) << "the program wrote under " << untouched_;
}

} // namespace
