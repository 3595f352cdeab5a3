// The COMBOBOX class as a drop-down list (sorted or not): the field with its button,
// the list that drops below it, the CB_ messages and CBN_SELCHANGE.
#include "platform/user/controls/controls.h"
#include "platform/user/controls/list_model.h"
#include "platform/user/controls/list_rows.h"

#include "platform/user/ncdraw.h"
#include "user.h"

#include <algorithm>

namespace w16::controls {
namespace {

// Runs a drop-down list as two windows that share one Combo record: the field, and a popup that
// exists only while the list is down. openList creates the popup and gives it the mouse capture,
// while the keyboard focus stays with the field. As long as the list is down, keys and mouse move
// only the highlight; closeList makes it the selection when asked to commit. With the list closed,
// keys change the selection directly. User changes send CBN_SELCHANGE, whereas CB_SETCURSEL and
// CB_SELECTSTRING change it silently.
struct Combo {
    ListModel items;
    int droppedHeight = 0;  // the height the template gave: field and list together
    // Zero while the list is closed; the rest of the code uses this as the test for an open list.
    HWND list = 0;
    int hot = -1;           // the highlighted item while the list is down
    int top = 0;            // the first item the list shows
    bool focused = false;
    bool pressing = false;  // the press that opened the list is still held
};

// Leads from the popup back to its field. It is still 0 while CreateWindowEx runs, so the list's
// handlers must cope with finding no Combo.
struct ComboList {
    HWND combo = 0;
};

Records<Combo> combos;
Records<ComboList> lists;

int16_t s16(int v) { return static_cast<int16_t>(v); }

// Frame and inner margin take two pixels at top and bottom, and two more are left for the text: a
// row of 16 gives a field of 22 and a highlight bar of 18.
int fieldHeight(HWND combo) { return rowHeightOf(combo) + 6; }

RECT buttonRect(const RECT& client) {
    // As wide as a scroll bar, but never wider than the control itself.
    int size = std::min<int>(GetSystemMetrics(SM_CXVSCROLL), client.right - client.left);
    return {s16(client.right - size), client.top, client.right, client.bottom};
}

// Painting waits for WM_PAINT, which comes after the parent has painted beneath.
void redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

void paintField(HWND hwnd, HDC dc, const Combo& c) {
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH background = parentColours(hwnd, dc, CTLCOLOR_EDIT);
    RECT button = buttonRect(client);
    // Reaches one pixel into the button so that both frames share a line: with a client from 0 to
    // 100 and a button from 84, the field ends at 85.
    RECT field = {client.left, client.top, s16(button.left + 1), client.bottom};
    user::fillSysColour(dc, field, COLOR_WINDOWFRAME);
    InflateRect(&field, -1, -1);
    FillRect(dc, &field, background);
    user::fillSysColour(dc, button, COLOR_WINDOWFRAME);
    RECT face = button;
    InflateRect(&face, -1, -1);
    // The button looks pressed only while the opening press is held, not for as long as the list
    // is down.
    bool pressed = c.list != 0 && c.pressing;
    user::drawButtonFace(dc, face, pressed);
    // The arrow stands on a short bar, as the drop-down button shows it.
    RECT arrow = face;
    arrow.bottom = s16(arrow.bottom - 3);
    user::drawArrow(dc, arrow, user::Arrow::Down, pressed);
    int barY = arrow.bottom - 1 + (pressed ? 1 : 0);
    // The bar is seven pixels wide around the middle: a face from 85 to 99 gives mid 91 and a bar
    // over pixels 88 to 94.
    int mid = (face.left + face.right - 1) / 2 + (pressed ? 1 : 0);
    user::fillSysColour(dc, {s16(mid - 3), s16(barY), s16(mid + 4), s16(barY + 1)}, COLOR_BTNTEXT);

    // Without a selection there is no text, and the field stays empty.
    const std::string* text = c.items.item(c.items.selection());
    HFONT old = selectFont(hwnd, dc);
    RECT textRect = field;
    InflateRect(&textRect, -1, -1);
    // While the list is down the highlight belongs to the list, so the field shows it only when
    // closed.
    bool highlight = c.focused && !c.list;
    if (highlight) {
        user::fillSysColour(dc, textRect, COLOR_HIGHLIGHT);
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else if (!IsWindowEnabled(hwnd)) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    SetBkMode(dc, TRANSPARENT);
    RECT inner = textRect;
    inner.left = s16(inner.left + 2);
    // DT_NOPREFIX draws an ampersand in an item as it is instead of underlining the next letter.
    if (text) DrawText(dc, text->c_str(), -1, &inner, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (highlight) drawFocus(dc, textRect);
    SelectObject(dc, old);
}

// Keeps the highlighted item inside the list's rows.
void scrollToHot(HWND combo, Combo& c) {
    if (!c.list) return;
    c.top = topFor(c.hot, c.top, rowsShown(c.list, rowHeightOf(combo)), c.items.count());
    if (GetWindowLong(c.list, GWL_STYLE) & WS_VSCROLL) SetScrollPos(c.list, SB_VERT, s16(c.top), TRUE);
    redraw(c.list);
}

void openList(HWND hwnd, Combo& c) {
    if (c.list) return;
    // Sent before the items are counted, so a parent may fill the list in answer to it.
    notifyParent(hwnd, CBN_DROPDOWN);
    RECT field;
    GetWindowRect(hwnd, &field);
    int itemHeight = rowHeightOf(hwnd);
    // The list gets what the template height leaves below the field, but at least one row and its
    // two border pixels. A height of 100 with a field of 22 and rows of 16 leaves 78, which holds
    // 4 rows.
    int room = std::max(itemHeight + 2, c.droppedHeight - (field.bottom - field.top));
    // An empty list still opens with one row.
    int rows = std::max(1, std::min(c.items.count(), (room - 2) / itemHeight));
    bool scrolls = c.items.count() > rows;
    int height = rows * itemHeight + 2;
    int y = field.bottom;
    // If the list would run past the bottom of the screen, it opens above the field instead.
    if (y + height > GetSystemMetrics(SM_CYSCREEN)) y = field.top - height;
    // A popup is not clipped to the dialog, so the list may reach beyond its edge.
    DWORD style = WS_POPUP | WS_BORDER | (scrolls ? WS_VSCROLL : 0);
    auto instance = static_cast<HINSTANCE>(GetWindowWord(hwnd, GWW_HINSTANCE));
    c.list = CreateWindowEx(WS_EX_TOPMOST, "ComboLBox", "", style, field.left, s16(y), s16(field.right - field.left),
                            s16(height), topLevelOf(hwnd), 0, instance, nullptr);
    // If creation fails, c.list is 0 and the combo simply counts as closed.
    if (!c.list) return;
    // Must be set before the list is shown, since its painting and mouse handling look up the
    // Combo through it.
    lists.find(c.list)->combo = hwnd;
    // The position is the first row shown: 10 items with 4 rows scroll from 0 to 6.
    if (scrolls) SetScrollRange(c.list, SB_VERT, 0, s16(c.items.count() - rows), FALSE);
    c.hot = c.items.selection();
    c.top = 0;
    scrollToHot(hwnd, c);
    // SW_SHOWNA shows the list without activating it, so keys still go to the field.
    ShowWindow(c.list, SW_SHOWNA);
    // The list needs the mouse even outside its window: a click elsewhere must close it, and the
    // release of the opening press must reach it.
    SetCapture(c.list);
    redraw(hwnd);
}

// Closes the list; `commit` makes the highlighted item the selection.
void closeList(HWND hwnd, Combo& c, bool commit) {
    if (!c.list) return;
    HWND list = c.list;
    // Cleared before the capture and the window go, so a nested call caused by their messages
    // returns at once instead of closing the list twice.
    c.list = 0;
    c.pressing = false;
    if (GetCapture() == list) ReleaseCapture();
    DestroyWindow(list);
    bool changed = commit && c.hot >= 0 && c.hot != c.items.selection();
    // Selected before the parent is told, so its CBN_SELCHANGE handler reads the new item.
    if (changed) c.items.select(c.hot);
    redraw(hwnd);
    if (changed) notifyParent(hwnd, CBN_SELCHANGE);
    notifyParent(hwnd, CBN_CLOSEUP);
}

void selectNow(HWND hwnd, Combo& c, int index) {
    // An index out of range or already selected sends nothing, so pressing Down on the last item
    // does not notify the parent again.
    if (index < 0 || index >= c.items.count() || index == c.items.selection()) return;
    c.items.select(index);
    redraw(hwnd);
    notifyParent(hwnd, CBN_SELCHANGE);
}

LRESULT keyDown(HWND hwnd, Combo& c, WPARAM key) {
    // GetKeyState sets the top bit for a key that is down, which makes the result negative.
    bool alt = GetKeyState(VK_MENU) < 0;
    if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
        if (c.list) closeList(hwnd, c, true);
        else openList(hwnd, c);
        return 0;
    }
    int last = c.items.count() - 1;
    // Movement starts at the highlight while the list is down, otherwise at the selection; either
    // is -1 when nothing is chosen.
    int from = c.list ? c.hot : c.items.selection();
    int to = from;
    switch (key) {
    case VK_UP:
    case VK_LEFT: to = from <= 0 ? 0 : from - 1; break;
    case VK_DOWN:
    // From -1 this goes to item 0; on the last item it stays there.
    case VK_RIGHT: to = std::min(from + 1, last); break;
    case VK_HOME: to = 0; break;
    case VK_END: to = last; break;
    case VK_PRIOR: to = std::max(0, from - 8); break;
    case VK_NEXT: to = std::min(from + 8, last); break;
    case VK_RETURN:
        if (c.list) closeList(hwnd, c, true);
        return 0;
    case VK_ESCAPE:
        if (c.list) closeList(hwnd, c, false);
        return 0;
    default: return 0;
    }
    if (c.list) {
        // Only the highlight moves, so Escape can still close the list with the old selection
        // intact.
        c.hot = to;
        scrollToHot(hwnd, c);
    } else {
        selectNow(hwnd, c, to);
    }
    return 0;
}

LRESULT character(HWND hwnd, Combo& c, WPARAM ch) {
    // Control characters such as Enter and Escape also arrive as WM_CHAR, but keyDown has dealt
    // with those keys.
    if (ch < 0x20) return 0;
    // Each character is searched on its own; letters typed in a row are not joined into a longer
    // prefix.
    char prefix[2] = {static_cast<char>(ch), 0};
    int from = c.list ? c.hot : c.items.selection();
    int found = c.items.findPrefix(prefix, from);
    if (found < 0) return 0;
    if (c.list) {
        c.hot = found;
        scrollToHot(hwnd, c);
    } else {
        selectNow(hwnd, c, found);
    }
    return 0;
}

// The message carries no buffer size, so the caller must supply room for the length from
// CB_GETLBTEXTLEN plus the closing zero.
LRESULT getText(const Combo& c, int index, LPARAM buffer) {
    const std::string* item = c.items.item(index);
    char* out = FarToPtr<char>(static_cast<DWORD>(buffer));
    if (!item || !out) return CB_ERR;
    std::copy(item->begin(), item->end(), out);
    out[item->size()] = 0;
    return static_cast<LRESULT>(item->size());
}

LRESULT windowText(const Combo& c, WPARAM size, LPARAM buffer) {
    char* out = FarToPtr<char>(static_cast<DWORD>(buffer));
    if (!out || size == 0) return 0;
    const std::string* item = c.items.item(c.items.selection());
    // The size counts the closing zero: "Courier" into 5 bytes gives "Cour" and returns 4. Size 0
    // has to leave earlier, as size - 1 would wrap around.
    size_t n = item ? std::min<size_t>(item->size(), size - 1) : 0;
    if (item) std::copy_n(item->begin(), n, out);
    out[n] = 0;
    return static_cast<LRESULT>(n);
}

LRESULT created(HWND hwnd, Combo& c, LPARAM lParam) {
    auto* create = static_cast<const CREATESTRUCT*>(FarToPtr(lParam));
    c = Combo{ListModel((create->style & CBS_SORT) != 0)};
    // Taken from the creation data because the window is cut down to the field's height just
    // below.
    c.droppedHeight = create->cy;
    // A scroll bar style is meant for the list; the field has none.
    SetWindowLong(hwnd, GWL_STYLE, create->style & ~(WS_VSCROLL | WS_HSCROLL));
    // SWP_FRAMECHANGED makes the window recompute its frame after the scroll bar styles were
    // removed.
    SetWindowPos(hwnd, 0, 0, 0, create->cx, s16(fieldHeight(hwnd)),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return 0;
}

LRESULT fontChanged(HWND hwnd, WPARAM font, LPARAM redrawNow) {
    setFont(hwnd, static_cast<HFONT>(font), false);
    RECT r;
    GetWindowRect(hwnd, &r);
    // The field's height follows the font; the width stays, and droppedHeight is left alone, so a
    // taller field leaves less room for the list.
    SetWindowPos(hwnd, 0, 0, 0, s16(r.right - r.left), s16(fieldHeight(hwnd)), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (LOWORD(redrawNow)) redraw(hwnd);
    return 0;
}

LRESULT focusChanged(HWND hwnd, Combo& c, bool focused) {
    c.focused = focused;
    // Losing the focus abandons the highlight, and the parent gets CBN_CLOSEUP before
    // CBN_KILLFOCUS.
    if (!focused) closeList(hwnd, c, false);
    redraw(hwnd);
    notifyParent(hwnd, focused ? CBN_SETFOCUS : CBN_KILLFOCUS);
    return 0;
}

LRESULT mouseDown(HWND hwnd, Combo& c) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    if (c.list) {
        closeList(hwnd, c, false);
        return 0;
    }
    openList(hwnd, c);
    // The release will reach the list through its capture, and listMouse clears this there.
    c.pressing = true;
    redraw(hwnd);
    return 0;
}

// ---- The list ----

void paintList(HWND list, HDC dc, HWND combo, const Combo& c) {
    RECT client;
    GetClientRect(list, &client);
    // The list has no font or colours of its own: it uses the combo's font and asks the combo's
    // parent.
    paintRows(dc, client, c.items, c.top, c.hot, fontOf(combo), parentColours(combo, dc, CTLCOLOR_LISTBOX));
}

LRESULT listMouse(HWND list, UINT message, LPARAM lParam) {
    ComboList* l = lists.find(list);
    Combo* c = l ? combos.find(l->combo) : nullptr;
    if (!c) return 0;
    HWND combo = l->combo;
    POINT p{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    RECT client;
    GetClientRect(list, &client);
    bool inside = PtInRect(&client, p) != FALSE;
    // Stays -1 outside the client area, which the captured mouse may well be.
    int index = inside ? rowAt(c->items, c->top, p.y, rowHeightOf(combo)) : -1;
    switch (message) {
    case WM_MOUSEMOVE:
        // The highlight follows the mouse only while the left button is held.
        if (index >= 0 && index != c->hot && (c->pressing || (GetKeyState(VK_LBUTTON) < 0))) {
            c->hot = index;
            redraw(list);
        }
        return 0;
    case WM_LBUTTONDOWN: {
        // A press inside only highlights; the choice is made on release, so the mouse can still be
        // dragged to another row.
        if (inside) {
            if (index >= 0) c->hot = index;
            redraw(list);
            return 0;
        }
        POINT screen = p;
        ClientToScreen(list, &screen);
        RECT frame;
        GetWindowRect(list, &frame);
        // Within the window but outside its client area, a press is taken as one on the scroll
        // bar.
        if (PtInRect(&frame, screen) && (GetWindowLong(list, GWL_STYLE) & WS_VSCROLL)) {
            // The list's own scroll bar: let it track, then keep the mouse.
            ReleaseCapture();
            DefWindowProc(list, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(screen.x, screen.y));
            // Messages handled during the scrolling may have closed the list, so the handle is
            // checked before it gets the capture.
            if (IsWindow(list)) SetCapture(list);
            return 0;
        }
        closeList(combo, *c, false);
        return 0;
    }
    case WM_LBUTTONUP: {
        bool opening = c->pressing;
        c->pressing = false;
        // Releasing over an item chooses it, whether the press began on the field or in the list.
        if (index >= 0) {
            c->hot = index;
            closeList(combo, *c, true);
        } else if (opening) {
            // The opening press ended off the items, as after a plain click on the field: the list
            // stays down and only the button springs back.
            redraw(combo);
        }
        return 0;
    }
    }
    return 0;
}

LRESULT listScroll(HWND list, WPARAM code, LPARAM lParam) {
    ComboList* l = lists.find(list);
    Combo* c = l ? combos.find(l->combo) : nullptr;
    if (!c) return 0;
    int rows = rowsShown(list, rowHeightOf(l->combo));
    int maxTop = std::max(0, c->items.count() - rows);
    switch (code) {
    case SB_LINEUP: --c->top; break;
    case SB_LINEDOWN: ++c->top; break;
    case SB_PAGEUP: c->top -= rows; break;
    case SB_PAGEDOWN: c->top += rows; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: c->top = static_cast<int16_t>(LOWORD(lParam)); break;
    default: return 0;
    }
    // Line and page steps may overshoot: with 10 items and 4 rows, a page down from 4 gives 8 and
    // is brought back to 6. The highlight does not move with the scrolling.
    c->top = std::clamp(c->top, 0, maxTop);
    SetScrollPos(list, SB_VERT, s16(c->top), TRUE);
    redraw(list);
    return 0;
}

} // namespace

LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Combo* c = combos.track(hwnd, message);
    switch (message) {
    case WM_CREATE: return c ? created(hwnd, *c, lParam) : -1;
    case WM_DESTROY:
        // The popup belongs to the top-level window, not to the combo, so it would outlive the
        // combo if not closed here.
        if (c) closeList(hwnd, *c, false);
        return 0;
    // While the list is down the combo claims the dialog's keys as well, so that Enter and Escape
    // close the list rather than the dialog.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (c && c->list ? DLGC_WANTMESSAGE : 0);
    case WM_PAINT: return paintControl(hwnd, c, paintField);
    case WM_SETFONT: return fontChanged(hwnd, wParam, lParam);
    case WM_GETTEXT: return c ? windowText(*c, wParam, lParam) : 0;
    case WM_GETTEXTLENGTH: return c && c->items.item(c->items.selection()) ? c->items.item(c->items.selection())->size() : 0;
    case WM_SETFOCUS: return c ? focusChanged(hwnd, *c, true) : 0;
    case WM_KILLFOCUS: return c ? focusChanged(hwnd, *c, false) : 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return c ? mouseDown(hwnd, *c) : 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // With Alt held the arrows arrive as WM_SYSKEYDOWN. Other system keys pass on, so Alt+F4
        // keeps its usual meaning.
        if (c && (message == WM_KEYDOWN || wParam == VK_DOWN || wParam == VK_UP)) return keyDown(hwnd, *c, wParam);
        return DefControlProc(hwnd, message, wParam, lParam);
    case WM_CHAR: return c ? character(hwnd, *c, wParam) : 0;
    case CB_ADDSTRING: {
        if (!c) return CB_ERR;
        const char* text = FarToPtr<const char>(static_cast<DWORD>(lParam));
        return c->items.add(text ? text : "");
    }
    case CB_RESETCONTENT:
        if (c) {
            // The highlight and the first row shown are indexes into the items, so the list closes
            // before they are cleared.
            closeList(hwnd, *c, false);
            c->items.clear();
            redraw(hwnd);
        }
        return CB_OKAY;
    case CB_GETCOUNT: return c ? c->items.count() : 0;
    case CB_GETCURSEL: return c ? c->items.selection() : CB_ERR;
    case CB_SETCURSEL: {
        if (!c) return CB_ERR;
        // The index is signed 16 bits wide: 0xFFFF means -1, which clears the selection.
        int index = static_cast<int16_t>(wParam);
        if (!c->items.select(index)) c->items.select(-1);
        redraw(hwnd);
        // Clearing with -1 also returns CB_ERR, though it has done what was asked.
        return c->items.selection() == index && index >= 0 ? index : CB_ERR;
    }
    case CB_FINDSTRING:
    case CB_SELECTSTRING: {
        const char* text = FarToPtr<const char>(static_cast<DWORD>(lParam));
        if (!c || !text) return CB_ERR;
        int found = c->items.findPrefix(text, static_cast<int16_t>(wParam));
        if (found >= 0 && message == CB_SELECTSTRING) {
            c->items.select(found);
            redraw(hwnd);
        }
        return found;
    }
    case CB_GETLBTEXT: return c ? getText(*c, static_cast<int16_t>(wParam), lParam) : CB_ERR;
    case CB_GETLBTEXTLEN: {
        const std::string* item = c ? c->items.item(static_cast<int16_t>(wParam)) : nullptr;
        return item ? static_cast<LRESULT>(item->size()) : CB_ERR;
    }
    case CB_SHOWDROPDOWN:
        if (c && wParam) openList(hwnd, *c);
        else if (c) closeList(hwnd, *c, false);
        return TRUE;
    case CB_GETDROPPEDSTATE: return c && c->list;
    }
    return DefControlProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK ComboListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ComboList* l = lists.track(hwnd, message);
    Combo* c = l ? combos.find(l->combo) : nullptr;
    switch (message) {
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;  // the dialog keeps the activation
    case WM_ERASEBKGND: return TRUE;
    case WM_PAINT:
        // Painting needs the combo's handle for font and colours, which the lambda brings along
        // from the list's record.
        return paintControl(hwnd, c, [&](HWND list, HDC dc, const Combo& combo) {
            paintList(list, dc, l->combo, combo);
        });
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: return listMouse(hwnd, message, lParam);
    case WM_VSCROLL: return listScroll(hwnd, wParam, lParam);
    case WM_CANCELMODE:
        // Something else needs the mouse, so the list closes without taking the highlight.
        if (c) closeList(l->combo, *c, false);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace w16::controls
