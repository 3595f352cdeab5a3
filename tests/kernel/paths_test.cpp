// Directory and module path queries: host paths come back with '\' separators and
// buffers that are too small get Windows' answer.
#include "tempconfig.h"

#include "platform/kernel/paths.h"

#include <optional>
#include <vector>
#include <unistd.h>

namespace {

// On Linux this link leads to the running program, which gives an expected path that does not come
// from the code under test.
std::string Executable() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

class Paths : public TempConfig {};

TEST_F(Paths, WindowsDirectoryIsTheConfigurationFolderCreatedOnDemand) {
    char buffer[512];
    std::string expected = Windows(windowsDir().string());
    EXPECT_EQ(GetWindowsDirectory(buffer, sizeof buffer), expected.size());
    EXPECT_EQ(buffer, expected);
    EXPECT_TRUE(std::filesystem::is_directory(windowsDir()));
}

TEST_F(Paths, WindowsDirectoryFallsBackToHome) {
    const char* home = std::getenv("HOME");
    // The text is copied because the setenv below may invalidate the pointer from getenv. An empty
    // optional records that HOME was not set, so that it is unset again at the end and not left as
    // an empty string.
    std::optional<std::string> savedHome = home ? std::optional<std::string>(home) : std::nullopt;
    ::setenv("HOME", root_.c_str(), 1);
    // Unset, empty and relative values are all passed over, since an XDG base path has to be
    // absolute, and .config under HOME is used instead.
    for (const char* config : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        if (config) ::setenv("XDG_CONFIG_HOME", config, 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        char buffer[512];
        GetWindowsDirectory(buffer, sizeof buffer);
        EXPECT_EQ(buffer, Windows((root_ / ".config" / "biorhythm").string())) << (config ? config : "unset");
    }
    EXPECT_TRUE(std::filesystem::is_directory(root_ / ".config" / "biorhythm"));
    if (savedHome) ::setenv("HOME", savedHome->c_str(), 1);
    else ::unsetenv("HOME");
}

TEST_F(Paths, TooSmallBufferGetsTheNeededSize) {
    std::string expected = Windows(windowsDir().string());
    const UINT length = static_cast<UINT>(expected.size());
    char buffer[512];
    // The filler makes sure that an untouched buffer cannot pass for the empty string expected
    // below.
    std::memset(buffer, 'X', sizeof buffer);
    // A buffer of exactly length bytes has no room for the terminator, so the answer is the size
    // needed with it, length + 1. On success the count leaves the terminator out, so a result
    // larger than the size passed in tells the caller that the path did not fit.
    EXPECT_EQ(GetWindowsDirectory(buffer, length), length + 1);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(GetWindowsDirectory(buffer, length + 1), length);
    EXPECT_EQ(buffer, expected);
}

TEST_F(Paths, SystemDirectoryAndModuleFileNameNameTheExecutable) {
    char system[512], module[512];
    std::string exe = Windows(Executable());
    // The position of the last backslash equals the length of the folder before it, so this
    // expects the executable's folder without a trailing separator.
    EXPECT_EQ(GetSystemDirectory(system, sizeof system), exe.rfind('\\'));
    EXPECT_EQ(GetModuleFileName(w16::ApplicationInstance(), module, sizeof module), exe.size());
    EXPECT_EQ(module, exe);
    // The program finds its folder by cutting the module path at its last backslash.
    *std::strrchr(module, '\\') = '\0';
    EXPECT_STREQ(module, system);

    // Unlike the directory queries, this call cuts the path to fit: 5 bytes hold 4 characters and
    // the terminator, and the count is 4.
    EXPECT_EQ(GetModuleFileName(w16::ApplicationInstance(), module, 5), 4);
    EXPECT_EQ(module, exe.substr(0, 4));
    EXPECT_EQ(GetModuleFileName(0x0FFF, module, sizeof module), 0);
}

TEST_F(Paths, SystemDirectoryIsTheInstalledDataFolder) {
    // Each case lays out folders under a root of its own, with the program in prefix/bin.
    const struct {
        const char* what;
        std::vector<std::string> folders;
        std::string dataDirs; // "@" stands for the case's root
        std::string expected;
    } cases[] = {
        {"the prefix's own data folder comes first", {"prefix/bin/" DATA_FROM_BINARY "/biorhythm", "xdg/biorhythm"},
         "@/xdg", "prefix/bin/" DATA_FROM_BINARY "/biorhythm"},
        {"then the first listed root that holds one", {"b/biorhythm", "c/biorhythm"},
         "relative/share:@/a:@/b/:@/c", "b/biorhythm"},
        {"a build tree has none: the program's folder", {"a"}, "@/a", "prefix/bin"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::filesystem::path base = root_ / std::to_string(n++);
        std::filesystem::create_directories(base / "prefix" / "bin");
        for (const std::string& folder : c.folders) std::filesystem::create_directories(base / folder);
        std::string dirs = c.dataDirs;
        // Each pass replaces the first @ still in the list, so the loop relies on the root's own
        // path having none.
        for (size_t at; (at = dirs.find('@')) != std::string::npos;) dirs.replace(at, 1, base.string());
        ::setenv("XDG_DATA_DIRS", dirs.c_str(), 1);
        // The expected path is normalised before the comparison, since joining DATA_FROM_BINARY to
        // the bin folder may leave dot-dot parts in it.
        EXPECT_EQ(w16::SystemDirectoryOf((base / "prefix" / "bin").string()),
                  (base / c.expected).lexically_normal().string())
            << c.what;
    }
}

TEST_F(Paths, LastComponentMatchesInAnyCaseFoldersDoNot) {
    WriteBytes(windowsDir() / "bioinfo.ini", "[S]\nk=lower\n");
    WriteBytes(windowsDir() / "Sub" / "x.ini", "[S]\nk=sub\n");
    const std::string dir = Windows(windowsDir().string());
    // A forward slash before the file name works like a backslash. A backslash after it makes the
    // last component empty, so that path names no file and the default comes back.
    const struct {
        std::string path;
        const char* expected;
    } cases[] = {
        {dir + "\\BIOINFO.INI", "lower"}, {dir + "\\bioinfo.ini", "lower"},
        {dir + "/BioInfo.Ini", "lower"},  {dir + "\\Sub\\X.INI", "sub"},
        {dir + "\\SUB\\x.ini", "none"},   {dir + "\\BIOINFO.INI\\", "none"},
    };
    for (const auto& c : cases) {
        char buffer[16];
        GetPrivateProfileString("S", "k", "none", buffer, sizeof buffer, c.path.c_str());
        EXPECT_STREQ(buffer, c.expected) << c.path;
    }
}

} // namespace
