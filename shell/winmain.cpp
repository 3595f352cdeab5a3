/*
 * Starts the program, runs its message loop and cleans up after it. Settings are read first, then
 * come drawing objects, window classes, the frame, the curve data and the first window. Each stage
 * uses what earlier ones set up, so the order matters.
 */
#include "shell/program.h"

#include "curves/marker.h"
#include "dialogs/date_dialogs.h"
#include "dialogs/day_advice.h"
#include "hangul/readfonts.h"
#include "print/print_job.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "settings/printer_layout.h"
#include "settings/profile.h"
#include "shell/commands.h"
#include "shell/frame.h"
#include "state/curve_data.h"
#include "state/curve_windows.h"
#include "state/globals.h"
#include "state/hangul_font.h"
#include "state/objects.h"
#include "state/registry.h"
#include "state/reset.h"

namespace {

int16_t MessageLoop(HACCEL accelerators) {
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        // MDI shortcuts and then the frame's accelerators get the message first; one they consume
        // must not be dispatched again.
        if (TranslateMDISysAccel(hWndClient, &msg)) continue;
        if (TranslateAccelerator(hWndFrame, accelerators, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // GetMessage returned 0 for WM_QUIT, whose wParam is the code given to PostQuitMessage.
    return static_cast<int16_t>(msg.wParam);
}

} // namespace

// The first forecast day is the system date at start, which `day` read when it was made.
void STARTUP() { SETBIODAYS(BirthDay, day.getToday()); }

int16_t PASCAL WINMAIN(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR, int16_t) {
    // The running copy has been asked to raise its frame already.
    if (hPrevInstance) return 0;
    w16::res::RegisterResources(hInstance, ProgramResources());
    READPROFILE();
    READPRINTERINFO();
    MONOSCREEN();
    MAKEOBJECT();
    // Must be set before the frame is created, because CreateClient uses hInst.
    hInst = hInstance;
    LoadHangulFont();
    if (!INITWINDOW(hInst)) return 0;
    if (!CREATEMAINWINDOW(hInst, State)) return 0;
    STARTUP();
    // With NewFlag set, the birthday dialog runs before the loop starts, and accepting it opens
    // the first curve window.
    if (NewFlag == 1)
        SendMessage(hWndFrame, WM_COMMAND, IDM_BIRTHDAY, 0);
    else
        MAKEBIOWINDOW("BioCurve", KIND_ALL);
    HACCEL accelerators = LoadAccelerators(hInst, "BIOKEYACCELERATOR");
    int16_t result = MessageLoop(accelerators);
    if (UseHangulFlag) ReadFonts::unregisterFonts();
    return result;
}

void ResetProgram() {
    ResetState();
    ResetCommands();
    ResetMarkerState();
    ResetDateDialogs();
    ResetDayAdvice();
    ResetSettingsState();
    ResetPrintState();
    ResetHangul();
}
