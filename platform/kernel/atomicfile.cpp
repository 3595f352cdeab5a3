#include "platform/kernel/atomicfile.h"

#include "platform/kernel/paths.h"
#include "platform/kernel/host_io.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace w16 {

namespace {

WriteProbe& Probe() {
    static WriteProbe probe;
    return probe;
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

// One replacement in progress; a failure cleans up whatever was made so far.
class Replacement {
  public:
    explicit Replacement(const std::string& path)
        : target_(TargetOf(path)), folder_(FolderOf(target_)) {}

    Result<Done> run(std::string_view contents) {
        if (WriteProtected(target_)) return Error{target_ + " is write-protected"};
        if (!step(WriteStep::CreateTemporary)) return abandoned();
        temporary_ = folder_ + "/." + std::string(FinalComponent(target_)) + ".XXXXXX";
        fd_ = ::mkstemp(temporary_.data());
        if (fd_ < 0) {
            temporary_.clear();
            return fail("cannot create a temporary file beside");
        }
        ::fchmod(fd_, ModeFor(target_));
        if (!step(WriteStep::Write) || !WriteAll(fd_, contents.data(), contents.size())) return fail("cannot write");
        if (!step(WriteStep::Sync) || ::fsync(fd_) != 0) return fail("cannot flush");
        if (!step(WriteStep::Close) || ::close(std::exchange(fd_, -1)) != 0) return fail("cannot close");
        if (!step(WriteStep::Rename) || ::rename(temporary_.c_str(), target_.c_str()) != 0)
            return fail("cannot rename over");
        temporary_.clear();
        if (!step(WriteStep::SyncFolder) || !syncFolder()) return fail("cannot flush the folder of");
        return Done{};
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

    Result<Done> fail(const char* what) {
        if (abandon_) return abandoned();
        return SystemError(what, target_);
    }

    Result<Done> abandoned() { return Error{"replacement of " + target_ + " abandoned"}; }

    bool syncFolder() {
        int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        if (dir < 0) return false;
        bool synced = ::fsync(dir) == 0;
        ::close(dir);
        return synced;
    }

    std::string target_;
    std::string folder_;
    std::string temporary_;
    int fd_ = -1;
    bool abandon_ = false;
};

} // namespace

Result<Done> ReplaceFileAtomically(const std::string& path, std::string_view contents) {
    return Replacement(path).run(contents);
}

void SetWriteProbe(WriteProbe probe) { Probe() = std::move(probe); }

} // namespace w16
