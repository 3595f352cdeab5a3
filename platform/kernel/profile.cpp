// The profile functions over the profile files (profilefiles.h). A file name without a
// folder names a file in the Windows directory. Every change replaces the file atomically,
// or waits in memory while the file's writes are held; a change that leaves the text as it
// was does not touch the file. A deferred update of a file runs before its next use.
#include "kernel.h"
#include "platform/kernel/internal.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/profilefiles.h"

#include <cstring>
#include <optional>
#include <strings.h>
#include <utility>

namespace {

constexpr const char* kWinIni = "WIN.INI";

// Programs name the same file call after call, so the path made for a name with a folder is
// kept until another name comes. A bare name follows the Windows directory, which may move.
// Valid until the next call.
const std::string& PathOf(LPCSTR fileName) {
    static std::string name, path;
    if (!w16::HasFolder(fileName)) {
        name.clear();
        path = w16::ToHostSeparators(w16::WindowsDirectory() + "/" + fileName);
    } else if (name != fileName) {
        name = fileName;
        path = w16::ToHostSeparators(name);
    }
    return path;
}

struct DeferredUpdate {
    std::string path;
    std::function<void()> update;
};

std::optional<DeferredUpdate>& Deferred() {
    static std::optional<DeferredUpdate> deferred;
    return deferred;
}

// The path of a profile file about to be used, once the update put off for it has run.
// Valid until the next call.
const std::string& ProfilePath(LPCSTR fileName) {
    if (Deferred() && strcasecmp(Deferred()->path.c_str(), PathOf(fileName).c_str()) == 0)
        w16::RunDeferredProfileUpdate();
    return PathOf(fileName);
}

const w16::ProfileText& Read(LPCSTR fileName) { return w16::ProfileFile(ProfilePath(fileName)); }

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

BOOL Change(LPCSTR fileName, w16::ProfileEdit edit) {
    return w16::EditProfileFile(ProfilePath(fileName), std::move(edit)) ? TRUE : FALSE;
}

} // namespace

int16_t GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                int16_t size, LPCSTR fileName) {
    if (!fileName) return CopyValue("", buffer, size);
    const w16::ProfileText& text = Read(fileName);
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
    if (!fileName) return FALSE;
    if (!section && !key && !value) return w16::FlushProfileFile(ProfilePath(fileName)) ? TRUE : FALSE;
    if (!section) return FALSE;
    // The edit may wait for a flush, so it keeps its own copies of the names.
    std::string s = section;
    if (!key) return Change(fileName, [s](w16::ProfileText& t) { t.removeSection(s); });
    std::string k = key;
    if (!value) return Change(fileName, [s, k](w16::ProfileText& t) { t.removeKey(s, k); });
    if (!w16::ProfileText::CanStore(section, key, value)) return FALSE;
    return Change(fileName, [s, k, v = std::string(value)](w16::ProfileText& t) { t.set(s, k, v); });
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

namespace w16 {

void HoldProfile(LPCSTR fileName) {
    if (fileName) HoldProfileFile(ProfilePath(fileName));
}

void DeferProfileUpdate(LPCSTR fileName, std::function<void()> update) {
    RunDeferredProfileUpdate();
    Deferred() = DeferredUpdate{PathOf(fileName), std::move(update)};
}

bool ProfileUpdateDeferred() { return Deferred().has_value(); }

void RunDeferredProfileUpdate() {
    if (!Deferred()) return;
    // Taken out first: the update itself reads and writes the file.
    std::function<void()> update = std::move(Deferred()->update);
    Deferred().reset();
    update();
}

void ResetDeferredProfileUpdate() { Deferred().reset(); }

} // namespace w16
