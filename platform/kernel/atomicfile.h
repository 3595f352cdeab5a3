// Replacing a file so that readers and crashes see the old contents or the new, never a
// mix: write a temporary file in the same folder, flush it to disk, rename it over the
// old one, then flush the folder. A failed step removes the temporary file and leaves
// the old file as it was. A file without write permission is not replaced.
#pragma once

#include "platform/kernel/result.h"

#include <functional>
#include <string>
#include <string_view>

namespace w16 {

Result<Done> ReplaceFileAtomically(const std::string& path, std::string_view contents);

// Tests stop the replacement before any step: Fail makes the step fail as a system call
// would, Abandon stops right there without cleaning up, as a killed process would.
enum class WriteStep { CreateTemporary, Write, Sync, Close, Rename, SyncFolder };
enum class ProbeAction { Proceed, Fail, Abandon };
using WriteProbe = std::function<ProbeAction(WriteStep)>;
void SetWriteProbe(WriteProbe probe);

} // namespace w16
