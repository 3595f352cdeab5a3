// The non-client area in the Windows 3.1 look: its layout, hit testing and painting.
#pragma once

#include "platform/user/window.h"

namespace w16::user {

// Parts of a window's frame in window coordinates (0,0 is the window's top left); a part
// the window does not have is an empty rectangle.
struct FrameLayout {
    int16_t border = 0;
    RECT caption{};
    RECT sysBox{};
    RECT minBox{};
    RECT maxBox{};
    RECT menuBar{};
    RECT vscroll{};
    RECT hscroll{};
    RECT sizeBox{};
    RECT client{};
};

struct FrameStyle {
    DWORD style = 0;
    DWORD exStyle = 0;
    bool menu = false;
    HMENU menuHandle = 0;  // lays the bar out in as many rows as it needs
};

int16_t frameThickness(DWORD style, DWORD exStyle);
FrameLayout frameLayout(const FrameStyle& frame, int16_t width, int16_t height);
FrameLayout frameLayout(const Window& w);
FrameStyle frameStyleOf(const Window& w);

// Asks the window for its client rectangle (WM_NCCALCSIZE) after its rectangle changed.
void recalcClient(Window& w);
// WM_NCHITTEST's default answer for a point in screen coordinates.
int16_t hitTest(const Window& w, POINT screenPoint);
// WM_NCPAINT's default: the frame, caption, menu-bar area and scroll bars; `pressed`
// names a caption button (HTMINBUTTON, HTMAXBUTTON) drawn pushed in.
void paintFrame(Window& w, int16_t pressed = HTNOWHERE);

} // namespace w16::user
