// ZeroedBytes: a byte vector whose new elements are zero without being written.
//
// Its memory comes from calloc, which takes large blocks as fresh pages from the system:
// they are zero already, so a big surface costs nothing until it is drawn on, and a part
// never drawn on is never even mapped in.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

namespace w16 {

template <typename T>
struct CallocAllocator {
    using value_type = T;

    CallocAllocator() = default;
    template <typename U>
    CallocAllocator(const CallocAllocator<U>&) noexcept {}

    T* allocate(size_t count) {
        if (void* memory = std::calloc(count, sizeof(T))) return static_cast<T*>(memory);
        throw std::bad_alloc();
    }
    void deallocate(T* memory, size_t) noexcept { std::free(memory); }

    // A value-initialised element is the zero that calloc left there.
    template <typename U>
    void construct(U*) noexcept {}
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }

    template <typename U>
    bool operator==(const CallocAllocator<U>&) const noexcept { return true; }
};

using ZeroedBytes = std::vector<uint8_t, CallocAllocator<uint8_t>>;

} // namespace w16
