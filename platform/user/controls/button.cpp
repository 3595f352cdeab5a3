// The BUTTON class: push and default push buttons, check boxes, radio buttons, group
// boxes and owner-drawn buttons, in the Windows 3.1 look.
#include "platform/user/controls/controls.h"

#include "platform/user/ncdraw.h"
#include "user.h"
#include "platform/user/sysmetrics.h"

namespace w16::controls {
namespace {

// Keeps one record per button window and turns mouse, keyboard and BM_ messages into changes of
// that record. Painting is chosen by the low style bits: push face, check box or radio circle,
// group frame, or a WM_DRAWITEM sent to the parent. State changes mostly just invalidate the
// window, and WM_PAINT later draws from the record. A mouse press takes the capture, moves update
// the pushed look, and a release over the button ends in clickButton; the space bar gets there
// without capture. clickButton changes the check mark first and tells the parent afterwards.
struct Button {
    // Nonzero draws the mark. BS_AUTO3STATE steps through 0, 1 and 2.
    WORD check = BST_UNCHECKED;
    bool pushed = false;
    bool focused = false;
    // Set from a mouse press until its release. It keeps a press made with the space bar, which
    // sets only pushed, from being followed by mouse moves.
    bool tracking = false;
};

Records<Button> buttons;

constexpr int kBoxSize = 12;

// The low four bits hold one number, not separate flags, so kinds are compared with == and never
// tested bit by bit.
DWORD kindOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & 0x0F; }

bool isCheckKind(DWORD kind) {
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}
bool isRadioKind(DWORD kind) { return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON; }
bool isPushKind(DWORD kind) { return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON; }

// RECT fields are 16 bits wide, and brace initialisation refuses a silent narrowing from int, so
// the casts are gathered here.
RECT rect(int l, int t, int r, int b) {
    return {static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(r), static_cast<int16_t>(b)};
}

void drawText(HWND hwnd, HDC dc, RECT r, UINT format, bool focused) {
    char text[256];
    GetWindowText(hwnd, text, sizeof text);
    SetBkMode(dc, TRANSPARENT);
    // Runs after the caller has set its own text colour, so the grey of a disabled button replaces
    // the COLOR_BTNTEXT set by paintPush.
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawText(dc, text, -1, &r, format | DT_SINGLELINE | DT_VCENTER);
    if (!focused || !text[0]) return;
    RECT extent = r;
    // DT_CALCRECT only measures: extent shrinks to the text while r keeps the full area for the
    // centring below.
    DrawText(dc, text, -1, &extent, format | DT_SINGLELINE | DT_VCENTER | DT_CALCRECT);
    int width = extent.right - extent.left, height = extent.bottom - extent.top;
    // Repeats the centring DrawText has done. With r from 0 to 100 and text 40 wide, left is 30
    // and the focus frame runs from 29 to 71.
    int left = format & DT_CENTER ? (r.left + r.right - width) / 2 : r.left;
    int top = (r.top + r.bottom - height) / 2;
    drawFocus(dc, rect(left - 1, top, left + width + 1, top + height));
}

void paintPush(HWND hwnd, HDC dc, const RECT& client, const Button& b, bool isDefault) {
    RECT face = client;
    // The face is drawn inside the black fill, so the border is whatever the face leaves
    // uncovered. A default button of 60 by 20 gets a face from 2,2 to 58,18.
    int border = isDefault ? 2 : 1;
    // The black outline leaves its corner pixels out, which rounds the button.
    user::fillSysColour(dc, rect(face.left + 1, face.top, face.right - 1, face.bottom), COLOR_WINDOWFRAME);
    user::fillSysColour(dc, rect(face.left, face.top + 1, face.right, face.bottom - 1), COLOR_WINDOWFRAME);
    InflateRect(&face, static_cast<int16_t>(-border), static_cast<int16_t>(-border));
    user::drawButtonFace(dc, face, b.pushed);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    RECT text = face;
    // The label moves one pixel right and down together with the pressed face.
    if (b.pushed) OffsetRect(&text, 1, 1);
    drawText(hwnd, dc, text, DT_CENTER, b.focused);
}

void paintCheck(HWND hwnd, HDC dc, const RECT& client, const Button& b, bool radio) {
    // Centres the box on the text line: a client height of 20 gives top 4 and a box from 4 to 16.
    int top = (client.top + client.bottom - kBoxSize) / 2;
    RECT box = rect(client.left, top, client.left + kBoxSize, top + kBoxSize);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    // The shape is filled with the selected brush, so a grey inside shows that the button is held
    // down.
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(b.pushed ? GRAY_BRUSH : WHITE_BRUSH));
    if (radio) {
        Ellipse(dc, box.left, box.top, box.right, box.bottom);
        if (b.check) {
            SelectObject(dc, GetStockObject(BLACK_BRUSH));
            Ellipse(dc, static_cast<int16_t>(box.left + 3), static_cast<int16_t>(box.top + 3),
                    static_cast<int16_t>(box.right - 3), static_cast<int16_t>(box.bottom - 3));
        }
    } else {
        Rectangle(dc, box.left, box.top, box.right, box.bottom);
        if (b.check) {
            MoveTo(dc, box.left, box.top);
            LineTo(dc, box.right, box.bottom);
            // LineTo leaves out its end point, hence the shift by one. For a box from 0,4 to 12,16
            // this stroke runs from 0,15 towards 12,3 and its last pixel is 11,4, the top right
            // corner.
            MoveTo(dc, box.left, static_cast<int16_t>(box.bottom - 1));
            LineTo(dc, box.right, static_cast<int16_t>(box.top - 1));
        }
    }
    // Puts back the brush that was there on entry, even when the radio dot has selected a third
    // one in between.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    drawText(hwnd, dc, rect(client.left + kBoxSize + 4, client.top, client.right, client.bottom), DT_LEFT, b.focused);
}

// A control placed across the box's edge lies beneath the box, yet shows whole, as where
// siblings paint after the ones above them: it paints again over the line just drawn.
void repaintControlsOnEdge(HWND box, const RECT& frame) {
    RECT client, inside = frame;
    GetClientRect(box, &client);
    InflateRect(&inside, -1, -1);
    // GW_HWNDNEXT walks down the Z order, so only siblings beneath the box are visited.
    for (HWND s = GetWindow(box, GW_HWNDNEXT); s; s = GetWindow(s, GW_HWNDNEXT)) {
        if (!IsWindowVisible(s)) continue;
        RECT r;
        GetWindowRect(s, &r);
        POINT topLeft{r.left, r.top}, bottomRight{r.right, r.bottom};
        // GetWindowRect answers in screen coordinates, while the frame is in those of the box.
        ScreenToClient(box, &topLeft);
        ScreenToClient(box, &bottomRight);
        RECT control{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, part;
        if (!IntersectRect(&part, &control, &client)) continue;
        IntersectRect(&part, &control, &inside);
        // A control wholly inside the frame line equals its own intersection and is left alone.
        // With an inside of 1,9 to 99,59, a control from 10,20 to 50,40 is skipped, but one from
        // 90,20 to 120,40 is cut at 99 and so repainted.
        if (!EqualRect(&part, &control)) InvalidateRect(s, nullptr, FALSE);
    }
}

// Draws the line and the caption only. The interior is not filled, since the controls framed by
// the box show there.
void paintGroup(HWND hwnd, HDC dc, const RECT& client, HBRUSH background) {
    char text[256];
    GetWindowText(hwnd, text, sizeof text);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    // The top line runs through the middle of the caption: a text height of 16 puts it 8 pixels
    // down.
    RECT frame = rect(client.left, client.top + tm.tmHeight / 2, client.right, client.bottom);
    FrameRect(dc, &frame, user::sysColorBrush(COLOR_WINDOWFRAME));
    repaintControlsOnEdge(hwnd, frame);
    if (!text[0]) return;
    RECT label = rect(client.left + 8, client.top, client.right - 8, client.top + tm.tmHeight);
    DrawText(dc, text, -1, &label, DT_SINGLELINE | DT_CALCRECT);
    // Two pixels of background on either side of the measured caption break the frame line, so it
    // must be filled after FrameRect and before the text.
    RECT gap = rect(label.left - 2, label.top, label.right + 2, label.bottom);
    FillRect(dc, &gap, background);
    SetBkMode(dc, TRANSPARENT);
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawText(dc, text, -1, &label, DT_SINGLELINE);
}

void ownerDraw(HWND hwnd, HDC dc, const Button& b, UINT action) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    item.itemAction = action;
    item.itemState = (b.pushed ? ODS_SELECTED : 0) | (b.focused ? ODS_FOCUS : 0) | (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
    item.hwndItem = hwnd;
    item.hDC = dc;
    GetClientRect(hwnd, &item.rcItem);
    // SendMessage returns only when the parent has handled the message, so the structure can live
    // on this stack frame.
    SendMessage(GetParent(hwnd), WM_DRAWITEM, static_cast<WPARAM>(item.CtlID), PtrToFar(&item));
}

void paint(HWND hwnd, HDC dc, const Button& b) {
    DWORD kind = kindOf(hwnd);
    // The font must be in place before any branch draws, as the group box also measures its
    // caption with it.
    HFONT oldFont = selectFont(hwnd, dc);
    RECT client;
    GetClientRect(hwnd, &client);
    // The parent may set text and background colours in the DC while answering, so this comes
    // before the drawing.
    HBRUSH background = parentColours(hwnd, dc, CTLCOLOR_BTN);
    if (kind == BS_OWNERDRAW) {
        ownerDraw(hwnd, dc, b, ODA_DRAWENTIRE);
    } else if (kind == BS_GROUPBOX) {
        paintGroup(hwnd, dc, client, background);
    } else {
        FillRect(dc, &client, background);
        if (isPushKind(kind)) paintPush(hwnd, dc, client, b, kind == BS_DEFPUSHBUTTON);
        else paintCheck(hwnd, dc, client, b, isRadioKind(kind));
    }
    SelectObject(dc, oldFont);
}

// Painting waits for WM_PAINT, which comes after the parent has painted beneath.
void redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

void setPushed(HWND hwnd, Button& b, bool pushed) {
    // Holding the space bar repeats WM_KEYDOWN; an unchanged state causes no further repaint.
    if (b.pushed == pushed) return;
    b.pushed = pushed;
    redraw(hwnd);
}

// An auto radio button checks itself and clears the others of its group.
void checkInGroup(HWND hwnd) {
    HWND parent = GetParent(hwnd);
    HWND first = hwnd;
    // Goes back to the control that opens the group, or to the first sibling if none carries
    // WS_GROUP.
    while (!(GetWindowLong(first, GWL_STYLE) & WS_GROUP)) {
        HWND prev = GetWindow(first, GW_HWNDPREV);
        if (!prev) break;
        first = prev;
    }
    for (HWND w = first; w; w = GetWindow(w, GW_HWNDNEXT)) {
        // The first control normally has WS_GROUP itself, so only a later one ends the group. With
        // A and D opening groups, a click on C visits A, B and C and stops at D.
        if (w != first && (GetWindowLong(w, GWL_STYLE) & WS_GROUP)) break;
        // The comparison gives 1 for the clicked button and 0 for the others, and each button
        // updates its own record.
        if (isRadioKind(kindOf(w)) && GetParent(w) == parent) SendMessage(w, BM_SETCHECK, w == hwnd, 0);
    }
}

LRESULT dlgCode(HWND hwnd) {
    DWORD kind = kindOf(hwnd);
    if (kind == BS_GROUPBOX) return DLGC_STATIC;
    if (kind == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (kind == BS_PUSHBUTTON || kind == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    if (isRadioKind(kind)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
    return DLGC_BUTTON;
}

LRESULT setStyle(HWND hwnd, WPARAM style, LPARAM redrawNow) {
    DWORD old = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    // Swaps only the kind, so bits such as WS_GROUP and WS_VISIBLE survive.
    SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>((old & ~0x0FUL) | (style & 0x0F)));
    if (redrawNow) redraw(hwnd);
    return 0;
}

LRESULT mouseUp(HWND hwnd, Button& b) {
    // Read before it is cleared: after a drag off the button, pushed is already false and the
    // release is no click.
    bool wasPushed = b.pushed;
    b.tracking = false;
    if (GetCapture() == hwnd) ReleaseCapture();
    setPushed(hwnd, b, false);
    // Comes last because the parent's answer to BN_CLICKED may destroy the window; b is not used
    // after it.
    if (wasPushed) clickButton(hwnd);
    return 0;
}

LRESULT focusChanged(HWND hwnd, Button& b, bool focused) {
    b.focused = focused;
    // Dropping the press here means a later release of the space bar finds pushed false and does
    // not click.
    if (!focused) b.pushed = false;
    if (kindOf(hwnd) == BS_OWNERDRAW) {
        // An owner-drawn button reports the focus change at once with ODA_FOCUS instead of waiting
        // for WM_PAINT.
        HDC dc = GetDC(hwnd);
        ownerDraw(hwnd, dc, b, ODA_FOCUS);
        ReleaseDC(hwnd, dc);
    } else {
        redraw(hwnd);
    }
    return 0;
}

} // namespace

void clickButton(HWND hwnd) {
    DWORD kind = kindOf(hwnd);
    Button* b = buttons.find(hwnd);
    if (!b) return;
    // The automatic kinds change before BN_CLICKED is sent, so a parent that asks for the check
    // gets the new value. Plain check boxes and radio buttons only notify and leave the change to
    // the parent.
    if (kind == BS_AUTOCHECKBOX) SendMessage(hwnd, BM_SETCHECK, b->check ? BST_UNCHECKED : BST_CHECKED, 0);
    else if (kind == BS_AUTO3STATE) SendMessage(hwnd, BM_SETCHECK, (b->check + 1) % 3, 0);
    else if (kind == BS_AUTORADIOBUTTON) checkInGroup(hwnd);
    notifyParent(hwnd, BN_CLICKED);
}

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Button* b = buttons.track(hwnd, message);
    switch (message) {
    case WM_GETDLGCODE: return dlgCode(hwnd);
    case WM_PAINT: return paintControl(hwnd, b, paint);
    case WM_SETFOCUS: return b ? focusChanged(hwnd, *b, true) : 0;
    case WM_KILLFOCUS: return b ? focusChanged(hwnd, *b, false) : 0;
    case WM_NCHITTEST:
        // A group box frames controls: clicks inside it belong to them and to the dialog.
        if (kindOf(hwnd) == BS_GROUPBOX) return HTTRANSPARENT;
        return DefControlProc(hwnd, message, wParam, lParam);
    case WM_LBUTTONDOWN:
    // The second press of a double click counts as an ordinary press, so fast clicking loses none.
    case WM_LBUTTONDBLCLK:
        if (!b || kindOf(hwnd) == BS_GROUPBOX) return 0;
        SetFocus(hwnd);
        // With the capture, moves and the release arrive here even when the mouse has left the
        // button.
        SetCapture(hwnd);
        b->tracking = true;
        setPushed(hwnd, *b, true);
        return 0;
    case WM_MOUSEMOVE:
        if (b && b->tracking) {
            RECT client;
            GetClientRect(hwnd, &client);
            // Captured positions can be negative, so the words are read as signed: 0xFFFB is 5
            // pixels left of the button, not 65531 to the right.
            POINT p{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
            // A held button repaints at every move, and so asks its parent for colours
            // each time: a parent can follow a drag of the button by that.
            b->pushed = PtInRect(&client, p) != FALSE;
            redraw(hwnd);
        }
        return 0;
    case WM_LBUTTONUP: return b && b->tracking ? mouseUp(hwnd, *b) : 0;
    case WM_KEYDOWN:
        if (b && wParam == VK_SPACE && kindOf(hwnd) != BS_GROUPBOX) setPushed(hwnd, *b, true);
        return 0;
    case WM_KEYUP:
        if (b && wParam == VK_SPACE && b->pushed) {
            setPushed(hwnd, *b, false);
            clickButton(hwnd);
        }
        return 0;
    case BM_GETCHECK: return b ? b->check : 0;
    case BM_SETCHECK:
        // Push buttons, group boxes and owner-drawn buttons ignore the message, and an equal value
        // causes no repaint.
        if (b && (isCheckKind(kindOf(hwnd)) || isRadioKind(kindOf(hwnd))) && b->check != wParam) {
            b->check = static_cast<WORD>(wParam);
            redraw(hwnd);
        }
        return 0;
    case BM_GETSTATE: return b ? b->check | (b->pushed ? BST_PUSHED : 0) | (b->focused ? BST_FOCUS : 0) : 0;
    case BM_SETSTATE:
        // Changes only the look; no click follows and the parent is not told.
        if (b) setPushed(hwnd, *b, wParam != 0);
        return 0;
    case BM_SETSTYLE: return setStyle(hwnd, wParam, lParam);
    }
    return DefControlProc(hwnd, message, wParam, lParam);
}

} // namespace w16::controls
