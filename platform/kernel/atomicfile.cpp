#include "platform/kernel/atomicfile.h"

#include "platform/kernel/paths.h"
#include "platform/kernel/host_io.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace w16 {

namespace {

WriteProbe& Probe() {
    static WriteProbe probe;
    return probe;
}

bool& UnnamedAllowed() {
    static bool allowed = true;
    return allowed;
}

ProbeAction Ask(WriteStep step) { return Probe() ? Probe()(step) : ProbeAction::Proceed; }

Error SystemError(const char* what, const std::string& path) {
    return Error{std::string(what) + " " + path + ": " + std::strerror(errno)};
}

// Follows a symbolic link, so that the link stays and its target is replaced.
std::string TargetOf(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

mode_t ModeFor(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
    return NewFileMode();
}

// Renaming over a file would bypass its write protection, which writing in place obeys.
bool WriteProtected(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return false;
    return (info.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// ".NAME." and six characters, as mkstemp makes them.
constexpr size_t kSuffixLength = 6;
std::string HiddenPrefix(const std::string& target) {
    return "." + std::string(FinalComponent(target)) + ".";
}

bool IsHiddenTemporary(std::string_view entry, const std::string& prefix) {
    return entry.size() == prefix.size() + kSuffixLength && entry.substr(0, prefix.size()) == prefix;
}

void RemoveLeftovers(const std::string& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsHiddenTemporary(entry->d_name, prefix)) continue;
        std::string path = folder + "/" + entry->d_name;
        struct stat info;
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
    }
    ::closedir(dir);
}

std::string RandomSuffix() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::string suffix(kSuffixLength, 'X');
    for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
    return suffix;
}

// One replacement in progress; a failure cleans up whatever was made so far.
class Replacement {
  public:
    explicit Replacement(const std::string& path)
        : target_(TargetOf(path)), folder_(FolderOf(target_)), prefix_(HiddenPrefix(target_)) {}

    Result<struct stat> run(std::string_view contents) {
        if (WriteProtected(target_)) return Error{target_ + " is write-protected"};
        RemoveLeftovers(folder_, prefix_);
        if (!step(WriteStep::CreateTemporary)) return abandoned();
        if (!createTemporary()) return fail("cannot create a temporary file beside");
        ::fchmod(fd_, ModeFor(target_));
        if (!step(WriteStep::Write) || !WriteAll(fd_, contents.data(), contents.size())) return fail("cannot write");
        if (!step(WriteStep::Sync) || ::fsync(fd_) != 0) return fail("cannot flush");
        struct stat written;
        if (::fstat(fd_, &written) != 0) return fail("cannot flush");
        if (!step(WriteStep::Name) || !nameTemporary()) return fail("cannot name the temporary file of");
        if (!step(WriteStep::Close) || ::close(std::exchange(fd_, -1)) != 0) return fail("cannot close");
        if (!step(WriteStep::Rename) || ::rename(temporary_.c_str(), target_.c_str()) != 0)
            return fail("cannot rename over");
        temporary_.clear();
        if (!step(WriteStep::SyncFolder) || !syncFolder()) return fail("cannot flush the folder of");
        // The rename gave the file a new change time.
        struct stat renamed;
        if (::stat(target_.c_str(), &renamed) == 0 && renamed.st_ino == written.st_ino) return renamed;
        return written;
    }

    // An abandoned run keeps its temporary file, as a killed process would; the system
    // closes a dead process's files, so the descriptor is closed either way.
    ~Replacement() {
        if (fd_ >= 0) ::close(fd_);
        if (!abandon_ && !temporary_.empty()) ::unlink(temporary_.c_str());
    }

  private:
    // False when the probe asks this step to fail or the run to stop.
    bool step(WriteStep s) {
        ProbeAction action = Ask(s);
        if (action == ProbeAction::Fail) errno = EIO;
        if (action == ProbeAction::Abandon) abandon_ = true;
        return action == ProbeAction::Proceed;
    }

    // An unnamed file where the file system offers one, so that a kill leaves nothing.
    bool createTemporary() {
        if (UnnamedAllowed()) {
            fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
            if (fd_ >= 0) return true;
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
        }
        std::string name = folder_ + "/" + prefix_ + "XXXXXX";
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ >= 0) temporary_ = std::move(name);
        return fd_ >= 0;
    }

    // The unnamed file gets its hidden name only once it is whole.
    bool nameTemporary() {
        if (!temporary_.empty()) return true;
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        for (int attempt = 0; attempt < 16; ++attempt) {
            std::string name = folder_ + "/" + prefix_ + RandomSuffix();
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                temporary_ = std::move(name);
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }

    Error fail(const char* what) {
        if (abandon_) return abandoned();
        return SystemError(what, target_);
    }

    Error abandoned() { return Error{"replacement of " + target_ + " abandoned"}; }

    bool syncFolder() {
        int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) return false;
        bool synced = ::fsync(dir) == 0;
        ::close(dir);
        return synced;
    }

    std::string target_;
    std::string folder_;
    std::string prefix_;
    std::string temporary_;
    int fd_ = -1;
    bool abandon_ = false;
};

} // namespace

Result<struct stat> ReplaceFileAtomically(const std::string& path, std::string_view contents) {
    return Replacement(path).run(contents);
}

void SetWriteProbe(WriteProbe probe) { Probe() = std::move(probe); }

void SetUnnamedTemporaryFiles(bool allowed) { UnnamedAllowed() = allowed; }

} // namespace w16
