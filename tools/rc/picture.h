// Text pictures: the source form of BITMAP and ICON resources.
//
//   # a comment
//   size 30 22              width and height in pixels
//   colour . lightgray      a character and the colour it paints
//   colour - transparent    (icons only) shows what lies beneath
//   pixels                  then one line of width characters per row, top row first
//
// Colours are the 16 of the Windows palette: black, darkred, darkgreen, darkyellow,
// darkblue, darkmagenta, darkcyan, lightgray, darkgray, red, green, yellow, blue,
// magenta, cyan, white. Icons are 32 x 32.
#pragma once

#include "tools/rc/script.h"

#include <string>

namespace rc {

enum class PictureKind { Bitmap, Icon };

Picture ParsePicture(const std::string& text, const std::string& path, PictureKind kind);

} // namespace rc
