// Host paths for the Windows-style paths of the program. Given paths may use '\' or '/';
// returned paths use '\'. The Windows directory is the user's configuration folder,
// $XDG_CONFIG_HOME/biorhythm (default ~/.config/biorhythm), read from the environment on
// every use. The system directory is the installed data folder: share/biorhythm of the
// executable's own prefix, else the first $XDG_DATA_DIRS/biorhythm that exists; in a build
// tree, where there is none, the executable's folder.
#pragma once

#include "wintypes.h"

#include <string>
#include <string_view>

namespace w16 {

std::string ToHostSeparators(std::string_view path);
std::string ToWindowsSeparators(std::string_view path);

// The host path for a given path: when the exact last component does not exist but one
// in its folder matches ignoring case, that one.
std::string ResolvePath(std::string_view given);

std::string_view FinalComponent(std::string_view hostPath);
std::string_view FolderOf(std::string_view hostPath);
bool HasFolder(std::string_view given);

// $HOME, else the user's home in the password database, else "/".
std::string HomeDirectory();
// $XDG_CONFIG_HOME when it is absolute (a relative one is invalid), else ~/.config.
std::string ConfigHome();

std::string WindowsDirectory(); // host form, created if missing
// $XDG_CACHE_HOME/biorhythm (default ~/.cache/biorhythm), host form, created if missing.
std::string CacheDirectory();
std::string SystemDirectory();  // host form
// The system directory for an executable in programFolder.
std::string SystemDirectoryOf(std::string_view programFolder);
std::string ExecutablePath();   // host form

} // namespace w16
