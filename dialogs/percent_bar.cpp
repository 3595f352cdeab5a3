/*
 * Turns a percentage into a bar length and draws it as a rectangle with a palette brush in a
 * dialog control.
 */
#include "dialogs/percent_bar.h"

#include "gdi.h"
#include "state/objects.h"
#include "user.h"

int16_t PercentBarLength(RECT area, int16_t percent) {
    const int width = area.right - area.left;
    // Also keeps zero out of the division below.
    if (percent <= 0) return 0;
    if (percent >= 100) return static_cast<int16_t>(width);
    // With a width of 200, 25 percent gives 201 / 4.0 = 50.25, cut to 50, and 1 percent gives 2.
    return static_cast<int16_t>((width + 1) / (100.0 / percent));
}

void PERCENTBOX(HDC dc, RECT area, int16_t percent) {
    if (percent <= 0) return;
    // The length is the right edge itself: callers pass client rectangles, whose left is 0.
    Rectangle(dc, area.left, area.top, PercentBarLength(area, percent), area.bottom);
}

void FILLPERCENTBOX(HWND dialog, int16_t id, int16_t brushNumber, int16_t percent) {
    HWND bar = GetDlgItem(dialog, id);
    RECT area;
    GetClientRect(bar, &area);
    HDC dc = GetDC(bar);
    HGDIOBJ previous = SelectObject(dc, SysBrush[brushNumber]);
    PERCENTBOX(dc, area, percent);
    // The palette brush is shared, so it is taken out of the device context before that is
    // released.
    SelectObject(dc, previous);
    ReleaseDC(bar, dc);
}
