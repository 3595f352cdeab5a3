// Window texts as host titles. Hosts take UTF-8; a text that is not UTF-8 is taken as the
// Windows ANSI code page's Latin-1 part, so it still shows legibly.
#pragma once

#include <string>

namespace w16::sdl {

std::string HostTitle(const std::string& text);

} // namespace w16::sdl
