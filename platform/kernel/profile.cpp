// The profile functions over ProfileText. A file name without a folder names a file in the
// Windows directory. The file is read afresh on every call, and every change replaces it
// atomically; a change that leaves the text as it was does not touch the file.
#include "kernel.h"
#include "platform/kernel/atomicfile.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/profiletext.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kWinIni = "WIN.INI";

std::string ProfilePath(LPCSTR fileName) {
    std::string given = fileName;
    if (!w16::HasFolder(given)) given = w16::WindowsDirectory() + "/" + given;
    return w16::ResolvePath(given);
}

// The file's bytes; nothing when it does not exist; an error when it exists but cannot be
// read, so that a write never replaces a file it could not read.
w16::Result<std::optional<std::string>> Load(const std::string& path) {
    // Non-blocking, so that a pipe in the file's place cannot hang the open.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::optional<std::string>();
        return w16::Error{"cannot open " + path};
    }
    struct stat info;
    std::string bytes;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    for (char chunk[65536]; ok;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        bytes.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    if (!ok) return w16::Error{"cannot read " + path};
    return std::optional<std::string>(std::move(bytes));
}

w16::ProfileText Read(LPCSTR fileName) {
    auto bytes = Load(ProfilePath(fileName));
    if (!bytes || !bytes.value()) return w16::ProfileText();
    return w16::ProfileText(*bytes.value());
}

// A NUL byte in the file ends the value, so the count always matches the string.
int16_t CopyValue(std::string_view text, LPSTR buffer, int16_t size) {
    if (size <= 0) return 0;
    lstrcpyn(buffer, std::string(text.substr(0, text.find('\0'))).c_str(), size);
    return lstrlen(buffer);
}

// Zero-terminated names and a final zero. When they do not fit, the last name is cut
// and followed by two zeros, and the count is the size less two.
int16_t CopyNames(const std::vector<std::string>& names, LPSTR buffer, int16_t size) {
    if (size <= 0) return 0;
    std::string list;
    for (const auto& name : names) list.append(name.c_str(), std::strlen(name.c_str()) + 1);
    if (list.size() + 1 <= static_cast<size_t>(size)) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        if (list.empty() && size >= 2) buffer[1] = '\0';
        return static_cast<int16_t>(list.size());
    }
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return static_cast<int16_t>(size - 2);
}

// Decimal with an optional sign, up to the first other character; 0 when there are no
// digits. The result wraps to 16 bits, so "-1" gives 0xFFFF.
UINT ParseProfileInt(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    uint32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    return static_cast<UINT>(negative ? 0u - value : value);
}

template <class Edit> BOOL Change(LPCSTR fileName, Edit edit) {
    std::string path = ProfilePath(fileName);
    auto bytes = Load(path);
    if (!bytes) return FALSE;
    const std::optional<std::string>& old = bytes.value();
    w16::ProfileText text(old ? *old : std::string());
    edit(text);
    std::string updated = text.text();
    if (old ? updated == *old : updated.empty()) return TRUE;
    return w16::ReplaceFileAtomically(path, updated) ? TRUE : FALSE;
}

} // namespace

int16_t GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                int16_t size, LPCSTR fileName) {
    if (!fileName) return CopyValue("", buffer, size);
    w16::ProfileText text = Read(fileName);
    if (!section) return CopyNames(text.sectionNames(), buffer, size);
    if (!key) return CopyNames(text.keyNames(section), buffer, size);
    if (auto value = text.value(section, key)) return CopyValue(*value, buffer, size);
    // Trailing blanks of the default are dropped, as Windows does.
    std::string_view fallback = defaultValue ? defaultValue : "";
    while (!fallback.empty() && (fallback.back() == ' ' || fallback.back() == '\t'))
        fallback.remove_suffix(1);
    return CopyValue(fallback, buffer, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int16_t defaultValue, LPCSTR fileName) {
    if (!section || !key || !fileName) return static_cast<UINT>(defaultValue);
    auto value = Read(fileName).value(section, key);
    return value ? ParseProfileInt(*value) : static_cast<UINT>(defaultValue);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (!section || !fileName) return FALSE;
    if (!key) return Change(fileName, [&](w16::ProfileText& t) { t.removeSection(section); });
    if (!value) return Change(fileName, [&](w16::ProfileText& t) { t.removeKey(section, key); });
    if (!w16::ProfileText::CanStore(section, key, value)) return FALSE;
    return Change(fileName, [&](w16::ProfileText& t) { t.set(section, key, value); });
}

int16_t GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                         int16_t size) {
    return GetPrivateProfileString(section, key, defaultValue, buffer, size, kWinIni);
}

UINT GetProfileInt(LPCSTR section, LPCSTR key, int16_t defaultValue) {
    return GetPrivateProfileInt(section, key, defaultValue, kWinIni);
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
    return WritePrivateProfileString(section, key, value, kWinIni);
}
