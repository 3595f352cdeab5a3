// Far pointers for LPARAM and LONG values: a host pointer gets a small 32-bit
// number on first use and keeps it, so a value stored in a window long or a
// message parameter stays valid for as long as the memory it names.
#include "wintypes.h"

#include <unordered_map>
#include <vector>

namespace {

struct FarPointers {
    std::unordered_map<const void*, DWORD> numbers;
    std::vector<const void*> pointers{nullptr};
};

FarPointers& table() {
    static FarPointers instance;
    return instance;
}

} // namespace

DWORD PtrToFar(const void* pointer) {
    if (!pointer) return 0;
    FarPointers& t = table();
    auto [it, added] = t.numbers.try_emplace(pointer, static_cast<DWORD>(t.pointers.size()));
    if (added) t.pointers.push_back(pointer);
    return it->second;
}

void* FarToVoidPtr(DWORD far) {
    const FarPointers& t = table();
    if (far >= t.pointers.size()) return nullptr;
    return const_cast<void*>(t.pointers[far]);
}
