// The profile files as the profile calls see them. Each file is parsed once and served
// from memory while it is unchanged on disk (same file, size and times). A change reads the
// file afresh and replaces it as a whole, under the lock of its folder, so that it keeps
// what other programs wrote meanwhile. The writes to a held file change only its copy in
// memory until the flush, which makes all of them one replacement.
#pragma once

#include "platform/kernel/profiletext.h"
#include "platform/kernel/result.h"

#include <functional>
#include <string>

namespace w16 {

using ProfileEdit = std::function<void(ProfileText&)>;

// Paths are host paths. When no file has a path's exact name, the one in its folder whose
// name matches ignoring case is meant.

// The file's text: empty when it is missing or cannot be read.
const ProfileText& ProfileFile(const std::string& path);

// Changes the held copy, or the file at once. The file is not touched when the text stays
// as it was; a failure leaves it as it was and is reported on stderr.
Result<Done> EditProfileFile(const std::string& path, ProfileEdit edit);

void HoldProfileFile(const std::string& path);
// Writes what the held file's edits changed; nothing to do for a file not held.
Result<Done> FlushProfileFile(const std::string& path);

void ResetProfileFiles();

} // namespace w16
