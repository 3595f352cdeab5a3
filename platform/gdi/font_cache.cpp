#include "platform/gdi/font_cache.h"

#include "platform/kernel/atomicfile.h"
#include "platform/kernel/folderlock.h"
#include "platform/kernel/host_io.h"
#include "platform/kernel/paths.h"

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace w16 {

namespace {

using Conditions = std::vector<std::pair<std::string, std::string>>;

// What fontconfig reads to find its configuration, the fonts, and the languages preferred.
constexpr const char* kEnvironment[] = {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT",
                                        "FC_LANG",         "LC_ALL",          "LC_CTYPE",
                                        "LANG",            "HOME",            "XDG_CONFIG_HOME",
                                        "XDG_DATA_HOME"};

// Far more than the fonts of any start take; a larger file is not ours.
constexpr off_t kLargestFile = 1 << 20;

std::string ValueNow(const std::string& name) {
    constexpr std::string_view kPath = "path ", kEnv = "env ";
    if (name.starts_with(kPath)) return StampOf(name.substr(kPath.size()));
    const char* value = std::getenv(name.c_str() + kEnv.size());
    return value ? "=" + std::string(value) : "unset";
}

bool Hold(const Conditions& conditions) {
    for (const auto& [name, value] : conditions)
        if (ValueNow(name) != value) return false;
    return true;
}

// The file of the shared library that the function is found in.
std::string LibraryOf(const char* function) {
    Dl_info info{};
    void* address = ::dlsym(RTLD_DEFAULT, function);
    return address && ::dladdr(address, &info) && info.dli_fname ? info.dli_fname : "";
}

void Add(std::set<std::string>& paths, FcStrList* list) {
    while (const FcChar8* path = FcStrListNext(list))
        paths.insert(reinterpret_cast<const char*>(path));
    FcStrListDone(list);
}

Conditions ConditionsNow(FcConfig* config) {
    std::set<std::string> paths{ExecutablePath(), LibraryOf("FcFontMatch"), LibraryOf("FT_Load_Glyph")};
    std::set<std::string> files;
    Add(files, FcConfigGetConfigFiles(config));
    for (const std::string& file : files) {
        paths.insert(file);
        // A new file beside one that was read (local.conf beside fonts.conf) changes the folder.
        paths.emplace(FolderOf(file));
    }
    Add(paths, FcConfigGetConfigDirs(config));
    Add(paths, FcConfigGetFontDirs(config));
    // Where a user's own configuration would be, were there none yet.
    const std::string home = HomeDirectory();
    for (const std::string& place : {ConfigHome() + "/fontconfig", home + "/.fonts.conf", home + "/.fonts.conf.d"})
        paths.insert(place);
    paths.erase("");
    Conditions conditions;
    for (const std::string& path : paths) {
        const std::string name = "path " + path;
        conditions.emplace_back(name, ValueNow(name));
    }
    for (const char* variable : kEnvironment) {
        const std::string name = "env " + std::string(variable);
        conditions.emplace_back(name, ValueNow(name));
    }
    return conditions;
}

std::optional<std::string> ReadCacheFile(const std::string& path) {
    const int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0) return std::nullopt;
    struct stat info;
    std::optional<std::string> text;
    if (::fstat(fd, &info) == 0 && info.st_size <= kLargestFile)
        if (Result<std::string> bytes = ReadAll(fd, path)) text = std::move(bytes.value());
    ::close(fd);
    return text;
}

} // namespace

std::string StampOf(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return "absent";
    // Made for every watched path at every start: to_string, not a formatted print.
    auto time = [](const timespec& t) {
        const std::string nanoseconds = std::to_string(t.tv_nsec);
        return std::to_string(t.tv_sec) + '.' + std::string(9 - std::min<size_t>(9, nanoseconds.size()), '0') +
               nanoseconds;
    };
    return std::to_string(info.st_ino) + ' ' + std::to_string(info.st_size) + ' ' + time(info.st_mtim) + ' ' +
           time(info.st_ctim);
}

void FontCache::open(std::string path) {
    path_ = std::move(path);
    recording_ = true;
    found_.clear();
    kept_.clear();
    const std::optional<std::string> text = ReadCacheFile(path_);
    std::optional<FontCacheContents> contents = text ? ParseFontCache(*text) : std::nullopt;
    if (contents && Hold(contents->conditions)) found_ = std::move(contents->fonts);
}

const FontMeasures* FontCache::find(const FontRequest& request) const {
    const auto found = found_.find(request);
    if (found == found_.end() || StampOf(found->second.file) != found->second.fileStamp) return nullptr;
    return &found->second;
}

void FontCache::keep(const FontRequest& request, const FontMeasures& measures) {
    if (recording_) kept_.insert_or_assign(request, measures);
}

void FontCache::save(FcConfig* config) {
    close();
    const std::optional<std::string> text = FormatFontCache({ConditionsNow(config), kept_});
    // Files that changed since fontconfig read them may already show in the conditions,
    // which would then vouch for matches made on the old ones.
    if (!text || !FcConfigUptoDate(config)) return;
    if (Result<FolderLock> lock = FolderLock::Acquire(std::string(FolderOf(path_))))
        (void)ReplaceFileAtomically(path_, *text);
}

void FontCache::close() { recording_ = false; }

} // namespace w16
