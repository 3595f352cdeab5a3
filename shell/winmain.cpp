#include "shell/program.h"

#include "curves/curve_data.h"
#include "curves/curve_window.h"
#include "curves/marker.h"
#include "dialogs/date_dialogs.h"
#include "dialogs/dialog_state.h"
#include "hangul/readfonts.h"
#include "platform/user/resources/resources.h"
#include "print/print_job.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "settings/printer_layout.h"
#include "settings/profile.h"
#include "shell/commands.h"
#include "shell/frame.h"
#include "shell/globals.h"
#include "shell/objects.h"
#include "shell/registry.h"

WinDrawText r;

namespace {

void LoadHangulFont() {
    UseHangulFlag = 0;
    if (!UseHangul) return;
    if (getHanDir(hInst, "hanbio.fnt", HanDir))
        UseHangulFlag = ReadFonts::registerFonts(HanDir, CVTHAN(HangulFont));
}

int16_t MessageLoop(HACCEL accelerators) {
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        if (TranslateMDISysAccel(hWndClient, &msg)) continue;
        if (TranslateAccelerator(hWndFrame, accelerators, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int16_t>(msg.wParam);
}

} // namespace

void STARTUP() {
    day.setBirthday(BirthDay);
    PredictionDay = day.getToday();
    day.calcTotalDays();
    iBody = day.getBody();
    iFeeling = day.getFeeling();
    iIntellect = day.getIntellect();
    SETBIOCURVEDATA();
}

int16_t PASCAL WINMAIN(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR, int16_t) {
    // The running copy has been asked to raise its frame already.
    if (hPrevInstance) return 0;
    w16::res::RegisterResources(hInstance, ProgramResources());
    READPROFILE();
    READPRINTERINFO();
    MONOSCREEN();
    MAKEOBJECT();
    hInst = hInstance;
    LoadHangulFont();
    if (!INITWINDOW(hInst)) return 0;
    if (!CREATEMAINWINDOW(hInst, State)) return 0;
    STARTUP();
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
    ResetShellState();
    ResetObjects();
    ResetRegistry();
    ResetCommands();
    ResetCurveState();
    ResetCurveWindows();
    ResetDialogState();
    ResetDateDialogs();
    ResetSettingsState();
    ResetPrintState();
    ResetHangul();
}
