/*
 * Lets one process per user and scope hold a lock file and listen on a socket beside it, while
 * later starts connect and ask it to raise its window. claim() takes the lock first; whoever gets
 * it owns the socket path and may replace the file there. A start that finds the lock taken keeps
 * only the path, which askToRaise() uses to send the request and wait for the reply. On the first
 * start, listen() hands the socket to a thread that answers one connection at a time. Teardown
 * runs backwards: thread, socket file, socket, and the lock last.
 */
#include "platform/startup/instance.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace w16 {

namespace {

constexpr char kRequest[] = "raise\n";
constexpr char kReply[] = "ok\n";
// How long a later start keeps knocking while the first one is still setting up.
constexpr auto kConnectPatience = std::chrono::milliseconds(1500);
constexpr int kIoTimeoutMs = 2000;

// Uses lstat, so a symbolic link is refused even when it leads to a good folder. Any group or
// other permission bit also fails: 0700 & 077 is 0, but 0750 & 077 leaves 050.
bool IsPrivateFolderOfOurs(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 077) == 0;
}

std::string BaseFolder(const std::string& name) {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime && runtime[0] == '/' && IsPrivateFolderOfOurs(runtime))
        return std::string(runtime) + "/" + name;
    // Not $TMPDIR: two starts of one user must meet whatever their environments say.
    return "/tmp/" + name + "-" + std::to_string(getuid());
}

// A short file name for a scope of any length: 64-bit FNV-1a, in hex.
std::string ScopeKey(const std::string& scope) {
    uint64_t hash = 0xcbf29ce484222325ull;
    // The unsigned char keeps bytes from 0x80 up from being sign-extended into the upper bits of
    // the hash.
    for (unsigned char c : scope) hash = (hash ^ c) * 0x100000001b3ull;
    char key[17];
    // Zero padding makes every key 16 digits long, which the length probe in InstanceFolder relies
    // on; the 17th byte holds the terminator.
    std::snprintf(key, sizeof(key), "%016llx", static_cast<unsigned long long>(hash));
    return key;
}

bool FillAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    // The terminator must fit as well, so a path exactly as long as sun_path is refused.
    if (path.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool PeerIsUs(int fd) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    // The user id comes from the kernel, not from anything the peer sends.
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

void SetIoTimeouts(int fd) {
    // 2000 ms becomes 2 s and 0 µs. A silent peer then makes send or recv fail instead of blocking
    // the thread for good.
    timeval limit{kIoTimeoutMs / 1000, (kIoTimeoutMs % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
}

bool WriteAll(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return; otherwise SIGPIPE could end the program.
        ssize_t written = send(fd, text, left, MSG_NOSIGNAL);
        if (written <= 0) return false;
        text += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Reads one short line; anything longer than `expected` is not what we wait for.
bool ReadLine(int fd, const char* expected) {
    std::string line;
    const size_t limit = std::strlen(expected);
    char c = 0;
    // Reading byte by byte stops at the newline or at the expected length. A timeout or a closed
    // connection leaves a shorter line, which fails the comparison below.
    while (line.size() < limit && recv(fd, &c, 1, 0) == 1) {
        line += c;
        if (c == '\n') break;
    }
    return line == expected;
}

int ConnectToFirst(const std::string& socketPath) {
    sockaddr_un address;
    if (!FillAddress(socketPath, address)) return -1;
    const auto giveUp = std::chrono::steady_clock::now() + kConnectPatience;
    for (;;) {
        int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return -1;
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) return fd;
        // Saved at once, because close may change errno.
        const int failure = errno;
        close(fd);
        // The first start locks before it binds and listens, so a missing file or a refused
        // connection can just mean it is not ready yet. These two are retried every 20 ms until
        // the patience runs out; other failures end the wait at once.
        if ((failure != ENOENT && failure != ECONNREFUSED) ||
            std::chrono::steady_clock::now() >= giveUp)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace

class InstanceListener {
  public:
    InstanceListener(int socketFd, std::function<void()> onRaise)
        : wakeFd_(eventfd(0, EFD_CLOEXEC)), socketFd_(socketFd), onRaise_(std::move(onRaise)) {
        W16_CHECK(wakeFd_ >= 0);
        // Started in the body, after every member it reads has been set.
        thread_ = std::thread([this] { run(); });
    }
    InstanceListener(const InstanceListener&) = delete;
    InstanceListener& operator=(const InstanceListener&) = delete;
    // Waits for a request being served, its callback included, so the object must not be destroyed
    // from within onRaise. The listening socket stays open here because SingleInstance owns it.
    ~InstanceListener() {
        const uint64_t one = 1;
        W16_CHECK(write(wakeFd_, &one, sizeof(one)) == sizeof(one));
        thread_.join();
        close(wakeFd_);
    }

  private:
    void run() {
        for (;;) {
            pollfd waits[2] = {{socketFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
            if (poll(waits, 2, -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            // Checked before the socket, so stopping wins over a request that is still waiting.
            if (waits[1].revents) return;
            if (waits[0].revents & POLLIN) serveOne();
        }
    }

    void serveOne() {
        int fd = accept4(socketFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) return;
        SetIoTimeouts(fd);
        // The reply goes out before the callback runs: a confirmation means the request was
        // accepted, not that the window is already raised.
        bool raise = PeerIsUs(fd) && ReadLine(fd, kRequest) && WriteAll(fd, kReply);
        close(fd);
        if (raise) onRaise_();
    }

    int wakeFd_;
    int socketFd_;
    std::function<void()> onRaise_;
    std::thread thread_;
};

Result<std::string> InstanceFolder(const std::string& name) {
    // The name becomes a single path component, so it must not lead to another folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return Error{"unusable program name \"" + name + "\""};
    std::string folder = BaseFolder(name);
    // An existing folder is fine at this point; the check that follows decides whether it can be
    // used.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return Error{"cannot create " + folder + ": " + std::strerror(errno)};
    if (!IsPrivateFolderOfOurs(folder))
        return Error{folder + " is not a private folder of this user"};
    // Every scope's key has the same length.
    sockaddr_un probe;
    // A folder that passes here has room for the socket path of any scope, so claim() does not
    // test FillAddress again.
    if (!FillAddress(folder + "/" + ScopeKey("") + ".socket", probe)) return Error{folder + " is too long a path"};
    return folder;
}

std::string InstanceScope(const std::string& settingsFolder) {
    std::string display;
    if (const char* x = std::getenv("DISPLAY"); x && *x) {
        display = x;
        // ":0" and ":0.0" are one display.
        const size_t colon = display.rfind(':'), dot = display.rfind('.');
        // "host:0.1" becomes "host:0". In "my.host:0" the dot comes before the colon and belongs
        // to the host name, so nothing is cut.
        if (colon != std::string::npos && dot != std::string::npos && dot > colon) display.resize(dot);
    } else if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland) {
        display = std::string("wayland:") + wayland;
    }
    return display + "\n" + settingsFolder;
}

Result<SingleInstance> SingleInstance::claim(const std::string& name, const std::string& scope) {
    Result<std::string> folder = InstanceFolder(name);
    if (!folder) return Error{folder.error()};
    const std::string key = folder.value() + "/" + ScopeKey(scope);
    const std::string lockPath = key + ".lock";
    const std::string socketPath = key + ".socket";
    // O_CLOEXEC matters for the lock: a flock lasts while any copy of the descriptor is open, so a
    // program launched from here could otherwise keep it held.
    int lockFd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd < 0) return Error{"cannot open " + lockPath + ": " + std::strerror(errno)};
    if (flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        const int failure = errno;
        close(lockFd);
        // A taken lock is not an error: the caller gets an object with no descriptors, for which
        // isFirst() is false.
        if (failure == EWOULDBLOCK) return SingleInstance(folder.value(), socketPath, -1, -1);
        return Error{"cannot lock " + lockPath + ": " + std::strerror(failure)};
    }

    // We hold the lock, so a socket file left behind belongs to a start that is gone.
    unlink(socketPath.c_str());
    sockaddr_un address;
    FillAddress(socketPath, address);
    int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0 ||
        bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(socketFd, 4) != 0) {
        // The message is built before the closes, which could overwrite errno.
        Error error{"cannot listen on " + socketPath + ": " + std::strerror(errno)};
        if (socketFd >= 0) close(socketFd);
        close(lockFd);
        return error;
    }
    return SingleInstance(folder.value(), socketPath, lockFd, socketFd);
}

SingleInstance::SingleInstance(std::string folder, std::string socketPath, int lockFd, int socketFd)
    : folder_(std::move(folder)), socketPath_(std::move(socketPath)), lockFd_(lockFd), socketFd_(socketFd) {}

// The source is left with -1 for both descriptors, so its destructor releases nothing. A running
// listener survives the move, since its thread uses its own copy of the descriptor and no pointer
// to this object.
SingleInstance::SingleInstance(SingleInstance&& other) noexcept
    : folder_(std::move(other.folder_)), socketPath_(std::move(other.socketPath_)), lockFd_(std::exchange(other.lockFd_, -1)),
      socketFd_(std::exchange(other.socketFd_, -1)), listener_(std::move(other.listener_)) {}

SingleInstance::~SingleInstance() {
    // The thread polls socketFd_, so it must end before that descriptor is closed and its number
    // can be reused.
    listener_.reset();
    if (socketFd_ >= 0) {
        // Removed while the lock is still ours: after that the path may be a newer start's.
        unlink(socketPath_.c_str());
        close(socketFd_);
    }
    // Closing releases the lock. The lock file stays, since removing it could let two starts lock
    // different files under one name.
    if (lockFd_ >= 0) close(lockFd_);
}

bool SingleInstance::askToRaise() const {
    int fd = ConnectToFirst(socketPath_);
    if (fd < 0) return false;
    SetIoTimeouts(fd);
    // Mirrors serveOne(): this side writes first and then reads. False also covers a peer of
    // another user and a timeout.
    bool confirmed = PeerIsUs(fd) && WriteAll(fd, kRequest) && ReadLine(fd, kReply);
    close(fd);
    return confirmed;
}

void SingleInstance::listen(std::function<void()> onRaise) {
    // A later start has no socket to listen on, and a second listener would compete for the same
    // connections.
    W16_CHECK(isFirst() && !listener_);
    listener_ = std::make_unique<InstanceListener>(socketFd_, std::move(onRaise));
}

} // namespace w16
