// Writing a whole buffer to a host file descriptor: write(2) may take only part of it, or
// be interrupted by a signal.
#pragma once

#include <cerrno>
#include <cstddef>
#include <unistd.h>

namespace w16 {

// False when the system takes no more of it; errno then tells why.
inline bool WriteAll(int fd, const void* data, size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace w16
