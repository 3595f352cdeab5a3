// What the kernel's files share among themselves and nobody else uses.
#pragma once

#include "kernel.h"

#include <optional>
#include <string>
#include <string_view>

namespace w16 {

// The KERNEL handle range 0x0001..0x0FFF, split between its tables. Modules start at 32
// because a LoadLibrary result below 32 is an error code.
inline constexpr WORD kFirstModule = 0x0020, kModuleCount = 0x00E0;
inline constexpr WORD kFirstFile = 0x0100, kFileCount = 0x0100;
inline constexpr WORD kFirstBlock = 0x0200, kBlockCount = 0x0E00;

// The registered spelling of a built-in module's file, which lives in the system directory.
std::optional<std::string> BuiltinModuleFile(std::string_view fileName);
// The heap figures GDI or USER reported for a module; nothing for a module without a heap.
std::optional<HeapUsage> ModuleHeapUsage(HMODULE module);

void ResetFiles();
void ResetMemory();
void ResetModules();
// Drops an update put off by DeferProfileUpdate without running it.
void ResetDeferredProfileUpdate();

} // namespace w16
