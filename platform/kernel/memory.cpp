// GlobalAlloc, GlobalLock, GlobalUnlock, GlobalFree, GlobalSize. Blocks never move or get
// discarded, so moveable and fixed blocks differ only in name; the lock count is kept so
// GlobalUnlock answers as Windows does.
#include "kernel.h"
#include "platform/kernel/handles.h"
#include "platform/kernel/internal.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

namespace {

// The largest block 386 enhanced mode can address: 16 MB less 64 KB. Windows itself may
// hand out a larger handle that faults past this size; here the allocation fails.
constexpr DWORD kLargestBlock = 16u * 1024 * 1024 - 64 * 1024;

struct Block {
    std::unique_ptr<std::byte[]> data;
    DWORD size = 0;
    WORD locks = 0;
};

w16::HandleTable<Block>& Blocks() {
    static w16::HandleTable<Block> table(w16::kFirstBlock, w16::kBlockCount);
    return table;
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, DWORD size) {
    if (size > kLargestBlock) return 0;
    auto block = std::make_unique<Block>();
    // At least one byte, so that even an empty block locks to a real address.
    size_t bytes = std::max<size_t>(size, 1);
    block->data.reset((flags & GMEM_ZEROINIT) ? new (std::nothrow) std::byte[bytes]()
                                              : new (std::nothrow) std::byte[bytes]);
    if (!block->data) return 0;
    block->size = size;
    return Blocks().add(std::move(block));
}

void* GlobalLock(HGLOBAL memory) {
    Block* block = Blocks().get(memory);
    if (!block) return nullptr;
    if (block->locks < 0xFFFF) ++block->locks;
    return block->data.get();
}

BOOL GlobalUnlock(HGLOBAL memory) {
    Block* block = Blocks().get(memory);
    if (!block) return FALSE;
    if (block->locks > 0) --block->locks;
    return block->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL memory) { return Blocks().remove(memory) ? 0 : memory; }

DWORD GlobalSize(HGLOBAL memory) {
    Block* block = Blocks().get(memory);
    return block ? block->size : 0;
}

namespace w16 {
void ResetMemory() { Blocks().clear(); }
} // namespace w16
