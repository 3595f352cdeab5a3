// The non-client layout and hit testing. A frame is drawn from the outside in: the
// border (1 pixel, or a 4-pixel sizing or dialog frame), then the caption band of
// SM_CYCAPTION - 1 rows whose last row is the line under it, then the menu bar of
// SM_CYMENU + 1 rows, then the client area; scroll bars take its right and bottom edges
// and overlap the border by one pixel.
#include "platform/user/nonclient.h"

#include "platform/user/util.h"
#include "platform/user/menus/window_menus.h"

#include <algorithm>

namespace w16::user {
namespace {

// Divides a window's rectangle into the parts of its frame and tells which part a point falls in.
// frameLayout works from style bits and size alone, in coordinates relative to the window's top
// left corner. hitTest reads the same layout that the painting uses, so clicks agree with what is
// drawn. recalcClient instead asks the window itself, through WM_NCCALCSIZE, and stores the
// limited reply as its client area.
bool hasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

// A window too small for its parts gives an empty rectangle, not an inverted one: left 4 and right
// -2 become 4 and 4.
RECT makeRect(int left, int top, int right, int bottom) {
    return {clampToShort(left), clampToShort(top), clampToShort(std::max(left, right)),
            clampToShort(std::max(top, bottom))};
}

bool inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

} // namespace

// The first match wins. A full WS_CAPTION fails the WS_DLGFRAME comparison and, as it includes
// WS_BORDER, gets the thin border.
int16_t frameThickness(DWORD style, DWORD exStyle) {
    if (style & WS_MINIMIZE) return 0;
    if (style & WS_THICKFRAME) return GetSystemMetrics(SM_CXFRAME);
    if ((exStyle & WS_EX_DLGMODALFRAME) || (style & WS_CAPTION) == WS_DLGFRAME) return GetSystemMetrics(SM_CXDLGFRAME);
    if (style & WS_BORDER) return GetSystemMetrics(SM_CXBORDER);
    return 0;
}

// For a top-level window `id` holds the menu handle; for a child it is a control id and must not
// be read as a menu.
FrameStyle frameStyleOf(const Window& w) {
    bool bar = !w.isChild() && w.id != 0;
    return {w.style, w.exStyle, bar, bar ? static_cast<HMENU>(w.id) : HMENU(0)};
}

// Works inwards, with `top` moving down past each band, so the caption has to be placed before the
// menu bar and both before the client area.
FrameLayout frameLayout(const FrameStyle& frame, int16_t width, int16_t height) {
    FrameLayout l;
    if (frame.style & WS_MINIMIZE) {
        l.client = makeRect(0, 0, width, height);
        return l;
    }
    int b = frameThickness(frame.style, frame.exStyle);
    l.border = static_cast<int16_t>(b);
    int left = b, top = b, right = width - b, bottom = height - b;
    if (hasCaption(frame.style)) {
        int band = GetSystemMetrics(SM_CYCAPTION) - 1;
        // With SM_CYCAPTION at 20 the band is 19 rows: 18 for the caption and one for the line
        // beneath it.
        l.caption = makeRect(left, top, right, top + band - 1);
        int box = GetSystemMetrics(SM_CXSIZE);
        int buttonsRight = right;
        if (frame.style & WS_SYSMENU) l.sysBox = makeRect(left, top, left + box, l.caption.bottom);
        if (frame.style & WS_MAXIMIZEBOX) {
            l.maxBox = makeRect(buttonsRight - box, top, buttonsRight, l.caption.bottom);
            // With a right edge of 396 and boxes of 18, the maximize box spans 378 to 396 and the
            // minimize box 359 to 377, leaving column 377 for the separator.
            buttonsRight -= box + 1;
        }
        if (frame.style & WS_MINIMIZEBOX) l.minBox = makeRect(buttonsRight - box, top, buttonsRight, l.caption.bottom);
        top += band;
    }
    if (frame.menu) {
        // The bar's height depends on the width available to it. Without a handle one standard row
        // is reserved.
        int menuHeight = frame.menuHandle ? menus::barHeight(frame.menuHandle, static_cast<int16_t>(right - left))
                                         : GetSystemMetrics(SM_CYMENU);
        l.menuBar = makeRect(left, top, right, top + menuHeight);
        top += menuHeight + 1;
    }
    int overlap = b > 0 ? 1 : 0;
    bool vertical = frame.style & WS_VSCROLL, horizontal = frame.style & WS_HSCROLL;
    // With right at 396, a bar of 17 and an overlap of 1, the client ends at 380 and the bar spans
    // 380 to 397, covering one border pixel.
    int clientRight = vertical ? right + overlap - GetSystemMetrics(SM_CXVSCROLL) : right;
    int clientBottom = horizontal ? bottom + overlap - GetSystemMetrics(SM_CYHSCROLL) : bottom;
    // Keeps the client's far edges from crossing its near ones when bars and bands exceed the
    // window.
    clientRight = std::max(clientRight, left);
    clientBottom = std::max(clientBottom, top);
    if (vertical) l.vscroll = makeRect(clientRight, top, right + overlap, clientBottom);
    if (horizontal) l.hscroll = makeRect(left, clientBottom, clientRight, bottom + overlap);
    if (vertical && horizontal) l.sizeBox = makeRect(clientRight, clientBottom, right + overlap, bottom + overlap);
    l.client = makeRect(left, top, clientRight, clientBottom);
    return l;
}

FrameLayout frameLayout(const Window& w) { return frameLayout(frameStyleOf(w), w.width(), w.height()); }

void recalcClient(Window& w) {
    HWND hwnd = w.handle;
    NCCALCSIZE_PARAMS params{};
    params.rgrc[0] = w.rect;
    SendMessage(hwnd, WM_NCCALCSIZE, FALSE, static_cast<LPARAM>(PtrToFar(&params.rgrc[0])));
    // The window's own procedure ran during the message and may have destroyed it, so it is looked
    // up again and `w` is not touched afterwards.
    if (Window* self = find(hwnd)) {
        RECT c = params.rgrc[0];
        // The client area never reaches outside the window.
        c.left = std::clamp(c.left, self->rect.left, self->rect.right);
        // Right is limited against the left just clamped, so the range stays ordered and the
        // client cannot invert.
        c.right = std::clamp(c.right, c.left, self->rect.right);
        c.top = std::clamp(c.top, self->rect.top, self->rect.bottom);
        c.bottom = std::clamp(c.bottom, c.top, self->rect.bottom);
        self->client = c;
    }
}

int16_t hitTest(const Window& w, POINT screenPoint) {
    RECT window = screenRect(w);
    POINT p{static_cast<int16_t>(screenPoint.x - window.left), static_cast<int16_t>(screenPoint.y - window.top)};
    if (!inside({0, 0, w.width(), w.height()}, p)) return HTNOWHERE;
    // A minimized window has no parts, so its whole area acts as a caption.
    if (w.style & WS_MINIMIZE) return HTCAPTION;
    FrameLayout l = frameLayout(w);
    if (inside(l.client, p)) return HTCLIENT;
    if (inside(l.sysBox, p)) return HTSYSMENU;
    if (inside(l.minBox, p)) return HTMINBUTTON;
    if (inside(l.maxBox, p)) return HTMAXBUTTON;
    if (inside(l.menuBar, p)) return HTMENU;
    if (inside(l.sizeBox, p)) return (w.style & WS_THICKFRAME) ? HTBOTTOMRIGHT : HTSIZE;
    // The bars are tested before the border because they overlap it by a pixel; that pixel belongs
    // to the bar.
    if (inside(l.vscroll, p)) return HTVSCROLL;
    if (inside(l.hscroll, p)) return HTHSCROLL;
    int b = l.border;
    bool onBorder = p.x < b || p.y < b || p.x >= w.width() - b || p.y >= w.height() - b;
    // A maximized window cannot be sized by its frame, so its border falls through to HTBORDER.
    if (onBorder && (w.style & WS_THICKFRAME) && !(w.style & WS_MAXIMIZE)) {
        // Corners reach a caption button's width along each edge, as the 3.1 frame's notches show.
        int corner = GetSystemMetrics(SM_CXSIZE) + b;
        // In a narrow window both can be true; the tests below then prefer left, and likewise top.
        bool left = p.x < corner, right = p.x >= w.width() - corner;
        bool top = p.y < corner, bottom = p.y >= w.height() - corner;
        if (p.y < b) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
        if (p.y >= w.height() - b) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
        if (p.x < b) return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
        return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
    }
    if (onBorder) return HTBORDER;
    // The second half catches what lies outside the caption rectangle, such as the line under it
    // at y equal to its bottom.
    if (inside(l.caption, p) || (p.y < l.client.top && l.caption.bottom > l.caption.top && p.y <= l.caption.bottom))
        return HTCAPTION;
    return HTNOWHERE;
}

} // namespace w16::user
