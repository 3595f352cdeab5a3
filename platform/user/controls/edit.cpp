// The EDIT class, single line: alignment, caret, selection by mouse and keys, the
// clipboard keys, EM_ messages and EN_ notifications.
#include "platform/user/controls/controls.h"
#include "platform/user/controls/edit_model.h"

#include "user.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace w16::controls {
namespace {

// Runs a one-line text field as a window procedure over an EditModel: EditProc finds the window's
// record, hands each message to a helper and leaves the rest to DefControlProc. Typed characters,
// pastes and EM_REPLACESEL meet in insert, deletions in erase, and both go on to changed, which
// copies the model's text to the window text, asks for a repaint and tells the parent. Painting
// and mouse hits measure the same prefix widths and share originOf, so a click lands on the
// character drawn there. originOf also stores the scroll offset, so either path can move the view.
constexpr int kMargin = 2;

struct Edit {
    EditModel model;
    // Pixels of text hidden to the left of the box; originOf recomputes it from the caret at each
    // paint and mouse hit.
    int scroll = 0;
    bool focused = false;
    // Set by a single press and cleared by the release; mouse moves extend the selection only
    // while it is set.
    bool tracking = false;
};

Records<Edit> edits;

DWORD styleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

// Pixel widths of every prefix of the text, in the control's font.
std::vector<int> prefixWidths(HWND hwnd, const std::string& text) {
    HDC dc = GetDC(hwnd);
    HFONT old = selectFont(hwnd, dc);
    // One entry per caret position: entry 0 stays 0 and the last is the full width, so "abc" gives
    // four entries and back() is valid even for empty text.
    std::vector<int> widths(text.size() + 1, 0);
    for (size_t i = 1; i <= text.size(); ++i)
        widths[i] = LOWORD(GetTextExtent(dc, text.c_str(), static_cast<int16_t>(i)));
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return widths;
}

RECT textBox(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    InflateRect(&r, -kMargin, 0);
    return r;
}

// Where the text starts, scrolling so that the caret stays in the box.
int originOf(HWND hwnd, Edit& e, const std::vector<int>& widths) {
    RECT box = textBox(hwnd);
    int width = box.right - box.left;
    e.scroll = editScrollFor(widths[e.model.caret()], width, widths.back(), e.scroll);
    // The low two style bits hold the alignment. In a client 100 wide the box runs from 2 to 98,
    // so right-aligned text 40 wide starts at 2 + 56 = 58.
    return box.left + editTextOrigin(static_cast<int>(styleOf(hwnd) & 3), width, widths.back(), e.scroll);
}

void paint(HWND hwnd, HDC dc, Edit& e) {
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH background = parentColours(hwnd, dc, CTLCOLOR_EDIT);
    FillRect(dc, &client, background);
    HFONT oldFont = selectFont(hwnd, dc);
    const std::string& text = e.model.text();
    std::vector<int> widths = prefixWidths(hwnd, text);
    int x = originOf(hwnd, e, widths);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    int y = std::max(0, (client.bottom - tm.tmHeight) / 2);
    RECT box = textBox(hwnd);
    // Clipping comes after the fill, so the background still covers the margins while scrolled
    // text stays out of them.
    IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, static_cast<int16_t>(x), static_cast<int16_t>(y), text.c_str(), static_cast<int16_t>(text.size()));
    bool showSelection = e.model.hasSelection() && (e.focused || (styleOf(hwnd) & ES_NOHIDESEL));
    if (showSelection) {
        size_t start = e.model.selStart(), end = e.model.selEnd();
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        RECT band = {static_cast<int16_t>(x + widths[start]), static_cast<int16_t>(y),
                     static_cast<int16_t>(x + widths[end]), static_cast<int16_t>(y + tm.tmHeight)};
        // Draws the selected characters a second time, starting at their own prefix width so that
        // they cover the first drawing in place.
        ExtTextOut(dc, band.left, band.top, ETO_OPAQUE, &band, text.c_str() + start, static_cast<UINT>(end - start), nullptr);
    } else if (e.focused) {
        // A caret after right-aligned text would fall just outside the box.
        int caretX = std::min(x + widths[e.model.caret()], box.right - 1);
        PatBlt(dc, static_cast<int16_t>(caretX), static_cast<int16_t>(y), 1, tm.tmHeight, DSTINVERT);
    }
    SelectObject(dc, oldFont);
}

// Painting waits for WM_PAINT, which comes after the parent has painted beneath.
void redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// After the text changed: the window text follows, the parent hears EN_CHANGE.
void changed(HWND hwnd, Edit& e) {
    // This goes straight to DefWindowProc: sent to the window itself, WM_SETTEXT would reach
    // EditProc, which calls changed again without end.
    DefWindowProc(hwnd, WM_SETTEXT, 0, PtrToFar(e.model.text().c_str()));
    redraw(hwnd);
    notifyParent(hwnd, EN_CHANGE);
}

void insert(HWND hwnd, Edit& e, std::string text) {
    DWORD style = styleOf(hwnd);
    if (style & ES_READONLY) {
        MessageBeep(0);
        return;
    }
    for (char& c : text) {
        if (style & ES_UPPERCASE) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (style & ES_LOWERCASE) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // What fits is inserted even when the rest is dropped, so EN_CHANGE goes out before
    // EN_MAXTEXT. With a limit of 5, pasting "defg" after "abc" leaves "abcde" and sends both.
    bool whole = e.model.replaceSelection(text);
    changed(hwnd, e);
    if (!whole) {
        MessageBeep(0);
        notifyParent(hwnd, EN_MAXTEXT);
    }
}

bool erase(HWND hwnd, Edit& e, bool forward) {
    if (styleOf(hwnd) & ES_READONLY) return false;
    if (!(forward ? e.model.eraseForward() : e.model.eraseBack())) return false;
    changed(hwnd, e);
    return true;
}

void copy(const Edit& e) {
    if (e.model.hasSelection()) setClipboardText(e.model.selectedText());
}

// Ctrl+C, Ctrl+X and Ctrl+V arrive as the control codes 3, 24 and 22. keyDown passes the same
// codes for Ctrl+Insert, Shift+Delete and Shift+Insert, so both sets of keys end here.
LRESULT character(HWND hwnd, Edit& e, WPARAM ch) {
    switch (ch) {
    case 0x08: erase(hwnd, e, false); return 0;
    case 0x03: copy(e); return 0;
    case 0x18:
        copy(e);
        // Without a selection erase would act as Backspace and remove the character before the
        // caret.
        if (e.model.hasSelection()) erase(hwnd, e, false);
        return 0;
    case 0x16: {
        // Pasting nothing leaves the selection in place; a line break ends a one-line paste.
        std::string text = clipboardText();
        text = text.substr(0, text.find_first_of("\r\n"));
        if (!text.empty()) insert(hwnd, e, text);
        return 0;
    }
    default:
        // Other control codes, such as Tab, Enter and Escape, insert nothing.
        if (ch >= 0x20) insert(hwnd, e, std::string(1, static_cast<char>(ch)));
        return 0;
    }
}

LRESULT keyDown(HWND hwnd, Edit& e, WPARAM key) {
    // GetKeyState sets the top bit while a key is down, which makes the result negative.
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool control = GetKeyState(VK_CONTROL) < 0;
    switch (key) {
    case VK_LEFT: e.model.move(control ? EditModel::Motion::WordLeft : EditModel::Motion::Left, shift); break;
    case VK_RIGHT: e.model.move(control ? EditModel::Motion::WordRight : EditModel::Motion::Right, shift); break;
    case VK_HOME: e.model.move(EditModel::Motion::Home, shift); break;
    case VK_END: e.model.move(EditModel::Motion::End, shift); break;
    case VK_DELETE:
        if (shift) return character(hwnd, e, 0x18);
        erase(hwnd, e, true);
        return 0;
    case VK_INSERT:
        if (control) return character(hwnd, e, 0x03);
        if (shift) return character(hwnd, e, 0x16);
        return 0;
    default: return 0;
    }
    // Only the caret motions get here; deleting and pasting repaint through changed.
    redraw(hwnd);
    return 0;
}

size_t positionAt(HWND hwnd, Edit& e, int x) {
    std::vector<int> widths = prefixWidths(hwnd, e.model.text());
    int origin = originOf(hwnd, e, widths);
    size_t best = 0;
    // Takes the nearest boundary between characters, the left one on a tie. With origin 2 and
    // widths 0, 8 and 16, a click at x 7 is 5 from the first and 3 from the second, so it gives
    // position 1.
    for (size_t i = 0; i < widths.size(); ++i)
        if (std::abs(origin + widths[i] - x) < std::abs(origin + widths[best] - x)) best = i;
    return best;
}

LRESULT mouseDown(HWND hwnd, Edit& e, LPARAM lParam, bool twice) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    size_t at = positionAt(hwnd, e, static_cast<int16_t>(LOWORD(lParam)));
    if (twice) {
        // A double-click starts no tracking, so small mouse moves before the release cannot
        // disturb the selected word.
        e.model.selectWordAt(at);
    } else {
        e.model.placeCaret(at, GetKeyState(VK_SHIFT) < 0);
        SetCapture(hwnd);
        e.tracking = true;
    }
    redraw(hwnd);
    return 0;
}

LRESULT setSelection(HWND hwnd, Edit& e, LPARAM lParam) {
    WORD start = LOWORD(lParam), end = HIWORD(lParam);
    // A start of 0xFFFF drops the selection and leaves the caret where it is. Otherwise the model
    // cuts positions to the text's length, so 0 and 0xFFFF select all of a text up to 65535 bytes
    // long.
    if (start == 0xFFFF) e.model.placeCaret(e.model.caret(), false);
    else e.model.setSelection(start, end);
    redraw(hwnd);
    return TRUE;
}

LRESULT focusChanged(HWND hwnd, Edit& e, bool focused) {
    e.focused = focused;
    redraw(hwnd);
    notifyParent(hwnd, focused ? EN_SETFOCUS : EN_KILLFOCUS);
    return 0;
}

LRESULT created(HWND hwnd, Edit& e, LPARAM lParam) {
    auto* create = static_cast<const CREATESTRUCT*>(FarToPtr(lParam));
    e.model.setText(create->lpszName ? create->lpszName : "");
    // Sets the window text without going through changed, so the parent gets no EN_CHANGE for the
    // initial text.
    DefWindowProc(hwnd, WM_SETTEXT, 0, PtrToFar(e.model.text().c_str()));
    return 0;
}

} // namespace

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The record is null from WM_NCDESTROY on, so the cases below test it before use.
    Edit* e = edits.track(hwnd, message);
    switch (message) {
    case WM_CREATE: return e ? created(hwnd, *e, lParam) : -1;
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_PAINT: return paintControl(hwnd, e, paint);
    case WM_SETTEXT:
        if (!e) return FALSE;
        e->model.setText(static_cast<const char*>(FarToPtr(lParam)) ? static_cast<const char*>(FarToPtr(lParam)) : "");
        e->scroll = 0;
        changed(hwnd, *e);
        return TRUE;
    case WM_SETFOCUS: return e ? focusChanged(hwnd, *e, true) : 0;
    case WM_KILLFOCUS: return e ? focusChanged(hwnd, *e, false) : 0;
    case WM_CHAR: return e ? character(hwnd, *e, wParam) : 0;
    case WM_KEYDOWN: return e ? keyDown(hwnd, *e, wParam) : 0;
    case WM_LBUTTONDOWN: return e ? mouseDown(hwnd, *e, lParam, false) : 0;
    case WM_LBUTTONDBLCLK: return e ? mouseDown(hwnd, *e, lParam, true) : 0;
    case WM_MOUSEMOVE:
        if (e && e->tracking) {
            // A captured mouse can be left of the window; the signed cast keeps such an x negative
            // instead of turning it into a large one.
            e->model.placeCaret(positionAt(hwnd, *e, static_cast<int16_t>(LOWORD(lParam))), true);
            redraw(hwnd);
        }
        return 0;
    case WM_LBUTTONUP:
        if (e && e->tracking) {
            e->tracking = false;
            ReleaseCapture();
        }
        return 0;
    case EM_GETSEL:
        // The lower position comes first whichever way the selection was made: dragging from 7
        // back to 3 reports 3 and 7.
        return e ? MAKELONG(static_cast<WORD>(e->model.selStart()), static_cast<WORD>(e->model.selEnd())) : 0;
    case EM_SETSEL: return e ? setSelection(hwnd, *e, lParam) : FALSE;
    case EM_LIMITTEXT:
        if (e) e->model.setLimit(wParam);
        return 0;
    case EM_REPLACESEL:
        if (e) insert(hwnd, *e, static_cast<const char*>(FarToPtr(lParam)) ? static_cast<const char*>(FarToPtr(lParam)) : "");
        return 0;
    case EM_GETRECT:
        if (auto* r = static_cast<RECT*>(FarToPtr(lParam))) *r = textBox(hwnd);
        return 0;
    }
    return DefControlProc(hwnd, message, wParam, lParam);
}

} // namespace w16::controls
