// OpenFile, _lopen, _lcreat, _lread, _lwrite, _llseek, _lclose over host file descriptors.
// OpenFile looks for a bare file name in the current, the Windows and the system
// directory, in this order; the PATH is not searched. Built-in modules' files count as
// present in the system directory for OF_EXIST.
#include "kernel.h"
#include "platform/kernel/handles.h"
#include "platform/kernel/host_io.h"
#include "platform/kernel/internal.h"
#include "platform/kernel/paths.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

// The MS-DOS error codes OpenFile reports in nErrCode.
constexpr UINT kFileNotFound = 2;
constexpr UINT kPathNotFound = 3;
constexpr UINT kTooManyOpenFiles = 4;
constexpr UINT kAccessDenied = 5;

// Owns one descriptor and closes it when its table slot is reset. Copying is off because two
// owners would close the same descriptor twice. An fd of -1 means nothing is open behind the
// handle.
struct OpenedFile {
    int fd = -1;
    explicit OpenedFile(int descriptor) : fd(descriptor) {}
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;
    ~OpenedFile() {
        if (fd >= 0) ::close(fd);
    }
};

// Handles run from 0x0100 to 0x01FF, so at most 256 files are open at once.
w16::HandleTable<OpenedFile>& Files() {
    static w16::HandleTable<OpenedFile> table(w16::kFirstFile, w16::kFileCount);
    return table;
}

w16::OpenFilePrompt& Prompt() {
    static w16::OpenFilePrompt prompt;
    return prompt;
}

// An errno not listed becomes access denied, among them the EACCES that OpenRegularFile sets for a
// folder or device.
UINT ErrorCode(int error) {
    switch (error) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    default: return kAccessDenied;
    }
}

// The two lowest bits choose the access, so the other bits of an OpenFile style fall away here; 0
// and 3 both open for reading.
int AccessFlags(UINT mode) {
    switch (mode & 0x3) {
    case OF_WRITE: return O_WRONLY;
    case OF_READWRITE: return O_RDWR;
    default: return O_RDONLY;
    }
}

HFILE Open(const std::string& path, int flags, mode_t permissions, UINT* error) {
    int fd = w16::OpenRegularFile(path, flags, permissions);
    if (fd < 0) {
        *error = ErrorCode(errno);
        return HFILE_ERROR;
    }
    // When the table is full, add destroys the OpenedFile it was given, which closes fd again, so
    // nothing has to be cleaned up here.
    HFILE file = static_cast<HFILE>(Files().add(std::make_unique<OpenedFile>(fd)));
    if (file == 0) {
        *error = kTooManyOpenFiles;
        return HFILE_ERROR;
    }
    return file;
}

// Values below 1 are turned away before the cast, which would turn HFILE_ERROR (-1) into 0xFFFF.
OpenedFile* Find(HFILE file) { return file > 0 ? Files().get(static_cast<WORD>(file)) : nullptr; }

std::string CurrentDirectory() {
    char cwd[PATH_MAX];
    return ::getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string(".");
}

std::string Absolute(const std::string& path) {
    return !path.empty() && path.front() == '/' ? path : CurrentDirectory() + "/" + path;
}

std::vector<std::string> Candidates(LPCSTR fileName) {
    if (w16::HasFolder(fileName)) return {w16::ResolvePath(fileName)};
    std::vector<std::string> paths;
    for (const std::string& folder : {CurrentDirectory(), w16::WindowsDirectory(), w16::SystemDirectory()})
        paths.push_back(w16::ResolvePath(folder + "/" + fileName));
    return paths;
}

// The path of the built-in module's file that path names, if it names one.
std::optional<std::string> BuiltinFileAt(const std::string& path) {
    // The folders are compared as text, so path must spell the system directory just as
    // SystemDirectory does.
    std::string folder(w16::FolderOf(Absolute(path)));
    if (folder != w16::SystemDirectory()) return std::nullopt;
    auto name = w16::BuiltinModuleFile(w16::FinalComponent(path));
    return name ? std::optional<std::string>(folder + "/" + *name) : std::nullopt;
}

// The outcome of one TryOpen. error has a meaning only while file is HFILE_ERROR; path is the last
// one tried, so Describe can name it after a failure too.
struct Attempt {
    HFILE file = HFILE_ERROR;
    std::string path;
    UINT error = kFileNotFound;
};

Attempt TryOpen(LPCSTR fileName, UINT style) {
    Attempt attempt;
    // Creating skips the search: a bare name is made in the current directory. ResolvePath still
    // applies, so an existing file whose name differs only in case is truncated instead of gaining
    // a twin.
    if (style & OF_CREATE) {
        attempt.path = w16::ResolvePath(fileName);
        attempt.file = Open(attempt.path, AccessFlags(style) | O_CREAT | O_TRUNC, 0666, &attempt.error);
        return attempt;
    }
    for (const std::string& path : Candidates(fileName)) {
        attempt.path = path;
        if (auto builtin = (style & OF_EXIST) ? BuiltinFileAt(path) : std::nullopt) {
            // No descriptor behind it: hand out a handle that is at once free again.
            attempt.path = *builtin;
            attempt.file = static_cast<HFILE>(Files().add(std::make_unique<OpenedFile>(-1)));
            if (attempt.file == 0) {
                attempt.file = HFILE_ERROR;
                attempt.error = kTooManyOpenFiles;
            } else {
                // The number stays in attempt.file as the sign of success, but its slot is empty,
                // so Find returns null for it until the table gives it out again.
                Files().remove(static_cast<WORD>(attempt.file));
            }
            return attempt;
        }
        // A separate error for each path lets attempt.error keep the first one that is not a
        // missing file: access denied (5) in the current directory, then two misses, still ends as
        // 5.
        UINT error = kFileNotFound;
        attempt.file = Open(path, AccessFlags(style), 0, &error);
        if (attempt.file != HFILE_ERROR) {
            // OF_EXIST only asks whether the file opens. Removing the entry closes the descriptor,
            // and the handle value is returned merely to show success.
            if (style & OF_EXIST) Files().remove(static_cast<WORD>(attempt.file));
            return attempt;
        }
        // A file that is there but cannot be opened says more than one that is missing.
        if (attempt.error == kFileNotFound) attempt.error = error;
    }
    return attempt;
}

void Describe(LPOFSTRUCT info, const Attempt& attempt) {
    std::memset(info, 0, sizeof *info);
    info->cBytes = sizeof *info;
    info->fFixedDisk = 1;
    // attempt.error may still hold the failure of an earlier candidate when a later one opened, so
    // success sets 0 explicitly.
    info->nErrCode = attempt.file == HFILE_ERROR ? attempt.error : 0;
    lstrcpyn(info->szPathName, w16::ToWindowsSeparators(Absolute(attempt.path)).c_str(),
             sizeof info->szPathName);
}

} // namespace

namespace w16 {

void SetOpenFilePrompt(OpenFilePrompt prompt) { Prompt() = std::move(prompt); }

// Destroying the entries closes the descriptors still open.
void ResetFiles() { Files().clear(); }

} // namespace w16

HFILE OpenFile(LPCSTR fileName, LPOFSTRUCT info, UINT style) {
    if (!fileName || !info) return HFILE_ERROR;
    Attempt attempt = TryOpen(fileName, style);
    // The search starts over each time the prompt returns true. Only a missing file is prompted
    // for; access denied or a full table ends the loop at once.
    while (attempt.file == HFILE_ERROR && attempt.error == kFileNotFound && (style & OF_PROMPT) &&
           Prompt() && Prompt()(fileName, (style & OF_CANCEL) != 0))
        attempt = TryOpen(fileName, style);
    Describe(info, attempt);
    return attempt.file;
}

HFILE _lopen(LPCSTR path, int16_t mode) {
    UINT error = 0;
    return path ? Open(w16::ResolvePath(path), AccessFlags(mode), 0, &error) : HFILE_ERROR;
}

HFILE _lcreat(LPCSTR path, int16_t attributes) {
    constexpr int16_t kReadOnly = 0x01;
    UINT error = 0;
    // The permissions bind later opens only, so this handle can write to a file it has just
    // created as read-only.
    mode_t permissions = (attributes & kReadOnly) ? 0444 : 0666;
    return path ? Open(w16::ResolvePath(path), O_RDWR | O_CREAT | O_TRUNC, permissions, &error)
                : HFILE_ERROR;
}

UINT _lread(HFILE file, void* buffer, UINT count) {
    OpenedFile* f = Find(file);
    if (!f) return static_cast<UINT>(HFILE_ERROR);
    auto* out = static_cast<char*>(buffer);
    UINT done = 0;
    // Loops over partial reads, so a result below count means that the end of the file was
    // reached.
    while (done < count) {
        ssize_t n = ::read(f->fd, out + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return static_cast<UINT>(HFILE_ERROR);
        if (n == 0) break;
        done = static_cast<UINT>(done + n);
    }
    return done;
}

UINT _lwrite(HFILE file, const void* buffer, UINT count) {
    OpenedFile* f = Find(file);
    if (!f) return static_cast<UINT>(HFILE_ERROR);
    // Writing nothing cuts the file at the current position, as on MS-DOS.
    if (count == 0) {
        // The position becomes the length: after a seek to 100, writing 0 bytes leaves a file of
        // 100 bytes, whether it was longer or shorter before.
        off_t at = ::lseek(f->fd, 0, SEEK_CUR);
        return at >= 0 && ::ftruncate(f->fd, at) == 0 ? 0 : static_cast<UINT>(HFILE_ERROR);
    }
    return w16::WriteAll(f->fd, buffer, count) ? count : static_cast<UINT>(HFILE_ERROR);
}

LONG _llseek(HFILE file, LONG offset, int16_t origin) {
    OpenedFile* f = Find(file);
    if (!f || origin < FILE_BEGIN || origin > FILE_END) return HFILE_ERROR;
    int whence = origin == FILE_BEGIN ? SEEK_SET : origin == FILE_CURRENT ? SEEK_CUR : SEEK_END;
    off_t at = ::lseek(f->fd, offset, whence);
    // A position above INT32_MAX does not fit into the LONG result and is reported as HFILE_ERROR.
    return at < 0 || at > INT32_MAX ? HFILE_ERROR : static_cast<LONG>(at);
}

// Removing the entry closes the descriptor. Closing the same handle again finds an empty slot and
// gives HFILE_ERROR.
HFILE _lclose(HFILE file) { return file > 0 && Files().remove(static_cast<WORD>(file)) ? 0 : HFILE_ERROR; }
