// An exclusive lock of a folder, held by every program that changes a profile file in it
// from the moment it reads the file until the new one is in place, so that two writers
// never interleave. The system drops the lock of a killed process.
#pragma once

#include "platform/kernel/result.h"

#include <string>

namespace w16 {

class FolderLock {
  public:
    // Waits for the lock; an error when the folder cannot be opened.
    static Result<FolderLock> Acquire(const std::string& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

  private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace w16
