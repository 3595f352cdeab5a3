// Where a message box puts its icon, text and buttons, free of windows: the box grows
// to its text (and caption), the buttons sit centred in a row below.
#pragma once

#include "wintypes.h"

#include <vector>

namespace w16::msgbox {

struct Layout {
    SIZE client{};
    RECT icon{};  // empty without an icon
    RECT text{};
    std::vector<RECT> buttons;
};

inline constexpr int kIconSize = 32;

// `text` is the wrapped text's size, `unit` the font's base units (average width and
// height), `labelWidth` the widest button label and `captionWidth` the caption's text.
Layout layoutMessageBox(SIZE text, bool icon, int buttons, SIZE unit, int labelWidth, int captionWidth);

} // namespace w16::msgbox
