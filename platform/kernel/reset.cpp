#include "kernel.h"
#include "platform/kernel/atomicfile.h"
#include "platform/kernel/internal.h"

namespace w16 {

void ResetKernel() {
    ResetFiles();
    ResetMemory();
    ResetModules();
    SetWriteProbe(nullptr);
}

} // namespace w16
