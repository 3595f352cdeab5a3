/*
 * Opens a folder and holds an exclusive flock on its descriptor for as long as the FolderLock
 * lives; destroying the object closes the descriptor, which releases the lock.
 */
#include "platform/kernel/folderlock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace w16 {

Result<FolderLock> FolderLock::Acquire(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Error{"cannot open the folder " + folder + ": " + std::strerror(errno)};
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        Error error{"cannot lock the folder " + folder + ": " + std::strerror(errno)};
        ::close(fd);
        return error;
    }
    return FolderLock(fd);
}

// The source is left with -1, so only the new owner closes the descriptor.
FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace w16
