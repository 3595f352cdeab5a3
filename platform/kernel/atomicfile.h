// Replacing a file so that readers and crashes see the old contents or the new, never a
// mix: write an unnamed temporary file in the same folder (O_TMPFILE), flush it to disk,
// give it a hidden name, rename it over the old one, then flush the folder. Where the file
// system has no unnamed files, the temporary file is named from the start. A failed step
// removes the temporary file and leaves the old file as it was. A file without write
// permission is not replaced.
//
// The caller holds the folder's FolderLock: the hidden files of earlier replacements of
// the same file (".NAME.XXXXXX") can then only be leftovers of a killed writer, and go.
#pragma once

#include "platform/kernel/result.h"

#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace w16 {

// The status of the new file.
Result<struct stat> ReplaceFileAtomically(const std::string& path, std::string_view contents);

// Tests stop the replacement before any step: Fail makes the step fail as a system call
// would, Abandon stops right there without cleaning up, as a killed process would.
enum class WriteStep { CreateTemporary, Write, Sync, Name, Close, Rename, SyncFolder };
enum class ProbeAction { Proceed, Fail, Abandon };
using WriteProbe = std::function<ProbeAction(WriteStep)>;
void SetWriteProbe(WriteProbe probe);
// Tests make the replacement work as on a file system without unnamed files.
void SetUnnamedTemporaryFiles(bool allowed);

} // namespace w16
