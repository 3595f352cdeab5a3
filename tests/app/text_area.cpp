/*
 * Checks a text area by comparing its pixels on the headless screen with a picture made for the
 * purpose. ShowsString loads a text and passes it to ShowsText, which draws it with the program's
 * engine r into a bitmap as large as the client area; Matches then compares the two point by
 * point. IsBlank uses the same comparison against plain white. The drawing follows the current
 * HangulFont, so a check has to run while the program is still in the state that painted the area.
 */
#include "tests/app/text_area.h"

#include <functional>

#include "gdi.h"
#include "state/globals.h"
#include "state/registry.h"
#include "state/text_engine.h"
#include "user.h"

namespace apptest {

namespace {

// A COLORREF keeps red in its lowest byte, the screen surface in its highest: RGB(255, 0, 0) is
// 0x0000FF and becomes 0xFF0000.
uint32_t Rgb(COLORREF c) {
    return static_cast<uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c);
}

// Compares every pixel of the area's client rectangle on screen with expected(x, y).
::testing::AssertionResult Matches(w16::TestDesktop& desktop, HWND area,
                                   const std::function<uint32_t(int, int)>& expected) {
    RECT client;
    GetClientRect(area, &client);
    int differing = 0;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
            ClientToScreen(area, &p);
            if (desktop.screen().get(p.x, p.y) != expected(x, y)) ++differing;
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ";
}

} // namespace

::testing::AssertionResult ShowsText(w16::TestDesktop& desktop, HWND area, const char* text,
                                     COLORREF colour) {
    RECT client;
    GetClientRect(area, &client);
    HDC screen = GetDC(0);
    HDC memory = CreateCompatibleDC(screen);
    // Made from the screen DC, because a new memory DC holds a monochrome bitmap and a bitmap
    // compatible with it would lose the colour.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    FillRect(memory, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    r.setDC(memory);
    r.putXY(5, 5);
    r.hanSet(static_cast<WORD>(HangulFont));
    r.setTextColor(memory, colour);
    r.boxputs(memory, text, client);
    r.releaseDC();
    // Set while Matches reads the reference. Without it, a text that draws nothing would match an
    // empty area and pass.
    bool inked = false;
    auto result = Matches(desktop, area, [&](int x, int y) {
        uint32_t pixel = Rgb(GetPixel(memory, static_cast<int16_t>(x), static_cast<int16_t>(y)));
        inked = inked || pixel != 0xFFFFFF;
        return pixel;
    });
    // The bitmap has to be out of the DC before it can be deleted, and the comparison has to be
    // over, since it reads through this DC.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(0, screen);
    if (!inked) return ::testing::AssertionFailure() << "the text draws nothing";
    return result;
}

::testing::AssertionResult ShowsString(w16::TestDesktop& desktop, HWND area, UINT id,
                                       COLORREF colour) {
    char text[3000];
    if (LoadString(hInst, id, text, sizeof text) == 0)
        return ::testing::AssertionFailure() << "no string " << id;
    return ShowsText(desktop, area, text, colour) << " (string " << id << ")";
}

::testing::AssertionResult IsBlank(w16::TestDesktop& desktop, HWND area) {
    return Matches(desktop, area, [](int, int) { return 0xFFFFFFu; });
}

} // namespace apptest
