// The LISTBOX class, single selection, sorted or not: rows by mouse and keys, the
// window's own scroll bar when the items overflow, the LB_ messages and, with
// LBS_NOTIFY, LBN_SELCHANGE, LBN_DBLCLK, LBN_SETFOCUS and LBN_KILLFOCUS.
#include "platform/user/controls/controls.h"
#include "platform/user/controls/list_rows.h"

#include "user.h"

#include <algorithm>

namespace w16::controls {
namespace {

// Runs a single-selection list as a window procedure over a ListModel. Keys, characters and the
// mouse end in choose, which selects an item, scrolls it into view and tells the parent when the
// user changed the selection. Changes to the items or the scroll position go through changed,
// whose updateScrollBar brings top back into range before the repaint, so helpers may first set
// top too low or too high. The number of visible rows is not stored but measured from the font and
// the client area when needed.
struct ListBox {
    ListModel items;
    int top = 0;
    bool scrolls = false;  // made with WS_VSCROLL: the bar comes and goes with the items
    bool focused = false;
    bool tracking = false;
};

Records<ListBox> boxes;

bool notifies(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & LBS_NOTIFY) != 0; }

void notify(HWND hwnd, WORD code) {
    if (notifies(hwnd)) notifyParent(hwnd, code);
}

int rows(HWND hwnd) { return rowsShown(hwnd, rowHeightOf(hwnd)); }

void updateScrollBar(HWND hwnd, ListBox& b) {
    // Clamped before the test for a scroll bar, so a list without one keeps a valid top too. Ten
    // items in four rows allow a top of 0 to 6, the same range the bar gets.
    b.top = std::clamp(b.top, 0, std::max(0, b.items.count() - rows(hwnd)));
    if (!b.scrolls) return;
    // No redraw here, since SetScrollPos draws the bar once with both values in place. A range of
    // 0 to 0 hides the bar.
    SetScrollRange(hwnd, SB_VERT, 0, static_cast<int16_t>(std::max(0, b.items.count() - rows(hwnd))), FALSE);
    SetScrollPos(hwnd, SB_VERT, static_cast<int16_t>(b.top), TRUE);
}

void changed(HWND hwnd, ListBox& b) {
    updateScrollBar(hwnd, b);
    InvalidateRect(hwnd, nullptr, TRUE);
}

// Selects `index` and brings it into view; the parent hears of a change the user made.
void choose(HWND hwnd, ListBox& b, int index, bool byUser) {
    // Callers rely on this test: a click below the last item, a failed prefix search and the End
    // key in an empty list all pass -1, and the selection then stays.
    if (index < 0 || index >= b.items.count()) return;
    // Compared before select overwrites the old index. The parent is told last, so it finds the
    // new selection if it asks during LBN_SELCHANGE.
    bool different = index != b.items.selection();
    b.items.select(index);
    b.top = topFor(index, b.top, rows(hwnd), b.items.count());
    changed(hwnd, b);
    if (different && byUser) notify(hwnd, LBN_SELCHANGE);
}

void paint(HWND hwnd, HDC dc, const ListBox& b) {
    RECT client;
    GetClientRect(hwnd, &client);
    paintRows(dc, client, b.items, b.top, b.items.selection(), fontOf(hwnd), parentColours(hwnd, dc, CTLCOLOR_LISTBOX));
    if (!b.focused) return;
    // With nothing selected the focus frame goes to the first row, and it is drawn only while its
    // row is in view.
    int focus = std::max(0, b.items.selection());
    int height = rowHeightOf(hwnd);
    int y = (focus - b.top) * height;
    if (focus >= b.top && y < client.bottom)
        drawFocus(dc, {client.left, static_cast<int16_t>(y), client.right, static_cast<int16_t>(y + height)});
}

LRESULT keyDown(HWND hwnd, ListBox& b, WPARAM key) {
    // Without a selection from is -1, so Down goes to item 0, and Up is raised to 0 as well.
    int from = b.items.selection(), last = b.items.count() - 1, page = rows(hwnd);
    int to = from;
    switch (key) {
    case VK_UP:
    case VK_LEFT: to = std::max(0, from - 1); break;
    case VK_DOWN:
    case VK_RIGHT: to = std::min(from + 1, last); break;
    // Paging keeps the old item within the page: from item 10 with 5 rows, Page Up goes to 6 and
    // Page Down to 14.
    case VK_PRIOR: to = std::max(0, from - page + 1); break;
    case VK_NEXT: to = std::min(std::max(from, 0) + page - 1, last); break;
    case VK_HOME: to = 0; break;
    case VK_END: to = last; break;
    default: return 0;
    }
    choose(hwnd, b, to, true);
    return 0;
}

LRESULT character(HWND hwnd, ListBox& b, WPARAM ch) {
    if (ch < 0x20) return 0;
    char prefix[2] = {static_cast<char>(ch), 0};
    // The search starts after the selection, so repeating a letter steps through its items: in
    // Ann, Bob, Abe the A key selects 0, then 2, then 0 again.
    choose(hwnd, b, b.items.findPrefix(prefix, b.items.selection()), true);
    return 0;
}

LRESULT mouse(HWND hwnd, ListBox& b, UINT message, LPARAM lParam) {
    // Signed, because a captured mouse can be above the window.
    int y = static_cast<int16_t>(HIWORD(lParam));
    int index = rowAt(b.items, b.top, y, rowHeightOf(hwnd));
    switch (message) {
    case WM_LBUTTONDOWN:
        if (GetFocus() != hwnd) SetFocus(hwnd);
        SetCapture(hwnd);
        b.tracking = true;
        choose(hwnd, b, index, true);
        return 0;
    case WM_MOUSEMOVE:
        if (!b.tracking) return 0;
        // Dragging past an edge scrolls one row at a time.
        if (y < 0) index = std::max(0, b.top - 1);
        else if (index < 0) index = std::min(b.items.count() - 1, b.top + rows(hwnd));
        choose(hwnd, b, index, true);
        return 0;
    case WM_LBUTTONUP:
        if (b.tracking) {
            b.tracking = false;
            ReleaseCapture();
        }
        return 0;
    case WM_LBUTTONDBLCLK:
        // Selects nothing itself: the first click of the pair came as WM_LBUTTONDOWN and did that.
        // Below the last item the parent hears nothing.
        if (index >= 0) notify(hwnd, LBN_DBLCLK);
        return 0;
    }
    return 0;
}

LRESULT scrolled(HWND hwnd, ListBox& b, WPARAM code, LPARAM lParam) {
    int page = rows(hwnd);
    switch (code) {
    case SB_LINEUP: --b.top; break;
    case SB_LINEDOWN: ++b.top; break;
    case SB_PAGEUP: b.top -= page; break;
    case SB_PAGEDOWN: b.top += page; break;
    case SB_TOP: b.top = 0; break;
    // Past the end on purpose: with ten items and four rows, changed brings 10 back to 6.
    case SB_BOTTOM: b.top = b.items.count(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: b.top = static_cast<int16_t>(LOWORD(lParam)); break;
    default: return 0;
    }
    changed(hwnd, b);
    return 0;
}

LRESULT getText(const ListBox& b, int index, LPARAM buffer) {
    const std::string* item = b.items.item(index);
    char* out = FarToPtr<char>(static_cast<DWORD>(buffer));
    if (!item || !out) return LB_ERR;
    // The message carries no buffer size, so the caller must provide room for the item and its
    // closing zero, one byte more than LB_GETTEXTLEN reports.
    std::copy(item->begin(), item->end(), out);
    out[item->size()] = 0;
    return static_cast<LRESULT>(item->size());
}

LRESULT created(HWND hwnd, ListBox& b, LPARAM lParam) {
    auto* create = static_cast<const CREATESTRUCT*>(FarToPtr(lParam));
    // Whether a ListModel sorts is fixed when it is built, so the whole record is replaced. The
    // scrolls flag must be set after this, as the new record starts with it false.
    b = ListBox{ListModel((create->style & LBS_SORT) != 0)};
    b.scrolls = (create->style & WS_VSCROLL) != 0;
    updateScrollBar(hwnd, b);
    return 0;
}

LRESULT focusChanged(HWND hwnd, ListBox& b, bool focused) {
    b.focused = focused;
    InvalidateRect(hwnd, nullptr, FALSE);
    notify(hwnd, focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
    return 0;
}

LRESULT find(HWND hwnd, ListBox& b, UINT message, WPARAM start, LPARAM text) {
    const char* prefix = FarToPtr<const char>(static_cast<DWORD>(text));
    if (!prefix) return LB_ERR;
    // The index is a signed word, so 0xFFFF means -1 and searches from the top.
    int found = b.items.findPrefix(prefix, static_cast<int16_t>(start));
    // The program made this selection, so the parent gets no LBN_SELCHANGE.
    if (found >= 0 && message == LB_SELECTSTRING) choose(hwnd, b, found, false);
    return found;
}

} // namespace

LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ListBox* b = boxes.track(hwnd, message);
    switch (message) {
    case WM_CREATE: return b ? created(hwnd, *b, lParam) : -1;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_PAINT: return paintControl(hwnd, b, paint);
    case WM_SETFONT:  // the rows' height follows the font
        // The font has to be stored first, because updateScrollBar measures the rows with it.
        DefControlProc(hwnd, message, wParam, lParam);
        if (b) updateScrollBar(hwnd, *b);
        return 0;
    case WM_SIZE:
        if (b) updateScrollBar(hwnd, *b);
        return 0;
    case WM_SETFOCUS: return b ? focusChanged(hwnd, *b, true) : 0;
    case WM_KILLFOCUS: return b ? focusChanged(hwnd, *b, false) : 0;
    case WM_KEYDOWN: return b ? keyDown(hwnd, *b, wParam) : 0;
    case WM_CHAR: return b ? character(hwnd, *b, wParam) : 0;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK: return b ? mouse(hwnd, *b, message, lParam) : 0;
    case WM_VSCROLL: return b ? scrolled(hwnd, *b, wParam, lParam) : 0;
    case LB_ADDSTRING: {
        const char* text = FarToPtr<const char>(static_cast<DWORD>(lParam));
        if (!b) return LB_ERR;
        // A null text adds an empty item.
        int index = b->items.add(text ? text : "");
        changed(hwnd, *b);
        return index;
    }
    case LB_RESETCONTENT:
        if (b) {
            b->items.clear();
            b->top = 0;
            changed(hwnd, *b);
        }
        return LB_OKAY;
    case LB_GETCOUNT: return b ? b->items.count() : 0;
    case LB_GETCURSEL: return b ? b->items.selection() : LB_ERR;
    case LB_SETCURSEL: {
        int index = static_cast<int16_t>(wParam);
        if (!b || index >= b->items.count()) return LB_ERR;
        if (index < 0) {
            b->items.select(-1);
            changed(hwnd, *b);
            // LB_ERR is the normal answer to index -1 and does not mean that clearing failed.
            return LB_ERR;
        }
        choose(hwnd, *b, index, false);
        return index;
    }
    case LB_GETTEXT: return b ? getText(*b, static_cast<int16_t>(wParam), lParam) : LB_ERR;
    case LB_GETTEXTLEN: {
        const std::string* item = b ? b->items.item(static_cast<int16_t>(wParam)) : nullptr;
        return item ? static_cast<LRESULT>(item->size()) : LB_ERR;
    }
    case LB_FINDSTRING:
    case LB_SELECTSTRING: return b ? find(hwnd, *b, message, wParam, lParam) : LB_ERR;
    case LB_GETTOPINDEX: return b ? b->top : 0;
    case LB_SETTOPINDEX:
        if (!b || static_cast<int16_t>(wParam) < 0 || static_cast<int16_t>(wParam) >= b->items.count()) return LB_ERR;
        // The item may end up lower than the first row: asking for 9 with ten items in four rows
        // gives top 6.
        b->top = static_cast<int16_t>(wParam);
        changed(hwnd, *b);
        return LB_OKAY;
    }
    return DefControlProc(hwnd, message, wParam, lParam);
}

} // namespace w16::controls
