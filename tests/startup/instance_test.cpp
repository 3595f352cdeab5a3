#include "platform/startup/instance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using w16::SingleInstance;

namespace {

constexpr char kScope[] = ":5\n/home/user/.config/demo";

// Each test gets a private XDG_RUNTIME_DIR of its own, and a program name of its own for the
// fallback folder in /tmp, which all tests share.
class InstanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/instance-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        runtime_ = root_ / "runtime";
        fs::create_directory(runtime_);
        chmod(runtime_.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
        fallbackName_ = "instance-test-" + std::to_string(getpid());
        fallback_ = "/tmp/" + fallbackName_ + "-" + std::to_string(getuid());
    }
    void TearDown() override {
        unsetenv("XDG_RUNTIME_DIR");
        fs::remove_all(root_);
        fs::remove_all(fallback_);
    }

    static SingleInstance Claim(const std::string& name = "demo", const std::string& scope = kScope) {
        auto claimed = SingleInstance::claim(name, scope);
        EXPECT_TRUE(claimed) << claimed.error();
        return std::move(claimed.value());
    }

    static bool WaitFor(const std::atomic<int>& counter, int value) {
        for (int i = 0; i < 200 && counter.load() < value; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return counter.load() >= value;
    }

    fs::path root_, runtime_;
    std::string fallbackName_;
    fs::path fallback_;
};

TEST_F(InstanceTest, SecondStartFindsTheFirstAndRaisesIt) {
    SingleInstance first = Claim();
    std::atomic<int> raised{0};
    first.listen([&] { ++raised; });
    ASSERT_TRUE(first.isFirst());

    SingleInstance second = Claim();
    EXPECT_FALSE(second.isFirst());
    EXPECT_TRUE(second.askToRaise());
    EXPECT_TRUE(second.askToRaise());
    EXPECT_TRUE(WaitFor(raised, 2));
    EXPECT_EQ(first.folder(), (runtime_ / "demo").string());
}

TEST_F(InstanceTest, NamesAreIndependent) {
    SingleInstance demo = Claim("demo");
    SingleInstance other = Claim("other");
    EXPECT_TRUE(demo.isFirst());
    EXPECT_TRUE(other.isFirst());
}

// Another display or another settings folder is another program as far as the user sees.
TEST_F(InstanceTest, ScopesAreIndependent) {
    SingleInstance here = Claim("demo", ":5\n/home/user/.config/demo");
    SingleInstance otherDisplay = Claim("demo", ":6\n/home/user/.config/demo");
    SingleInstance otherSettings = Claim("demo", ":5\n/home/user/elsewhere/demo");
    SingleInstance again = Claim("demo", ":5\n/home/user/.config/demo");
    EXPECT_TRUE(here.isFirst());
    EXPECT_TRUE(otherDisplay.isFirst());
    EXPECT_TRUE(otherSettings.isFirst());
    EXPECT_FALSE(again.isFirst());
    EXPECT_EQ(again.socketPath(), here.socketPath());
}

TEST_F(InstanceTest, TheScopeIsTheDisplayWithoutItsScreenAndTheSettingsFolder) {
    struct Case {
        const char* display;  // nullptr: unset
        const char* wayland;
        const char* expected;
    } cases[] = {
        {":0", nullptr, ":0\n/cfg"},
        {":0.1", nullptr, ":0\n/cfg"},
        {"host.example:1.0", nullptr, "host.example:1\n/cfg"},
        {nullptr, "wayland-0", "wayland:wayland-0\n/cfg"},
        {"", "wayland-1", "wayland:wayland-1\n/cfg"},
    };
    for (const Case& c : cases) {
        c.display ? setenv("DISPLAY", c.display, 1) : unsetenv("DISPLAY");
        c.wayland ? setenv("WAYLAND_DISPLAY", c.wayland, 1) : unsetenv("WAYLAND_DISPLAY");
        EXPECT_EQ(w16::InstanceScope("/cfg"), c.expected) << (c.display ? c.display : "") << (c.wayland ? c.wayland : "");
    }
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
}

TEST_F(InstanceTest, TheNameIsFreeAgainOnceTheFirstEnds) {
    { SingleInstance first = Claim(); }
    SingleInstance again = Claim();
    EXPECT_TRUE(again.isFirst());
}

TEST_F(InstanceTest, ACrashedFirstStartLeavesNothingThatBlocks) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto claimed = SingleInstance::claim("demo", kScope);
        // Ends without any clean-up, socket file and all left behind.
        _exit(claimed && claimed.value().isFirst() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    SingleInstance next = Claim();
    ASSERT_TRUE(fs::exists(next.socketPath()));
    ASSERT_TRUE(next.isFirst());
    std::atomic<int> raised{0};
    next.listen([&] { ++raised; });
    SingleInstance later = Claim();
    EXPECT_TRUE(later.askToRaise());
    EXPECT_TRUE(WaitFor(raised, 1));
}

TEST_F(InstanceTest, AskingAFirstThatNeverListensFails) {
    // The lock is held, but nobody answers on the socket.
    SingleInstance mute = Claim();
    fs::remove(mute.socketPath());
    SingleInstance second = Claim();
    EXPECT_FALSE(second.askToRaise());
}

TEST_F(InstanceTest, OnlyTheExactRequestRaises) {
    SingleInstance first = Claim();
    std::atomic<int> raised{0};
    first.listen([&] { ++raised; });
    for (const char* request : {"hello\n", "raise", "raiseraise\n", ""}) {
        int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string& path = first.socketPath();
        path.copy(address.sun_path, path.size());
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        send(fd, request, std::strlen(request), MSG_NOSIGNAL);
        shutdown(fd, SHUT_WR);
        char reply[8] = {};
        EXPECT_LE(recv(fd, reply, sizeof(reply), 0), 0) << "answered \"" << request << "\"";
        close(fd);
    }
    SingleInstance second = Claim();
    EXPECT_TRUE(second.askToRaise());
    EXPECT_TRUE(WaitFor(raised, 1));
    EXPECT_EQ(raised.load(), 1);
}

struct FolderCase {
    const char* what;
    mode_t runtimeMode; // 0: XDG_RUNTIME_DIR unset
    bool expectRuntime; // else the fallback in /tmp
};

void PrintTo(const FolderCase& c, std::ostream* out) {
    *out << c.what;
}

class InstanceFolderTest : public InstanceTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(InstanceFolderTest, UsesTheRuntimeFolderOnlyWhenItIsPrivate) {
    const FolderCase& c = GetParam();
    if (c.runtimeMode == 0)
        unsetenv("XDG_RUNTIME_DIR");
    else
        chmod(runtime_.c_str(), c.runtimeMode);
    auto folder = w16::InstanceFolder(fallbackName_);
    ASSERT_TRUE(folder) << folder.error();
    fs::path expected = c.expectRuntime ? runtime_ / fallbackName_ : fallback_;
    EXPECT_EQ(folder.value(), expected.string());
    struct stat info {};
    ASSERT_EQ(stat(folder.value().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

INSTANTIATE_TEST_SUITE_P(Modes, InstanceFolderTest,
                         ::testing::Values(FolderCase{"private", 0700, true},
                                           FolderCase{"unset", 0, false},
                                           FolderCase{"group readable", 0750, false},
                                           FolderCase{"world writable", 0777, false}),
                         [](const auto& param) {
                             std::string name = param.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(InstanceTest, RefusesFoldersThatAreNotPrivateOrNotFolders) {
    unsetenv("XDG_RUNTIME_DIR");
    const fs::path folder = fallback_;
    fs::create_directory(root_ / "elsewhere");
    struct Case {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"shared folder",
         [&] {
             fs::create_directory(folder);
             chmod(folder.c_str(), 0777);
         }},
        {"symbolic link", [&] { fs::create_directory_symlink(root_ / "elsewhere", folder); }},
        {"plain file",
         [&] {
             FILE* f = fopen(folder.c_str(), "w");
             fclose(f);
         }},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder);
        c.make();
        EXPECT_FALSE(w16::InstanceFolder(fallbackName_)) << c.what;
        EXPECT_FALSE(SingleInstance::claim(fallbackName_, kScope)) << c.what;
    }
    for (const char* bad : {"", ".", "..", "a/b"})
        EXPECT_FALSE(w16::InstanceFolder(bad)) << '"' << bad << '"';
}

} // namespace
