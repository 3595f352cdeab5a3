// GetSystemMetrics and GetSysColor: the Windows 3.1 VGA metrics and default colour scheme.
#include "platform/user/sysmetrics.h"

#include "gdi.h"
#include "platform/user/window.h"
#include "user.h"

#include <array>

namespace w16::user {
namespace {

// Answers colour and metric queries from fixed values, with only the screen dimensions taken from
// the desktop window. Brushes for the colours are made on first request and shared until
// resetSysColorBrushes deletes them. This count sizes both arrays and bounds each index.
constexpr int kColourCount = COLOR_BTNHIGHLIGHT + 1;

// Indexed by COLOR_ value, so the order matters; an entry left out at the end would read as black.
constexpr std::array<COLORREF, kColourCount> kDefaultColours = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(192, 192, 192),  // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(255, 255, 255),  // COLOR_INACTIVECAPTION
    RGB(255, 255, 255),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(255, 255, 255),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
};

// Zero marks a brush not yet made. Callers share these handles and must not delete them.
std::array<HBRUSH, kColourCount> brushes{};

} // namespace

HBRUSH sysColorBrush(int index) {
    if (index < 0 || index >= kColourCount) return 0;
    if (!brushes[index]) brushes[index] = CreateSolidBrush(kDefaultColours[index]);
    return brushes[index];
}

HBRUSH resolveBrush(HBRUSH brush) {
    // COLOR_WINDOW + 1 arrives as 6 and gives the brush of index 5. Zero and larger values pass
    // through unchanged.
    if (brush >= 1 && brush <= kColourCount) return sysColorBrush(brush - 1);
    return brush;
}

void resetSysColorBrushes() {
    for (HBRUSH& b : brushes) {
        if (b) DeleteObject(b);
        // Cleared so that the next request makes a new brush instead of returning a deleted
        // handle.
        b = 0;
    }
}

} // namespace w16::user

using namespace w16;
using namespace w16::user;

COLORREF GetSysColor(int16_t index) {
    if (index < 0 || index >= kColourCount) return 0;
    return kDefaultColours[index];
}

int16_t GetSystemMetrics(int16_t index) {
    // The desktop's origin is 0, 0, so its right and bottom are the screen size. It is created on
    // first use, so this works before any window exists.
    const RECT& screen = desktop().rect;
    int16_t cx = screen.right, cy = screen.bottom;
    switch (index) {
    case SM_CXSCREEN: return cx;
    case SM_CYSCREEN: return cy;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 17;
    case SM_CYCAPTION: return 20;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 4;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 18;
    case SM_CXFULLSCREEN: return cx;
    // The screen height less the caption height: 480 gives 460.
    case SM_CYFULLSCREEN: return static_cast<int16_t>(cy - 20);
    case SM_MOUSEPRESENT: return 1;
    case SM_CXMIN: return 100;
    case SM_CYMIN: return 27;
    case SM_CXSIZE:
    case SM_CYSIZE: return 18;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXMINTRACK: return 100;
    case SM_CYMINTRACK: return 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING: return 64;
    }
    return 0;
}
