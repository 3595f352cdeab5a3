// Window texts as host titles. Window texts are ANSI, whose first 256 code points the layer
// takes as Latin-1 (as keyboard input does); hosts take UTF-8.
#pragma once

#include <string>

namespace w16::sdl {

std::string HostTitle(const std::string& text);

} // namespace w16::sdl
