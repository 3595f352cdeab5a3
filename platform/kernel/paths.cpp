// GetWindowsDirectory, GetSystemDirectory and the path mapping under them.
#include "platform/kernel/paths.h"

#include "kernel.h"
#include "platform/kernel/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace w16 {

namespace {

// The program's folder under the configuration and the data roots.
constexpr const char* ProgramFolder = "biorhythm";

std::string Replace(std::string_view path, char from, char to) {
    std::string out(path);
    for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + 1))
        out[at] = to;
    return out;
}

bool Exists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

bool IsFolder(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The data roots that may hold the installed program's folder, in the order they are tried:
// the one installed with the executable, then those of $XDG_DATA_DIRS (absolute ones only).
std::vector<std::string> DataRoots(std::string_view programFolder) {
    std::vector<std::string> roots{std::string(programFolder) + "/" + W16_DATA_FROM_BINARY};
    const char* listed = std::getenv("XDG_DATA_DIRS");
    std::string_view dirs = listed && *listed ? listed : "/usr/local/share:/usr/share";
    while (!dirs.empty()) {
        const size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        if (dir.starts_with('/')) roots.emplace_back(dir);
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    }
    return roots;
}

// The folder itself first: it is there on every call but the first.
void MakeFolders(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) return;
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0700);
        if (slash == std::string::npos) return;
    }
}

} // namespace

std::string ToHostSeparators(std::string_view path) { return Replace(path, '\\', '/'); }
std::string ToWindowsSeparators(std::string_view path) { return Replace(path, '/', '\\'); }

std::string_view FinalComponent(std::string_view hostPath) {
    size_t slash = hostPath.rfind('/');
    return slash == std::string_view::npos ? hostPath : hostPath.substr(slash + 1);
}

std::string_view FolderOf(std::string_view hostPath) {
    size_t slash = hostPath.rfind('/');
    if (slash == std::string_view::npos) return ".";
    return slash == 0 ? "/" : hostPath.substr(0, slash);
}

std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return "/";
}

namespace {

// An XDG base folder: the variable when it is absolute (a relative one is invalid), else
// the default under the home folder.
std::string BaseFolder(const char* variable, const char* underHome) {
    const char* set = std::getenv(variable);
    std::string base = set && set[0] == '/' ? set : HomeDirectory() + underHome;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base;
}

} // namespace

std::string ConfigHome() { return BaseFolder("XDG_CONFIG_HOME", "/.config"); }

std::string CacheDirectory() {
    std::string folder = BaseFolder("XDG_CACHE_HOME", "/.cache") + "/" + ProgramFolder;
    MakeFolders(folder);
    return folder;
}

bool HasFolder(std::string_view given) { return given.find_first_of("\\/") != std::string_view::npos; }

std::string ResolvePath(std::string_view given) {
    std::string path = ToHostSeparators(given);
    std::string_view name = FinalComponent(path);
    if (name.empty() || Exists(path)) return path;
    std::string folder(FolderOf(path));
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return path;
    // Sorted, so that a folder holding two spellings always yields the same one.
    std::vector<std::string> matches;
    while (const dirent* entry = ::readdir(dir))
        if (EqualNoCase(entry->d_name, name)) matches.emplace_back(entry->d_name);
    ::closedir(dir);
    if (matches.empty()) return path;
    std::sort(matches.begin(), matches.end());
    return path.substr(0, path.size() - name.size()) + matches.front();
}

std::string WindowsDirectory() {
    // Made once for each configuration folder: every profile call on WIN.INI asks for it.
    static std::string home, folder;
    std::string current = ConfigHome();
    if (current != home) {
        home = std::move(current);
        folder = home + "/" + ProgramFolder;
        MakeFolders(folder);
    }
    return folder;
}

std::string ExecutablePath() {
    std::vector<char> buffer(4096);
    ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0 || static_cast<size_t>(length) >= buffer.size()) return "";
    return std::string(buffer.data(), length);
}

std::string SystemDirectoryOf(std::string_view programFolder) {
    for (const std::string& root : DataRoots(programFolder)) {
        const std::string folder = root + "/" + ProgramFolder;
        if (IsFolder(folder)) return std::filesystem::path(folder).lexically_normal().string();
    }
    return std::string(programFolder);
}

std::string SystemDirectory() {
    std::string exe = ExecutablePath();
    return SystemDirectoryOf(exe.empty() ? std::string_view(".") : FolderOf(exe));
}

} // namespace w16

namespace {

// Copies a host path in Windows form: the length without the zero, or when the buffer is
// too small the size it needs (and an empty string).
UINT CopyWindowsPath(const std::string& hostPath, LPSTR buffer, UINT size) {
    std::string path = w16::ToWindowsSeparators(hostPath);
    if (path.size() + 1 > size) {
        if (size > 0) buffer[0] = '\0';
        return static_cast<UINT>(std::min<size_t>(path.size() + 1, 0xFFFF));
    }
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return static_cast<UINT>(path.size());
}

} // namespace

UINT GetWindowsDirectory(LPSTR buffer, UINT size) {
    return CopyWindowsPath(w16::WindowsDirectory(), buffer, size);
}

UINT GetSystemDirectory(LPSTR buffer, UINT size) {
    return CopyWindowsPath(w16::SystemDirectory(), buffer, size);
}
