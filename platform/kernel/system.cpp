// GetVersion, GetWinFlags, GetFreeSpace, GetFreeSystemResources, GetHeapSpaces. The
// system reports Windows 3.10 in 386 enhanced mode on a 486 with a coprocessor; free
// memory is the host's, free resources are the room left in GDI's and USER's tables.
#include "kernel.h"
#include "platform/kernel/internal.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <sys/sysinfo.h>

namespace {

// Windows 3.10 in the low word (major in the low byte), MS-DOS 5.0 in the high word.
constexpr DWORD kVersion = 0x0500'0A03;

// Bytes the host can give without swapping.
uint64_t HostFreeBytes() {
    std::ifstream meminfo("/proc/meminfo");
    std::string field;
    uint64_t kilobytes = 0;
    while (meminfo >> field >> kilobytes) {
        if (field == "MemAvailable:") return kilobytes * 1024;
        meminfo.ignore(256, '\n');
    }
    struct sysinfo info;
    if (::sysinfo(&info) != 0) return 0;
    return static_cast<uint64_t>(info.freeram + info.bufferram) * info.mem_unit;
}

UINT PercentFree(LPCSTR module) {
    auto usage = w16::ModuleHeapUsage(GetModuleHandle(module));
    if (!usage || usage->capacity == 0) return 100;
    size_t used = std::min(usage->used, usage->capacity);
    return static_cast<UINT>((usage->capacity - used) * 100 / usage->capacity);
}

} // namespace

DWORD GetVersion() { return kVersion; }

DWORD GetWinFlags() { return WF_PMODE | WF_CPU486 | WF_ENHANCED | WF_80x87 | WF_PAGING; }

DWORD GetFreeSpace(UINT) { return static_cast<DWORD>(std::min<uint64_t>(HostFreeBytes(), 0xFFFF'FFFF)); }

UINT GetFreeSystemResources(UINT resource) {
    switch (resource) {
    case GFSR_GDIRESOURCES: return PercentFree("GDI");
    case GFSR_USERRESOURCES: return PercentFree("USER");
    default: return std::min(PercentFree("GDI"), PercentFree("USER"));
    }
}

// Free and total in the low and high word: table slots, scaled down when a table holds
// more than a word can count. An empty or unreported table reads as an empty 64 KB heap.
DWORD GetHeapSpaces(HMODULE module) {
    auto usage = w16::ModuleHeapUsage(module);
    if (!usage) return 0;
    if (usage->capacity == 0) return MAKELONG(0xFFFF, 0xFFFF);
    uint64_t capacity = usage->capacity;
    uint64_t unused = capacity - std::min<uint64_t>(usage->used, capacity);
    uint64_t size = std::min<uint64_t>(capacity, 0xFFFF);
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(unused * size / capacity), static_cast<WORD>(size)));
}
