// Host file descriptors as the layer uses them: regular files opened without blocking,
// whole buffers written, and the mode of a file made by hand (mkstemp makes it private).
#pragma once

#include "platform/kernel/result.h"

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace w16 {

// Opens a regular file, non-blocking so that a pipe in its place cannot hang the open, and
// closed on exec. A folder, pipe or device is refused with EACCES, since reading it would
// only fail later. -1 with errno set on failure.
int OpenRegularFile(const std::string& path, int flags, mode_t permissions = 0);

// Writes all of a buffer, as write(2) may take only part of it or be interrupted. False
// when the system takes no more of it; errno then tells why.
bool WriteAll(int fd, const void* data, size_t size);

// The rest of an open file, to its end; the path names it in the error.
Result<std::string> ReadAll(int fd, const std::string& path);

// 0666 less the umask: the mode open(2) would give a new file.
mode_t NewFileMode();

} // namespace w16
