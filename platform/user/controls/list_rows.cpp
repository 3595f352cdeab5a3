// List rows.
#include "platform/user/controls/list_rows.h"

#include "gdi.h"
#include "platform/user/controls/controls.h"
#include "platform/user/ncdraw.h"

#include <algorithm>

namespace w16::controls {
namespace {

// Converts between items, rows and pixels for a list of equally high rows, and paints them.
// paintRows steps by the height of the font it is given, so clicks match the drawing when that is
// the font rowHeightOf measured.
int16_t s16(int v) { return static_cast<int16_t>(v); }

} // namespace

int rowHeightOf(HWND control) {
    HDC dc = GetDC(control);
    HFONT old = selectFont(control, dc);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return std::max<int>(1, tm.tmHeight);
}

int rowsShown(HWND list, int rowHeight) {
    RECT client;
    GetClientRect(list, &client);
    return std::max(1, (client.bottom - client.top) / std::max(1, rowHeight));
}

int rowAt(const ListModel& items, int top, int y, int rowHeight) {
    if (y < 0) return -1;
    // With top 3 and rows 10 high, y 25 is item 5.
    int index = top + y / std::max(1, rowHeight);
    return index < items.count() ? index : -1;
}

int topFor(int index, int top, int rows, int count) {
    if (index >= 0 && index < top) top = index;
    // Makes the item the last whole row: index 12 with 5 rows gives top 8.
    if (index >= top + rows) top = index - rows + 1;
    // Leaves no empty rows below the last item while earlier ones could fill them.
    return std::clamp(top, 0, std::max(0, count - rows));
}

void paintRows(HDC dc, const RECT& client, const ListModel& items, int top, int highlight, HFONT font,
               HBRUSH background) {
    FillRect(dc, &client, background);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    SetBkMode(dc, TRANSPARENT);
    // Read before the loop, because the highlighted row changes it.
    COLORREF text = GetTextColor(dc);
    for (int i = top, y = client.top; i < items.count() && y < client.bottom; ++i, y += tm.tmHeight) {
        RECT row = {client.left, s16(y), client.right, s16(y + tm.tmHeight)};
        if (i == highlight) user::fillSysColour(dc, row, COLOR_HIGHLIGHT);
        SetTextColor(dc, i == highlight ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
        row.left = s16(row.left + 2);
        DrawText(dc, items.item(i)->c_str(), -1, &row, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    SelectObject(dc, old);
}

} // namespace w16::controls
