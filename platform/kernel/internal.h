// What the kernel's files share among themselves and nobody else uses.
#pragma once

#include "kernel.h"

#include <optional>
#include <string_view>

namespace w16 {

// The KERNEL handle range 0x0001..0x0FFF, split between its tables.
inline constexpr WORD kFirstModule = 0x0001, kModuleCount = 0x003F;
inline constexpr WORD kFirstFile = 0x0040, kFileCount = 0x00C0;
inline constexpr WORD kFirstBlock = 0x0100, kBlockCount = 0x0F00;

// True when fileName names a built-in module's file, which lives in the system directory.
bool IsBuiltinModuleFile(std::string_view fileName);
// The heap figures GDI or USER reported for a module; nothing for a module without a heap.
std::optional<HeapUsage> ModuleHeapUsage(HMODULE module);

void ResetFiles();
void ResetMemory();
void ResetModules();

} // namespace w16
