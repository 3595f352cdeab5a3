/*
 * Runs the floating toolbox, whose two arrows step the forecast day and whose third button opens a
 * dialog for the step sizes and the birthday. WM_CREATE builds the buttons, loads the arrow
 * pictures and places the window; WM_DESTROY frees the pictures. Arrow presses go through Command
 * to StepForecastDay, using the IncArrow and DecArrow that the dialog sets. Since toolbox, frame
 * and dialog are separate windows, the code also keeps their enabled states and caption highlights
 * in step by hand.
 */
#include "curves/toolbox.h"

#include <initializer_list>

#include "curves/forecast.h"
#include "gdi.h"
#include "resources/resource_ids.h"
#include "state/birthday_boxes.h"
#include "state/birthday_list.h"
#include "state/curve_data.h"
#include "state/dialog_box.h"
#include "state/globals.h"
#include "state/registry.h"
#include "state/repaint.h"
#include "user.h"

// Position within the MDI client area, before conversion to screen coordinates and before the
// limit at the screen's right edge.
int16_t ToolX = 0;
int16_t ToolY = 0;

namespace {

constexpr DWORD TOOLBOX_STYLE = WS_POPUP | WS_CLIPSIBLINGS | WS_CAPTION;
constexpr DWORD ARROW_STYLE = BS_OWNERDRAW | WS_CHILD | WS_VISIBLE | WS_BORDER;
constexpr DWORD TOOLS_STYLE = BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE;
constexpr WORD ID_CLEAR = 2004;
constexpr WORD ID_INCREASE = 30000;
constexpr WORD ID_DECREASE = 30001;

// Normal and pressed pictures of the two arrows.
HBITMAP hRArrow = 0, hLArrow = 0, hpRArrow = 0, hpLArrow = 0;

void MakeButtons(HWND hwnd) {
    // The borders overlap by a pixel: this arrow spans x from -1 up to 29 and the next one starts
    // at 28.
    CreateWindow("BUTTON", "", ARROW_STYLE, -1, -1, 30, 22, hwnd, ID_BACK, hInst, nullptr);
    CreateWindow("BUTTON", "", ARROW_STYLE, 28, -1, 30, 22, hwnd, ID_FORWARD, hInst, nullptr);
    CreateWindow("BUTTON", "", TOOLS_STYLE, -1, 20, 60, 20, hwnd, ID_TOOLS, hInst, nullptr);
}

// The top-right corner of the MDI client, kept on the screen.
void Place(HWND hwnd) {
    RECT client;
    GetClientRect(hWndClient, &client);
    ToolX = static_cast<int16_t>(client.right - TOOLBOX_WIDTH);
    ToolY = client.top;
    POINT corner{ToolX, ToolY};
    // A popup window is positioned in screen coordinates, so the client corner is converted before
    // it is compared with the screen width.
    ClientToScreen(hWndClient, &corner);
    int16_t rightmost = static_cast<int16_t>(GetSystemMetrics(SM_CXSCREEN) - TOOLBOX_WIDTH);
    if (corner.x > rightmost) corner.x = rightmost;
    // The caption's height is added because MoveWindow takes the size of the whole window, not of
    // its client area.
    MoveWindow(hwnd, corner.x, corner.y, TOOLBOX_WIDTH,
               static_cast<int16_t>(GetSystemMetrics(SM_CYCAPTION) + TOOLBOX_HEIGHT), TRUE);
}

LRESULT Create(HWND hwnd) {
    MakeButtons(hwnd);
    hRArrow = LoadBitmap(hInst, "RArrow");
    hLArrow = LoadBitmap(hInst, "LArrow");
    hpRArrow = LoadBitmap(hInst, "pRArrow");
    hpLArrow = LoadBitmap(hInst, "pLArrow");
    // The window is created with zero size and without WS_VISIBLE, so it is placed first and shown
    // afterwards.
    Place(hwnd);
    ShowWindow(hwnd, SW_SHOW);
    return 0;
}

LRESULT Destroy() {
    for (HBITMAP* bitmap : {&hRArrow, &hLArrow, &hpRArrow, &hpLArrow}) {
        // Handles whose bitmap failed to load are 0 and are skipped; clearing the rest keeps a
        // deleted handle from being used again.
        if (*bitmap) DeleteObject(*bitmap);
        *bitmap = 0;
    }
    return 0;
}

LRESULT DrawArrow(const DRAWITEMSTRUCT& item) {
    if (item.CtlID != ID_BACK && item.CtlID != ID_FORWARD) return 0;
    HBITMAP normal = item.CtlID == ID_BACK ? hLArrow : hRArrow;
    HBITMAP pressed = item.CtlID == ID_BACK ? hpLArrow : hpRArrow;
    // Without a picture the item still counts as handled, and nothing is drawn.
    if (!normal) return TRUE;
    BITMAP size{};
    GetObject(normal, sizeof size, &size);
    HDC memory = CreateCompatibleDC(item.hDC);
    HGDIOBJ old = SelectObject(memory, (item.itemState & ODS_SELECTED) ? pressed : normal);
    // Stretches the picture over the whole button, whatever the bitmap's own size. Both states use
    // the dimensions of the normal picture, so the pressed one must match it.
    StretchBlt(item.hDC, 0, 0, item.rcItem.right, item.rcItem.bottom, memory, 0, 0,
               size.bmWidth, size.bmHeight, SRCCOPY);
    // The bitmap must be out of the memory context before that is deleted, or a later DeleteObject
    // on it could fail.
    SelectObject(memory, old);
    DeleteDC(memory);
    return TRUE;
}

void OpenTools(HWND hwnd) {
    // The frame's caption is shown inactive while the dialog is up and active again afterwards.
    SendMessage(hWndFrame, WM_NCACTIVATE, 0, 0);
    OPENDIALOGBOX(TOOLSDLG, "Tools", hwnd);
    if (hWndTool) EnableWindow(hWndTool, TRUE);
    SendMessage(hWndFrame, WM_NCACTIVATE, 1, 0);
}

LRESULT Command(HWND hwnd, WPARAM id) {
    if (id == ID_TOOLS) OpenTools(hwnd);
    // DecArrow is kept as a positive count and negated here: 7 moves the forecast day back a week.
    if (id == ID_BACK) StepForecastDay(static_cast<int16_t>(-DecArrow));
    if (id == ID_FORWARD) StepForecastDay(IncArrow);
    return 0;
}

BOOL InitTools(HWND dialog) {
    SetDlgItemInt(dialog, ID_INCREASE, static_cast<UINT>(IncArrow), TRUE);
    SetDlgItemInt(dialog, ID_DECREASE, static_cast<UINT>(DecArrow), TRUE);
    STOREBIRTHBOX(BirthDay);
    SETBIRTHBOX(dialog, IDC_BIRTHLIST);
    // The dialog's owner is the toolbox, so the frame is held off by hand.
    EnableWindow(hWndFrame, FALSE);
    return TRUE;
}

BOOL AcceptTools(HWND dialog) {
    // No success flag is requested, so text that is not a number reads as 0.
    IncArrow = static_cast<int16_t>(GetDlgItemInt(dialog, ID_INCREASE, nullptr, FALSE));
    DecArrow = static_cast<int16_t>(GetDlgItemInt(dialog, ID_DECREASE, nullptr, FALSE));
    GETBIRTHDAY(dialog);
    STOREBIRTHBOX(BirthDay);
    // The forecast day stays as it was; only the birthday may have changed, and the curves are
    // recomputed before the redraw.
    SETBIODAYS(BirthDay, PredictionDay);
    REDRAWBIOCURVE();
    // Undoes the disabling in InitTools, and does so before the dialog ends so that the frame can
    // take the activation again. OK is the one command here that closes the dialog.
    EnableWindow(hWndFrame, TRUE);
    EndDialog(dialog, 1);
    return TRUE;
}

} // namespace

int16_t CREATETOOLBOX() {
    // WM_CREATE is handled inside this call, before hWndTool is assigned, which is why the
    // creation code works with the handle it is passed.
    hWndTool = CreateWindow("max0", "", TOOLBOX_STYLE, 0, 0, 0, 0, hWndFrame, 0, hInst, nullptr);
    return hWndTool ? 1 : 0;
}

LRESULT CALLBACK TOOLBOXPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return Create(hwnd);
    case WM_ENABLE:
    case WM_ACTIVATEAPP:
        // The frame's caption follows the toolbox's state only while the toolbox is enabled; when
        // it is held off for a box, the caption is left alone.
        if (IsWindowEnabled(hwnd)) SendMessage(GetWindow(hwnd, GW_OWNER), WM_NCACTIVATE, wParam ? 1 : 0, 0);
        return 0;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        return Destroy();
    case WM_DRAWITEM:
        // lParam holds a far pointer packed into 32 bits and has to be converted before use.
        return DrawArrow(*FarToPtr<const DRAWITEMSTRUCT>(static_cast<DWORD>(lParam)));
    case WM_NCACTIVATE:
        // Activation passing to the frame leaves both captions active.
        if (LOWORD(lParam) == GetWindow(hwnd, GW_OWNER)) return TRUE;
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_COMMAND:
        return Command(hwnd, wParam);
    }
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}

BOOL CALLBACK TOOLSDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        return InitTools(dialog);
    case WM_COMMAND:
        if (wParam == IDOK) return AcceptTools(dialog);
        if (wParam == ID_CLEAR) CLEARBIRTHDAY(dialog);
        return FALSE;
    }
    return FALSE;
}
