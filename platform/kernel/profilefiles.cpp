#include "platform/kernel/profilefiles.h"

#include "platform/kernel/atomicfile.h"
#include "platform/kernel/folderlock.h"
#include "platform/kernel/host_io.h"
#include "platform/kernel/paths.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace w16 {

namespace {

// What tells one version of a file from another without reading it.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    explicit Stamp(const struct stat& info)
        : device(info.st_dev), inode(info.st_ino), size(info.st_size), modified(info.st_mtim),
          changed(info.st_ctim) {}

    bool operator==(const Stamp& other) const {
        auto same = [](timespec a, timespec b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return device == other.device && inode == other.inode && size == other.size &&
               same(modified, other.modified) && same(changed, other.changed);
    }
};

struct CachedFile {
    Stamp stamp;
    ProfileText text;
    // A file modified in the same clock tick as it was read could change again within that
    // tick without a new time, so such a copy is never served again. For an older file, any
    // later change gives it a newer time than the copy's.
    bool reusable;
    // Tells this reading from every other one.
    uint64_t version = NextVersion();

    static uint64_t NextVersion() {
        static uint64_t last = 0;
        return ++last;
    }
};

struct HeldFile {
    ProfileText text;
    std::vector<ProfileEdit> edits;
    // The reading the edits were made on; 0 when the file was missing or not to be trusted.
    uint64_t base;
};

std::map<std::string, CachedFile>& Cache() {
    static std::map<std::string, CachedFile> cache;
    return cache;
}

std::map<std::string, HeldFile>& Held() {
    static std::map<std::string, HeldFile> held;
    return held;
}

const ProfileText& Empty() {
    static const ProfileText empty;
    return empty;
}

bool Before(timespec a, timespec b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Where the file is, and its status; false with errno set when there is none.
bool Locate(const std::string& path, std::string& found, struct stat& info) {
    found = path;
    if (::stat(path.c_str(), &info) == 0) return true;
    if (errno != ENOENT) return false;
    found = ResolvePath(path);
    if (found == path) {
        errno = ENOENT;
        return false;
    }
    return ::stat(found.c_str(), &info) == 0;
}

// The file as it is on disk now; null when it does not exist; an error when it exists but
// cannot be read, so that a write never replaces a file it could not read.
Result<const CachedFile*> Current(const std::string& path) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    std::string found;
    struct stat info;
    if (!Locate(path, found, info)) {
        Cache().erase(path);
        if (errno == ENOENT || errno == ENOTDIR) return nullptr;
        return Error{"cannot open " + path};
    }
    auto cached = Cache().find(path);
    if (cached != Cache().end() && cached->second.reusable && cached->second.stamp == Stamp(info))
        return &cached->second;
    int fd = OpenRegularFile(found, O_RDONLY);
    if (fd < 0) return Error{"cannot open " + found};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return Error{"cannot read " + found};
    }
    Result<std::string> bytes = ReadAll(fd, found);
    ::close(fd);
    if (!bytes) return Error{bytes.error()};
    const Stamp stamp(info);
    CachedFile file{stamp, ProfileText(bytes.value()), Before(stamp.modified, now)};
    return &Cache().insert_or_assign(path, std::move(file)).first->second;
}

const ProfileText& TextOf(const CachedFile* file) {
    return file ? file->text : Empty();
}

// The edits made on the file as it is now. When it is still the reading they were first
// made on, the text they gave then is the result.
Result<Done> Commit(const std::string& path, HeldFile held) {
    Result<FolderLock> lock = FolderLock::Acquire(std::string(FolderOf(path)));
    if (!lock) return Error{lock.error()};
    Result<const CachedFile*> current = Current(path);
    if (!current) return Error{current.error()};
    const CachedFile* file = current.value();
    const bool unchanged = file && file->reusable && file->version == held.base;
    const std::string before = TextOf(file).text();
    ProfileText text = unchanged ? std::move(held.text) : TextOf(file);
    if (!unchanged)
        for (const ProfileEdit& edit : held.edits)
            edit(text);
    const std::string after = text.text();
    if (after == before) return Done{};
    Cache().erase(path);
    Result<struct stat> written = ReplaceFileAtomically(ResolvePath(path), after);
    if (!written) return Error{written.error()};
    // What was just written needs no second reading. Only a change in place, of the same
    // size and within the same clock tick, would go unseen; writers here replace the file.
    Cache().insert_or_assign(path, CachedFile{Stamp(written.value()), std::move(text), true});
    return Done{};
}

Result<Done> Reported(Result<Done> result) {
    if (!result)
        std::fprintf(stderr, "%s: %s; the file keeps its earlier contents\n",
                     program_invocation_short_name, result.error().c_str());
    return result;
}

} // namespace

const ProfileText& ProfileFile(const std::string& path) {
    auto held = Held().find(path);
    if (held != Held().end()) return held->second.text;
    Result<const CachedFile*> current = Current(path);
    return current ? TextOf(current.value()) : Empty();
}

Result<Done> EditProfileFile(const std::string& path, ProfileEdit edit) {
    auto held = Held().find(path);
    if (held == Held().end())
        return Reported(Commit(path, HeldFile{ProfileText(), {std::move(edit)}, 0}));
    edit(held->second.text);
    held->second.edits.push_back(std::move(edit));
    return Done{};
}

void HoldProfileFile(const std::string& path) {
    if (Held().count(path)) return;
    Result<const CachedFile*> current = Current(path);
    const CachedFile* file = current ? current.value() : nullptr;
    Held().emplace(path, HeldFile{TextOf(file), {}, file && file->reusable ? file->version : 0});
}

Result<Done> FlushProfileFile(const std::string& path) {
    auto held = Held().find(path);
    if (held == Held().end()) return Done{};
    HeldFile file = std::move(held->second);
    Held().erase(held);
    // A hold for reading only ends without touching the folder.
    if (file.edits.empty()) return Done{};
    return Reported(Commit(path, std::move(file)));
}

void ResetProfileFiles() {
    Cache().clear();
    Held().clear();
}

} // namespace w16
