// One running copy of a program per user, display and settings folder.
//
// Implements: claiming a program name within a scope (the display and the settings folder)
// for this process, finding the process that already holds it, and asking that process to
// raise its window.
//
// The first start holds an exclusive lock and listens on a Unix socket, both in a private
// folder: $XDG_RUNTIME_DIR/<name>, or /tmp/<name>-<uid> where there is no usable runtime
// folder. The lock and the socket are named after the scope, so starts on other displays or
// with other settings folders do not meet. A folder that is not ours, not private or not a
// folder is never used. The lock dies with its process, so a crashed first start leaves
// nothing that blocks the next one, and its socket file is replaced. Both sides check that
// the peer runs as the same user.
//
// Left out: passing command lines or files to the first start.
#pragma once

#include "platform/kernel/result.h"

#include <functional>
#include <memory>
#include <string>

namespace w16 {

class InstanceListener;

class SingleInstance {
  public:
    // Claims `name` within `scope` for this process. An Error means neither the lock nor the
    // socket could be set up (no usable folder); the program may then run without the
    // single-instance rule.
    static Result<SingleInstance> claim(const std::string& name, const std::string& scope);

    SingleInstance(SingleInstance&&) noexcept;
    SingleInstance& operator=(SingleInstance&&) = delete;
    ~SingleInstance();

    // False when another process already held the name.
    bool isFirst() const { return lockFd_ >= 0; }

    // A later start: asks the first one to raise its window; true once it confirmed.
    bool askToRaise() const;

    // The first start: calls `onRaise` on a thread of its own for every confirmed request,
    // until this object is destroyed. Call it once.
    void listen(std::function<void()> onRaise);

    const std::string& folder() const { return folder_; }
    // The socket's path, in the folder.
    const std::string& socketPath() const { return socketPath_; }

  private:
    SingleInstance(std::string folder, std::string socketPath, int lockFd, int socketFd);

    std::string folder_;
    std::string socketPath_;
    int lockFd_ = -1;   // held by the first start only
    int socketFd_ = -1; // the first start's listening socket
    std::unique_ptr<InstanceListener> listener_;
};

// The private folder for `name`, created when missing; an Error when none can be had.
Result<std::string> InstanceFolder(const std::string& name);

// The scope of the running program: its display (DISPLAY without the screen number, or
// WAYLAND_DISPLAY) and its settings folder.
std::string InstanceScope(const std::string& settingsFolder);

} // namespace w16
