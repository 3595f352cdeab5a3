/*
 * Registers the window classes, creates the frame with its MDI client, and runs the frame's
 * messages up to shutdown. Creating the frame triggers WM_CREATE, which creates the client, so
 * both handles can be checked as soon as CreateWindow returns. Closing goes through one path: the
 * closing state is recorded, the settings are written, and destroying the frame posts the quit
 * message that ends the message loop. The toolbox handle is shared with the command code and is
 * tested for zero before each use.
 */
#include "shell/frame.h"

#include <cstdio>

#include "curves/curve_window.h"
#include "curves/toolbox.h"
#include "gdi.h"
#include "settings/profile.h"
#include "shell/commands.h"
#include "state/globals.h"
#include "state/objects.h"
#include "state/registry.h"
#include "user.h"

namespace {

// MDI children get ids from 8000 upward, and DefFrameProc takes such ids in WM_COMMAND as child
// selections, so menu commands must stay below.
constexpr UINT FIRST_CHILD_ID = 8000;
constexpr DWORD CLIENT_STYLE =
    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL;
constexpr int16_t STATE_ICONIC = 0, STATE_NORMAL = 1, STATE_MAXIMIZED = 2;

struct ClassEntry {
    LPCSTR name;
    WNDPROC proc;
    UINT style;
    LPCSTR icon;
    HBRUSH background;
    LPCSTR menu;
};

LRESULT CreateClient(HWND hwnd) {
    CLIENTCREATESTRUCT client{0, FIRST_CHILD_ID};
    // The zero size is temporary: WM_SIZE falls through to DefFrameProc, which fits the client to
    // the frame. A failure is not reported here but shows as a zero hWndClient in
    // CREATEMAINWINDOW.
    hWndClient = CreateWindow("MDICLIENT", "", CLIENT_STYLE, 0, 0, 0, 0, hwnd, 0, hInst, &client);
    return 0;
}

// A command's dialog disabled the toolbox; it comes back when the command is done.
LRESULT Command(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DOCOMMAND(hwnd, message, wParam, lParam);
    // Tested after the command, because hiding the toolbox or exiting clears the handle.
    if (hWndTool) EnableWindow(hWndTool, TRUE);
    return 0;
}

void TellToolbox(WPARAM active) {
    if (hWndTool) SendMessage(hWndTool, WM_NCACTIVATE, active ? 1 : 0, 0);
}

void RecordPlacement(HWND frame) {
    // OrgXY stands in for an iconic or maximized frame, whose current rectangle is not its normal
    // placement.
    for (int i = 0; i < 4; ++i)
        sWin[i] = OrgXY[i];
    if (IsIconic(frame)) {
        State = STATE_ICONIC;
    } else if (IsZoomed(frame)) {
        State = STATE_MAXIMIZED;
    } else {
        State = STATE_NORMAL;
        RECT r;
        GetWindowRect(frame, &r);
        sWin[0] = r.left;
        sWin[1] = r.top;
        // Elements 2 and 3 hold width and height: left 100 and right 740 give 640.
        sWin[2] = static_cast<int16_t>(r.right - r.left);
        sWin[3] = static_cast<int16_t>(r.bottom - r.top);
    }
}

} // namespace

int16_t INITWINDOW(HINSTANCE instance) {
    // The brush handles are copied when the table is built, so the drawing objects must exist by
    // then; WINMAIN calls MAKEOBJECT earlier for this.
    const ClassEntry classes[] = {
        {"Biorhythm", BIORHYTHMWNDPROC, 0, "BioIcon", COLOR_APPWORKSPACE + 1, "BiorhythmMenu"},
        {"BioCurve", BIOCURVEWNDPROC, 0, "HideBio", BioFrame, nullptr},
        {"ChildBioScreen", BIOCURVESCREEN, CS_DBLCLKS, nullptr, ScreenBrush(), nullptr},
        {"ChildBioState", BIOCURVESTATE, 0, nullptr, BioState, nullptr},
        {"max0", TOOLBOXPROC, 0, nullptr, COLOR_WINDOW + 1, nullptr},
    };
    for (const ClassEntry& entry : classes) {
        WNDCLASS wc{};
        wc.style = entry.style;
        wc.lpfnWndProc = entry.proc;
        wc.hInstance = instance;
        wc.hIcon = entry.icon ? LoadIcon(instance, entry.icon) : 0;
        wc.hCursor = LoadCursor(0, IDC_ARROW);
        wc.hbrBackground = entry.background;
        wc.lpszMenuName = entry.menu;
        wc.lpszClassName = entry.name;
        // Classes registered before the failure stay registered; the caller is expected to end the
        // program.
        if (!RegisterClass(&wc)) return 0;
    }
    return 1;
}

int16_t CREATEMAINWINDOW(HINSTANCE instance, int16_t showCommand) {
    hWndFrame = CreateWindow("Biorhythm", "Biorhythm", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                             OrgXY[0], OrgXY[1], OrgXY[2], OrgXY[3], 0, 0, instance, nullptr);
    if (!hWndFrame || !hWndClient) return 0;
    ShowWindow(hWndFrame, showCommand);
    return 1;
}

LRESULT CALLBACK BIORHYTHMWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return CreateClient(hwnd);
    case WM_COMMAND:
        return Command(hwnd, message, wParam, lParam);
    case WM_CLOSE:
        // The toolbox is an owned popup: it goes down with the frame.
        hWndTool = 0;
        QUITBIORHYTHM(hwnd);
        return 0;
    case WM_QUERYENDSESSION:
        // hWndTool is still set on this path, so ENDQUERYBIO closes the toolbox itself. The
        // settings are written before the reply of 1 lets the session end.
        QUITBIORHYTHM(hwnd);
        return 1;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_ACTIVATEAPP:
        // While a modal dialog has the frame disabled, the toolbox caption is left alone.
        if (IsWindowEnabled(hwnd)) TellToolbox(wParam);
        return 0;
    case WM_ENABLE:
        TellToolbox(wParam);
        return 0;
    case WM_NCACTIVATE:
        // The frame stays active beside its own toolbox.
        if (hWndTool && LOWORD(lParam) == hWndTool) return TRUE;
        break; // to the default frame procedure
    }
    return DefFrameProc(hwnd, hWndClient, message, wParam, lParam);
}

int16_t ENDQUERYBIO(HWND frame) {
    if (hWndTool) SendMessage(hWndTool, WM_CLOSE, 0, 0);
    for (const WindowInfo& slot : Ginfo)
        if (slot.hwnd) ShowWindow(slot.hwnd, SW_HIDE);
    // The message box comes last in the condition, so it appears only for a changed birthday not
    // already marked for saving. Any answer but yes leaves ChangeBirthday at 0.
    if (ChangeBirthday == 0 && BirthDay != OldBirthday && EXITBIORHYTHM(frame) == IDYES)
        ChangeBirthday = 1;
    RecordPlacement(frame);
    // Lifts any limit on the mouse pointer, which would otherwise outlast the program's windows.
    ClipCursor(nullptr);
    TERMINATEOBJECT();
    return 1;
}

void QUITBIORHYTHM(HWND frame) {
    // Must come before WRITEPROFILE, since it settles the birthday answer and the frame's
    // placement.
    ENDQUERYBIO(frame);
    ShowWindow(frame, SW_HIDE);
    WRITEPROFILE();
    DestroyWindow(frame);
}

void ExitQuestionText(YMD birthday, char (&text)[EXIT_QUESTION_SIZE]) {
    // Even with three six-character numbers the text has 113 characters, within the 150 available.
    std::snprintf(text, sizeof text,
                  "Super User Birthday has changed.\nDo you want to save current changes ?\n\n>> "
                  "New Birthday is %04d. %02d. %02d",
                  birthday.year, birthday.month, birthday.day);
}

int16_t EXITBIORHYTHM(HWND owner) {
    char text[EXIT_QUESTION_SIZE];
    ExitQuestionText(BirthDay, text);
    return MessageBox(owner, text, "Exit Biorhythm", MB_YESNO | MB_ICONQUESTION);
}
