// Small helpers shared by the window manager's files.
#pragma once

#include "wintypes.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace w16::user {

bool equalsNoCase(std::string_view a, std::string_view b);

// A name that MAKEINTRESOURCE made: a number in a pointer.
inline bool isIntResource(const char* name) { return reinterpret_cast<uintptr_t>(name) < 0x10000; }
inline WORD intResource(const char* name) { return static_cast<WORD>(reinterpret_cast<uintptr_t>(name)); }

// Extra bytes of classes and windows; false when the value does not fit at `offset`.
template <class T> bool readExtra(const std::vector<BYTE>& bytes, int offset, T& value) {
    if (offset < 0 || static_cast<size_t>(offset) + sizeof(T) > bytes.size()) return false;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return true;
}
template <class T> bool writeExtra(std::vector<BYTE>& bytes, int offset, T value) {
    if (offset < 0 || static_cast<size_t>(offset) + sizeof(T) > bytes.size()) return false;
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
    return true;
}

inline int16_t clampToShort(int value) {
    return static_cast<int16_t>(value < -32768 ? -32768 : value > 32767 ? 32767 : value);
}

} // namespace w16::user
