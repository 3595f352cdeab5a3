// Handle tables: every object of the layer is named by a 16-bit handle taken
// from one of these tables. Each subsystem owns a disjoint range, so a handle
// of one kind is never mistaken for another (a pen is never a window):
//
//   0x0001..0x0FFF  KERNEL  instances and modules, global memory blocks
//   0x1000..0x7FFF  GDI     pens, brushes, fonts, bitmaps, device contexts
//   0x8000..0xFFFE  USER    windows, menus, icons, cursors, accelerator tables
//
// A subsystem may split its range further between several tables. Freed
// handles are reused only after the rest of the range, which keeps a stale
// handle from naming a new object for as long as possible. A table holds slots
// only up to the last handle it has given out.
#pragma once

#include "platform/kernel/check.h"
#include "wintypes.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace w16 {

template <class T> class HandleTable {
  public:
    HandleTable(WORD first, WORD count) : first_(first), capacity_(count) {
        W16_CHECK(first != 0 && first + count - 1 <= 0xFFFF);
    }

    // Returns 0 when the table is full.
    WORD add(std::unique_ptr<T> object) {
        for (size_t tried = 0; tried < capacity_; ++tried) {
            size_t index = (next_ + tried) % capacity_;
            if (index >= slots_.size()) slots_.resize(index + 1); // never used yet
            if (!slots_[index]) {
                slots_[index] = std::move(object);
                next_ = (index + 1) % capacity_;
                ++used_;
                return static_cast<WORD>(first_ + index);
            }
        }
        return 0;
    }

    T* get(WORD handle) const {
        if (!contains(handle)) return nullptr;
        return slots_[handle - first_].get();
    }

    bool remove(WORD handle) {
        if (!contains(handle) || !slots_[handle - first_]) return false;
        slots_[handle - first_].reset();
        --used_;
        return true;
    }

    void clear() {
        for (auto& slot : slots_) slot.reset();
        slots_.clear();
        used_ = 0;
        next_ = 0;
    }

    size_t used() const { return used_; }
    size_t capacity() const { return capacity_; }

    // Visits every live object with its handle, in handle order.
    template <class F> void forEach(F&& visit) const {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i]) visit(static_cast<WORD>(first_ + i), *slots_[i]);
    }

    // The first handle, in handle order, whose object satisfies match; 0 when none does.
    template <class F> WORD find(F&& match) const {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i] && match(*slots_[i])) return static_cast<WORD>(first_ + i);
        return 0;
    }

  private:
    bool contains(WORD handle) const {
        return handle >= first_ && static_cast<size_t>(handle - first_) < slots_.size();
    }

    WORD first_;
    size_t capacity_;
    std::vector<std::unique_ptr<T>> slots_;
    size_t next_ = 0;
    size_t used_ = 0;
};

} // namespace w16
