// The rows of a list, shared by list boxes and the drop-down list of a combo box: one
// line of the control's font per item, from the top item on.
#pragma once

#include "platform/user/controls/list_model.h"
#include "user.h"

namespace w16::controls {

// The height of a row: the control's font height.
int rowHeightOf(HWND control);
// How many whole rows the list window shows (at least one).
int rowsShown(HWND list, int rowHeight);
// The item under client y, -1 below the last item.
int rowAt(const ListModel& items, int top, int y, int rowHeight);
// The top item that keeps `index` in view, changing `top` as little as possible.
int topFor(int index, int top, int rows, int count);
// Paints the rows of `font` over `background`; `highlight` in the highlight colours.
void paintRows(HDC dc, const RECT& client, const ListModel& items, int top, int highlight, HFONT font,
               HBRUSH background);

} // namespace w16::controls
