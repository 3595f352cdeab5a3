// Painting the non-client area in the Windows 3.1 look: black frame lines, the grey
// sizing band with its corner notches, the caption in the active or inactive colours
// with the system-menu box and the minimize and maximize buttons, the menu-bar area and
// the scroll bars.
#include "gdi.h"
#include "platform/user/dcs.h"
#include "platform/user/ncdraw.h"
#include "platform/user/nonclient.h"
#include "platform/user/scrollbar.h"
#include "platform/user/sysmetrics.h"
#include "platform/user/menus/track.h"
#include "platform/user/menus/window_menus.h"

#include <algorithm>
#include <string>

namespace w16::user {

// Paints the part of a window outside its client area, almost wholly by filling rectangles with
// system-colour brushes. paintFrame takes the rectangles from frameLayout, opens a DC for the
// frame's region, and paints the border, caption, menu bar, scroll bars and size box in turn. A
// part the window lacks is an empty rectangle, which is either tested for or skipped here. The
// arrow, button and box helpers keep no state and draw only from their arguments.
void fillSysColour(HDC dc, const RECT& r, int colourIndex) {
    if (!IsRectEmpty(&r)) FillRect(dc, &r, sysColorBrush(colourIndex));
}

namespace {

// Lets callers compute in int and narrows once at the end, without clamping.
RECT rect(int left, int top, int right, int bottom) {
    return {static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
            static_cast<int16_t>(bottom)};
}

// Draws a one-pixel ring just inside `r`. Right and bottom are exclusive, so the last column and
// row are at right - 1 and bottom - 1.
void frameLine(HDC dc, const RECT& r, int colourIndex) {
    fillSysColour(dc, rect(r.left, r.top, r.right, r.top + 1), colourIndex);
    fillSysColour(dc, rect(r.left, r.bottom - 1, r.right, r.bottom), colourIndex);
    fillSysColour(dc, rect(r.left, r.top, r.left + 1, r.bottom), colourIndex);
    fillSysColour(dc, rect(r.right - 1, r.top, r.right, r.bottom), colourIndex);
}

// WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so the comparison holds only when WS_DLGFRAME
// stands without WS_BORDER. The sizing frame takes precedence, as it does in frameThickness.
bool isDialogFrame(const Window& w) {
    return !(w.style & WS_THICKFRAME) && ((w.exStyle & WS_EX_DLGMODALFRAME) || (w.style & WS_CAPTION) == WS_DLGFRAME);
}

void paintBorder(Window& w, HDC dc, const FrameLayout& l) {
    int b = l.border;
    if (b <= 0) return;
    RECT outer = rect(0, 0, w.width(), w.height());
    frameLine(dc, outer, COLOR_WINDOWFRAME);
    // A one-pixel border is the outer line alone.
    if (b == 1) return;
    int band = isDialogFrame(w) ? (w.captionActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION)
                                : (w.captionActive ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER);
    // With a 4-pixel border, ring 0 is black, rings 1 and 2 take the band colour, and ring 3 is
    // the black inner line drawn after the loop.
    for (int ring = 1; ring < b - 1; ++ring)
        frameLine(dc, rect(ring, ring, w.width() - ring, w.height() - ring), band);
    frameLine(dc, rect(b - 1, b - 1, w.width() - b + 1, w.height() - b + 1), COLOR_WINDOWFRAME);
    if (!(w.style & WS_THICKFRAME)) return;
    // The notches that mark where the sizing corners begin.
    int corner = GetSystemMetrics(SM_CXSIZE) + b;
    int W = w.width(), H = w.height();
    for (int x : {corner - 1, W - corner}) {
        fillSysColour(dc, rect(x, 0, x + 1, b), COLOR_WINDOWFRAME);
        fillSysColour(dc, rect(x, H - b, x + 1, H), COLOR_WINDOWFRAME);
    }
    for (int y : {corner - 1, H - corner}) {
        fillSysColour(dc, rect(0, y, b, y + 1), COLOR_WINDOWFRAME);
        fillSysColour(dc, rect(W - b, y, W, y + 1), COLOR_WINDOWFRAME);
    }
}

void paintCaptionText(const Window& w, HDC dc, const FrameLayout& l) {
    // The extra pixel steps over the separator that drawSysBox paints just right of its box.
    int left = IsRectEmpty(&l.sysBox) ? l.caption.left : l.sysBox.right + 1;
    // The minimize box lies left of the maximize box, so it bounds the text when both exist. The
    // pixel taken off is the separator that drawCaptionButton paints left of its box.
    int right = !IsRectEmpty(&l.minBox) ? l.minBox.left - 1 : !IsRectEmpty(&l.maxBox) ? l.maxBox.left - 1 : l.caption.right;
    if (right - left <= 2 || w.text.empty()) return;
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(w.captionActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    std::string text = w.text;
    // Measures in the font selected above. Text too wide for the gap loses characters from its end
    // until it fits with two pixels to spare.
    auto width = [&](const std::string& s) {
        return static_cast<int>(LOWORD(GetTextExtent(dc, s.c_str(), static_cast<int16_t>(s.size()))));
    };
    while (!text.empty() && width(text) > right - left - 2) text.pop_back();
    DWORD extent = GetTextExtent(dc, text.c_str(), static_cast<int16_t>(text.size()));
    // A gap from 20 to 220 and a text 100 wide give 20 + (200 - 100) / 2 = 70.
    int x = left + (right - left - LOWORD(extent)) / 2;
    // The added 1 puts an odd spare row above the text: 18 rows with a height of 15 give (3 + 1) /
    // 2 = 2 above and 1 below.
    int y = l.caption.top + (l.caption.bottom - l.caption.top - HIWORD(extent) + 1) / 2;
    TextOut(dc, static_cast<int16_t>(x), static_cast<int16_t>(y), text.c_str(), static_cast<int16_t>(text.size()));
    SelectObject(dc, oldFont);
}

void paintCaption(Window& w, HDC dc, const FrameLayout& l, int16_t pressed) {
    if (IsRectEmpty(&l.caption)) return;
    fillSysColour(dc, l.caption, w.captionActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    // The caption rectangle excludes its bottom row, which frameLayout reserves for this line.
    fillSysColour(dc, rect(l.caption.left, l.caption.bottom, l.caption.right, l.caption.bottom + 1), COLOR_WINDOWFRAME);
    if (!IsRectEmpty(&l.sysBox)) drawSysBox(dc, l.sysBox, w.isChild());
    // Inversion works on the pixels already there, so the box has to be drawn afresh just before
    // it.
    if (!IsRectEmpty(&l.sysBox) && menus::systemBoxSelected(w.handle)) InvertRect(dc, &l.sysBox);
    bool maximized = (w.style & WS_MAXIMIZE) != 0;
    // `pressed` is a hit-test code, so at most one of the two buttons is drawn pressed.
    if (!IsRectEmpty(&l.maxBox)) drawCaptionButton(dc, l.maxBox, true, maximized, pressed == HTMAXBUTTON);
    if (!IsRectEmpty(&l.minBox)) drawCaptionButton(dc, l.minBox, false, false, pressed == HTMINBUTTON);
    paintCaptionText(w, dc, l);
}

} // namespace

void drawSysBox(HDC dc, const RECT& box, bool childWindow) {
    fillSysColour(dc, box, COLOR_BTNFACE);
    fillSysColour(dc, rect(box.right, box.top, box.right + 1, box.bottom), COLOR_WINDOWFRAME);
    // A long bar for top-level windows (the space bar), a short one for child windows.
    int barWidth = childWindow ? 9 : 13;
    int left = (box.left + box.right - barWidth) / 2;
    int top = (box.top + box.bottom) / 2 - 2;
    // The order builds the bar: the shadow is offset by one pixel, the black bar covers all but
    // its right and bottom edge, and the highlight leaves a black outline. A 13-pixel bar gets an
    // 11 by 2 highlight.
    fillSysColour(dc, rect(left + 1, top + 1, left + barWidth + 1, top + 5), COLOR_BTNSHADOW);
    fillSysColour(dc, rect(left, top, left + barWidth, top + 4), COLOR_WINDOWFRAME);
    fillSysColour(dc, rect(left + 1, top + 1, left + barWidth - 1, top + 3), COLOR_BTNHIGHLIGHT);
}

void drawCaptionButton(HDC dc, const RECT& box, bool isMax, bool maximized, bool pressed) {
    // This column lies outside `box`, in the one-pixel gap that frameLayout leaves between the
    // buttons.
    fillSysColour(dc, rect(box.left - 1, box.top, box.left, box.bottom), COLOR_WINDOWFRAME);
    drawButtonFace(dc, box, pressed);
    if (!isMax) {
        drawArrow(dc, box, Arrow::Down, pressed);
    } else if (!maximized) {
        drawArrow(dc, box, Arrow::Up, pressed);
    } else {
        // The halves overlap by one row: a box from 0 to 18 has its middle at 9, giving 1 to 10
        // for the upper arrow and 9 to 17 for the lower.
        int middle = (box.top + box.bottom) / 2;
        drawArrow(dc, rect(box.left, box.top + 1, box.right, middle + 1), Arrow::Up, pressed);
        drawArrow(dc, rect(box.left, middle, box.right, box.bottom - 1), Arrow::Down, pressed);
    }
}

void drawButtonFace(HDC dc, const RECT& r, bool pressed) {
    if (IsRectEmpty(&r)) return;
    fillSysColour(dc, r, COLOR_BTNFACE);
    RECT inner = r;
    // A pressed face has only a one-pixel shadow at top and left, and no highlight.
    if (pressed) {
        fillSysColour(dc, rect(inner.left, inner.top, inner.right, inner.top + 1), COLOR_BTNSHADOW);
        fillSysColour(dc, rect(inner.left, inner.top, inner.left + 1, inner.bottom), COLOR_BTNSHADOW);
        return;
    }
    fillSysColour(dc, rect(inner.left, inner.top, inner.right - 1, inner.top + 1), COLOR_BTNHIGHLIGHT);
    fillSysColour(dc, rect(inner.left, inner.top, inner.left + 1, inner.bottom - 1), COLOR_BTNHIGHLIGHT);
    // Drawn after the highlight, so the two-pixel shadow wins where they meet in the corners.
    fillSysColour(dc, rect(inner.left, inner.bottom - 2, inner.right, inner.bottom), COLOR_BTNSHADOW);
    fillSysColour(dc, rect(inner.right - 2, inner.top, inner.right, inner.bottom), COLOR_BTNSHADOW);
}

void drawArrow(HDC dc, const RECT& r, Arrow direction, bool pressed) {
    int size = std::min(r.right - r.left, r.bottom - r.top);
    // An 18-pixel box gives (18 - 6) / 3 = 4 rows, 1, 3, 5 and 7 pixels long. Tiny boxes still get
    // two.
    int rows = std::max(2, (size - 6) / 3);
    int cx = (r.left + r.right - 1) / 2 + (pressed ? 1 : 0);
    int cy = (r.top + r.bottom - 1) / 2 + (pressed ? 1 : 0);
    for (int i = 0; i < rows; ++i) {
        int half = i;  // row i of the triangle is 2i+1 pixels long, the apex first
        switch (direction) {
        case Arrow::Up: {
            int y = cy - rows / 2 + i;
            fillSysColour(dc, rect(cx - half, y, cx + half + 1, y + 1), COLOR_BTNTEXT);
            break;
        }
        case Arrow::Down: {
            // Down starts with its apex at the lowest row and works upwards, the reverse of Up.
            // With four rows and cy = 8 it fills rows 10, 9, 8 and 7.
            int y = cy + rows / 2 - i;
            fillSysColour(dc, rect(cx - half, y, cx + half + 1, y + 1), COLOR_BTNTEXT);
            break;
        }
        case Arrow::Left: {
            int x = cx - rows / 2 + i;
            fillSysColour(dc, rect(x, cy - half, x + 1, cy + half + 1), COLOR_BTNTEXT);
            break;
        }
        case Arrow::Right: {
            int x = cx + rows / 2 - i;
            fillSysColour(dc, rect(x, cy - half, x + 1, cy + half + 1), COLOR_BTNTEXT);
            break;
        }
        }
    }
}

void paintFrame(Window& w, int16_t pressed) {
    if (!isShown(w) || (w.style & WS_MINIMIZE)) return;
    FrameLayout l = frameLayout(w);
    // Only the frame: the client area belongs to the window's own painting.
    POINT origin = surfaceOffset(w, true);
    // The region is shifted by the surface offset, while the painters below draw in window
    // coordinates with the corner at (0, 0).
    Region frame(OffsetRectBy(rect(0, 0, w.width(), w.height()), origin.x, origin.y));
    frame.subtract(OffsetRectBy(l.client, origin.x, origin.y));
    if (frame.isEmpty()) return;
    HDC dc = openWindowDC(w, true, &frame);
    if (!dc) return;
    paintBorder(w, dc, l);
    paintCaption(w, dc, l, pressed);
    if (!IsRectEmpty(&l.menuBar)) menus::paintBar(w, dc, l.menuBar);
    paintScrollBar(w, dc, true, l);
    paintScrollBar(w, dc, false, l);
    // The size box exists only when both scroll bars do; otherwise the empty rectangle is skipped.
    fillSysColour(dc, l.sizeBox, COLOR_BTNFACE);
    closeWindowDC(dc);
}

} // namespace w16::user
