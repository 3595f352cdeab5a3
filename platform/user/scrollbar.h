// Window scroll bars (WS_VSCROLL, WS_HSCROLL): their parts, painting and tracking.
#pragma once

#include "platform/user/nonclient.h"

namespace w16::user {

struct ScrollParts {
    RECT bar{};  // window coordinates
    RECT lineUp{};
    RECT lineDown{};
    RECT thumb{};  // empty when the bar is too short for one
};

ScrollParts scrollParts(const Window& w, bool vertical, const FrameLayout& layout);
void paintScrollBar(Window& w, HDC windowDC, bool vertical, const FrameLayout& layout);
// WM_VSCROLL or WM_HSCROLL messages for a press on the bar until the button is released.
void trackScrollBar(Window& w, bool vertical, POINT screenPoint);

} // namespace w16::user
