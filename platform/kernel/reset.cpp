/*
 * Resets the kernel layer part by part; profile edits still held when ResetProfileFiles runs are
 * dropped unwritten.
 */
#include "kernel.h"
#include "platform/kernel/atomicfile.h"
#include "platform/kernel/internal.h"
#include "platform/kernel/profilefiles.h"

namespace w16 {

void ResetKernel() {
    ResetFiles();
    ResetMemory();
    ResetModules();
    SetWriteProbe(nullptr);
    SetUnnamedTemporaryFiles(true);
    ResetDeferredProfileUpdate();
    ResetProfileFiles();
}

} // namespace w16
