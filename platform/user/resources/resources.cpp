/*
 * Keeps the resource tables registered for each instance and answers lookups in them. Named
 * resources go through one shared search that walks the instance's sets in the order of
 * registration, while strings are found by id. LoadAccelerators puts a found table behind a handle
 * and AcceleratorTable leads back from it. Registrations and accelerator handles share one state,
 * made on first use and emptied by ResetResources.
 */
#include "platform/user/resources/resources.h"

#include "platform/kernel/handles.h"
#include "platform/user/resources/icons.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <strings.h>
#include <vector>

const w16::res::ResourceSet& SystemResources();

namespace w16::res {
namespace {

// Accelerator tables take the top of the USER range.
constexpr WORD kFirstAccelHandle = 0xFF00;
// 0xFFFE - 0xFF00 + 1 = 255 handles, which leaves 0xFFFF out.
constexpr WORD kAccelHandleCount = 0xFFFE - kFirstAccelHandle + 1;

struct AccelHandle {
    const AcceleratorTemplate* table;
};

struct State {
    // Only pointers are kept, so a registered set must outlive its registration. One instance may
    // have several sets.
    std::map<HINSTANCE, std::vector<const ResourceSet*>> sets;
    HandleTable<AccelHandle> accelHandles{kFirstAccelHandle, kAccelHandleCount};
};

State& state() {
    static State instance;
    return instance;
}

bool isIntegerName(LPCSTR name) { return reinterpret_cast<uintptr_t>(name) < 0x10000; }

// The integer a name stands for: MAKEINTRESOURCE(id) or "#id".
std::optional<WORD> integerName(LPCSTR name) {
    // Tested before anything reads through the pointer, because an integer id is not an address.
    if (isIntegerName(name)) return static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
    if (name[0] != '#' || name[1] == '\0') return std::nullopt;
    unsigned long value = 0;
    for (const char* p = name + 1; *p; ++p) {
        if (*p < '0' || *p > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned long>(*p - '0');
        // Checked at each digit, so a long number cannot overflow. "#65535" is an id, while
        // "#65536", "#12a" and a lone "#" are taken as ordinary texts.
        if (value > 0xFFFF) return std::nullopt;
    }
    return static_cast<WORD>(value);
}

bool matches(const ResourceName& resource, LPCSTR name) {
    // An integer name matches only resources that have no text, so "#12" and MAKEINTRESOURCE(12)
    // find the same one.
    if (std::optional<WORD> id = integerName(name)) return !resource.text && resource.id == *id;
    return resource.text && strcasecmp(resource.text, name) == 0;
}

// The system's own resources answer for instance 0 (NULL).
std::vector<const ResourceSet*> setsOf(HINSTANCE instance) {
    if (instance == 0) return {&SystemResources()};
    auto found = state().sets.find(instance);
    return found == state().sets.end() ? std::vector<const ResourceSet*>{} : found->second;
}

// The member pointer kind selects which table of each set is searched. The first match wins, so a
// set registered earlier hides the same name in a later one.
template <class T>
const T* find(HINSTANCE instance, LPCSTR name, std::span<const NamedResource<T>> ResourceSet::*kind) {
    // Without this test a null name would pass for the integer id 0.
    if (!name) return nullptr;
    for (const ResourceSet* set : setsOf(instance))
        for (const NamedResource<T>& resource : set->*kind)
            if (matches(resource.name, name)) return resource.data;
    return nullptr;
}

} // namespace

void RegisterResources(HINSTANCE instance, const ResourceSet& set) {
    W16_CHECK(instance != 0); // instance 0 holds the system's own
    state().sets[instance].push_back(&set);
}

void ResetResources() {
    state().sets.clear();
    state().accelHandles.clear();
    // Icon handles also point to templates in the sets, so they are dropped together with the
    // registrations.
    ResetIcons();
}

const MenuTemplate* FindMenu(HINSTANCE instance, LPCSTR name) { return find(instance, name, &ResourceSet::menus); }

const DialogTemplate* FindDialog(HINSTANCE instance, LPCSTR name) {
    return find(instance, name, &ResourceSet::dialogs);
}

const PictureTemplate* FindBitmap(HINSTANCE instance, LPCSTR name) {
    return find(instance, name, &ResourceSet::bitmaps);
}

const PictureTemplate* FindIcon(HINSTANCE instance, LPCSTR name) { return find(instance, name, &ResourceSet::icons); }

const AcceleratorTemplate* FindAccelerators(HINSTANCE instance, LPCSTR name) {
    return find(instance, name, &ResourceSet::accelerators);
}

const char* FindString(HINSTANCE instance, UINT id) {
    for (const ResourceSet* set : setsOf(instance)) {
        // The binary search relies on the strings being sorted by id. It stops at the first id not
        // below the wanted one: among 10 and 20, asking for 15 lands on 20, which the next test
        // rejects before the next set is tried.
        auto entry = std::lower_bound(set->strings.begin(), set->strings.end(), id,
                                      [](const StringEntry& e, UINT wanted) { return e.id < wanted; });
        if (entry != set->strings.end() && entry->id == id) return entry->text;
    }
    return nullptr;
}

const AcceleratorTemplate* AcceleratorTable(HACCEL accel) {
    const AccelHandle* handle = state().accelHandles.get(accel);
    return handle ? handle->table : nullptr;
}

} // namespace w16::res

// Copies as much of the string as fits, ends it with a zero byte and returns its length in bytes
// without that zero. An unknown id gives an empty string.
int16_t LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int16_t bufferMax) {
    if (!buffer || bufferMax < 1) return 0;
    const char* text = w16::res::FindString(instance, id);
    if (!text) {
        buffer[0] = '\0';
        return 0;
    }
    const size_t room = static_cast<size_t>(bufferMax - 1);
    size_t length = 0;
    // A byte with the high bit set opens a two-byte character: take both or neither.
    while (text[length] != '\0') {
        // With room for 2 bytes, one ASCII letter followed by a two-byte character yields just the
        // letter, as 1 + 2 exceeds 2. A high byte right before the end counts as one, so the scan
        // cannot step over the terminator.
        size_t step = (static_cast<unsigned char>(text[length]) & 0x80) && text[length + 1] != '\0' ? 2 : 1;
        if (length + step > room) break;
        length += step;
    }
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return static_cast<int16_t>(length);
}

HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name) {
    const w16::res::AcceleratorTemplate* table = w16::res::FindAccelerators(instance, name);
    if (!table) return 0;
    auto& handles = w16::res::state().accelHandles;
    // Loading the same table again returns its existing handle.
    auto sameTable = [table](const w16::res::AccelHandle& entry) { return entry.table == table; };
    if (HACCEL existing = handles.find(sameTable)) return existing;
    return handles.add(std::make_unique<w16::res::AccelHandle>(w16::res::AccelHandle{table}));
}
