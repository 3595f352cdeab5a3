// Message box layout.
#include "platform/user/messagebox/layout.h"

#include <algorithm>

namespace w16::msgbox {
namespace {

RECT rect(int x, int y, int cx, int cy) {
    return {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + cx), static_cast<int16_t>(y + cy)};
}

} // namespace

// `unit` scales margins, gaps and buttons. With a unit of 8 by 16 and labels 40 wide, buttons are
// max(64, 56) = 64 wide and two of them with their gap make a row of 144.
Layout layoutMessageBox(SIZE text, bool icon, int buttons, SIZE unit, int labelWidth, int captionWidth) {
    Layout l;
    int marginX = unit.cx * 2, marginY = unit.cy * 3 / 4;
    int buttonWidth = std::max(unit.cx * 8, labelWidth + unit.cx * 2);
    int buttonHeight = unit.cy * 3 / 2;
    int gap = unit.cx * 2;
    // The taller of icon and text sets the height, and the other is centred against it.
    int contentHeight = std::max<int>(text.cy, icon ? kIconSize : 0);
    int textLeft = marginX + (icon ? kIconSize + marginX : 0);
    if (icon) l.icon = rect(marginX, marginY + (contentHeight - kIconSize) / 2, kIconSize, kIconSize);
    l.text = rect(textLeft, marginY + (contentHeight - text.cy) / 2, text.cx, text.cy);
    int row = buttons * buttonWidth + std::max(0, buttons - 1) * gap;
    // The widest of text, buttons and caption wins. That row of 144 needs 176, so the buttons
    // start at 16 and 96.
    int width = std::max({textLeft + text.cx + marginX, row + 2 * marginX, captionWidth + 4 * unit.cx});
    int top = marginY + contentHeight + marginY;
    for (int i = 0, x = (width - row) / 2; i < buttons; ++i, x += buttonWidth + gap)
        l.buttons.push_back(rect(x, top, buttonWidth, buttonHeight));
    l.client = {static_cast<int16_t>(width), static_cast<int16_t>(top + buttonHeight + marginY)};
    return l;
}

} // namespace w16::msgbox
