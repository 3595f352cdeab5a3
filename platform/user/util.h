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

// Extra bytes of classes and windows. A value that does not fit at `offset` reads as 0,
// and writing it is refused (false).
inline bool fitsExtra(const std::vector<BYTE>& bytes, int offset, size_t size) {
    return offset >= 0 && static_cast<size_t>(offset) + size <= bytes.size();
}
template <class T> T readExtra(const std::vector<BYTE>& bytes, int offset) {
    T value = 0;
    if (fitsExtra(bytes, offset, sizeof(T))) std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}
template <class T> bool writeExtra(std::vector<BYTE>& bytes, int offset, T value) {
    if (!fitsExtra(bytes, offset, sizeof(T))) return false;
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
    return true;
}

inline int16_t clampToShort(int value) {
    return static_cast<int16_t>(value < -32768 ? -32768 : value > 32767 ? 32767 : value);
}

} // namespace w16::user
