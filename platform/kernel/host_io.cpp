/*
 * Opens, reads and writes host files for the layer, starting a read or write again when a signal
 * interrupts it.
 */
#include "platform/kernel/host_io.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace w16 {

int OpenRegularFile(const std::string& path, int flags, mode_t permissions) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, permissions);
    if (fd < 0) return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        // Set after the close, which may change errno itself.
        errno = EACCES;
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, const void* data, size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing also counts as a failure, or the loop might never end.
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

mode_t NewFileMode() {
    // The umask can only be read by setting it, so it is put back at once. A umask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

Result<std::string> ReadAll(int fd, const std::string& path) {
    std::string bytes;
    for (char chunk[65536];;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Error{"cannot read " + path};
        if (n == 0) return bytes;
        bytes.append(chunk, static_cast<size_t>(n));
    }
}

} // namespace w16
