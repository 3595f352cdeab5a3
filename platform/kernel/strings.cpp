// lstrcpy, lstrcpyn, lstrcat, lstrlen, lstrcmp, lstrcmpi. A null string reads as empty,
// as the Windows functions tolerate it.
#include "kernel.h"
#include "platform/kernel/text.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

std::string_view View(LPCSTR text) { return text ? text : ""; }

// Reducing to -1, 0 or 1 comes before the narrowing, because a plain cast to 16 bits would turn
// 0x10000 into 0, meaning equal.
int16_t Sign(int value) { return static_cast<int16_t>(value < 0 ? -1 : value > 0 ? 1 : 0); }

} // namespace

LPSTR lstrcpy(LPSTR destination, LPCSTR source) {
    std::string_view s = View(source);
    // The length is taken before the copy and memmove allows overlap, so source may lie within
    // destination.
    std::memmove(destination, s.data(), s.size());
    destination[s.size()] = '\0';
    return destination;
}

LPSTR lstrcpyn(LPSTR destination, LPCSTR source, int16_t size) {
    if (size <= 0) return destination;
    std::string_view s = View(source);
    // The size includes the closing zero: size 4 with "HELLO" stores "HEL". A size of 1 stores
    // just the zero.
    size_t n = std::min(s.size(), static_cast<size_t>(size - 1));
    std::memmove(destination, s.data(), n);
    destination[n] = '\0';
    return destination;
}

LPSTR lstrcat(LPSTR destination, LPCSTR source) {
    lstrcpy(destination + std::strlen(destination), source);
    return destination;
}

int16_t lstrlen(LPCSTR text) { return static_cast<int16_t>(View(text).size()); }

int16_t lstrcmp(LPCSTR a, LPCSTR b) { return Sign(View(a).compare(View(b))); }

int16_t lstrcmpi(LPCSTR a, LPCSTR b) { return Sign(w16::CompareNoCase(View(a), View(b))); }
