// The STATIC class: left, centred, right and simple texts, frames, rectangles and icons.
#include "platform/user/controls/controls.h"

#include "platform/user/ncdraw.h"
#include "user.h"
#include "platform/user/resources/resources.h"
#include "platform/user/sysmetrics.h"

namespace w16::controls {
namespace {

// Paints controls whose look is chosen by the low four bits of their style: filled or framed
// rectangles, an icon, or text. StaticProc looks up the control's record for each message, loads
// an icon into it at WM_CREATE, and hands the record to paint at WM_PAINT. Text isn't kept in the
// record but read from the window each time it is painted.
struct Static {
    const res::PictureTemplate* icon = nullptr;
};

Records<Static> statics;

// The kind is a number and not a set of flags, so it must be compared as a whole after masking.
DWORD kindOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & 0x0F; }

// A frame paints only the border and leaves the inside as it was.
void fillColour(HDC dc, const RECT& r, int colourIndex, bool frame) {
    if (frame) FrameRect(dc, &r, user::sysColorBrush(colourIndex));
    else user::fillSysColour(dc, r, colourIndex);
}

// Draws pixel by pixel from the client's top left corner, without scaling.
void drawIcon(HDC dc, const res::PictureTemplate& icon) {
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x) {
            // Pixels are stored row by row: in an icon 32 wide, x = 5 and y = 2 is entry 69.
            BYTE index = icon.pixels[static_cast<size_t>(y * icon.width + x)];
            // The transparent value must be tested before masking, which would otherwise turn it
            // into one of the sixteen colours. Skipped pixels keep the background.
            if (index != res::kPictureTransparent)
                SetPixel(dc, static_cast<int16_t>(x), static_cast<int16_t>(y), res::kPicturePalette[index & 0x0F]);
        }
}

void paintText(HWND hwnd, HDC dc, const RECT& client, DWORD style) {
    DWORD kind = style & 0x0F;
    HBRUSH background = parentColours(hwnd, dc, CTLCOLOR_STATIC);
    FillRect(dc, &client, background);
    // Room for 1023 characters and the closing zero; longer text is painted cut off.
    char text[1024];
    GetWindowText(hwnd, text, sizeof text);
    // Left, centred and right texts wrap at words. Each other kind that gets here is drawn on a
    // single line from the left.
    UINT format = kind == SS_CENTER  ? DT_CENTER | DT_WORDBREAK
                  : kind == SS_RIGHT ? DT_RIGHT | DT_WORDBREAK
                  : kind == SS_LEFT  ? DT_LEFT | DT_WORDBREAK
                                     : DT_LEFT | DT_SINGLELINE;
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    HFONT oldFont = selectFont(hwnd, dc);
    SetBkMode(dc, TRANSPARENT);
    // Set after parentColours, so the grey of a disabled control replaces any text colour chosen
    // there.
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    RECT r = client;
    DrawText(dc, text, -1, &r, format | DT_EXPANDTABS);
    // The old font goes back before the DC is given up, so the control's font isn't left selected
    // in it.
    SelectObject(dc, oldFont);
}

void paint(HWND hwnd, HDC dc, const Static& s) {
    RECT client;
    GetClientRect(hwnd, &client);
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    switch (style & 0x0F) {
    case SS_BLACKRECT: fillColour(dc, client, COLOR_WINDOWFRAME, false); return;
    case SS_GRAYRECT: fillColour(dc, client, COLOR_BACKGROUND, false); return;
    case SS_WHITERECT: fillColour(dc, client, COLOR_WINDOW, false); return;
    case SS_BLACKFRAME: fillColour(dc, client, COLOR_WINDOWFRAME, true); return;
    case SS_GRAYFRAME: fillColour(dc, client, COLOR_BACKGROUND, true); return;
    case SS_WHITEFRAME: fillColour(dc, client, COLOR_WINDOW, true); return;
    case SS_ICON:
        // The background has to come first, as it shows through the icon's transparent pixels and
        // is all there is when no icon was found.
        FillRect(dc, &client, parentColours(hwnd, dc, CTLCOLOR_STATIC));
        if (s.icon) drawIcon(dc, *s.icon);
        return;
    default: paintText(hwnd, dc, client, style); return;
    }
}

// An icon static shows the icon its text names and takes the icon's size.
void loadIcon(HWND hwnd, Static& s, LPCSTR name) {
    auto instance = static_cast<HINSTANCE>(GetWindowWord(hwnd, GWW_HINSTANCE));
    // A null or empty name, or one that isn't found, leaves the icon null, and the control then
    // keeps the size it was created with.
    s.icon = name && *name ? res::FindIcon(instance, name) : nullptr;
    if (s.icon)
        SetWindowPos(hwnd, 0, 0, 0, s.icon->width, s.icon->height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Static* s = statics.track(hwnd, message);
    switch (message) {
    case WM_CREATE:
        if (s && kindOf(hwnd) == SS_ICON) {
            // The name is taken from the creation data that lParam points to, as a far address
            // that must be converted first.
            auto* create = static_cast<const CREATESTRUCT*>(FarToPtr(lParam));
            loadIcon(hwnd, *s, create->lpszName);
        }
        return 0;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_NCHITTEST: return HTTRANSPARENT;  // clicks belong to the dialog beneath
    case WM_PAINT: return paintControl(hwnd, s, paint);
    }
    return DefControlProc(hwnd, message, wParam, lParam);
}

} // namespace w16::controls
