/*
 * Carries out the frame's menu and accelerator commands. The frame procedure hands each WM_COMMAND
 * to the dispatcher, which opens a dialog, creates a curve window, messages the MDI client or
 * flips the toolbox; an id it does not know goes on to DefFrameProc. Commands that change a date
 * refresh the existing windows only after their dialog reports success. ToolShown and hWndTool
 * together describe the toolbox and have to change together.
 */
#include "shell/commands.h"

#include "curves/toolbox.h"
#include "dialogs/about_box.h"
#include "dialogs/colour_dialog.h"
#include "dialogs/date_dialogs.h"
#include "dialogs/help_dialog.h"
#include "dialogs/information.h"
#include "dialogs/partner_dialog.h"
#include "dialogs/setting_dialog.h"
#include "print/print_job.h"
#include "print/printer_setup.h"
#include "resources/resource_ids.h"
#include "state/curve_data.h"
#include "state/curve_windows.h"
#include "state/dialog_box.h"
#include "state/globals.h"
#include "state/registry.h"
#include "state/repaint.h"

int16_t ToolShown = 0;

namespace {

// Both values are zero-based positions, not command ids, so inserting a menu or an item ahead of
// them means changing them.
constexpr int16_t CONTROL_MENU = 2;
constexpr UINT TOOL_ITEM = 3;

void NewForecastDay(HWND frame) {
    // A zero result leaves before anything is recalculated or redrawn.
    if (!OPENDIALOGBOX(NEWDLG, "NewPrediction", frame)) return;
    SETPARTNERCURVE();
    REDRAWBIOCURVE();
    REPAINTALLMDIWINDOW();
    MAKEBIOWINDOW("BioCurve", KIND_ALL);
}

void NewBirthday(HWND frame) {
    if (!OPENDIALOGBOX(BIRTHDAYDLG, "BirthdayDlg", frame)) return;
    SETPARTNERCURVE();
    MAKEBIOWINDOW("BioCurve", KIND_ALL);
    REPAINTALLMDIWINDOW();
}

void OpenHelp(HWND frame) {
    // The help dialog opens only while the Hangul font flag is set; otherwise the user gets the
    // NOTOPENWINDOW response.
    if (UseHangulFlag)
        OPENDIALOGBOX(HELPBIODLG, "HelpBio", frame);
    else
        NOTOPENWINDOW(frame);
}

void ToggleToolbox(HWND frame) {
    HMENU control = GetSubMenu(GetMenu(frame), CONTROL_MENU);
    if (ToolShown == 1) {
        // The item keeps the id IDM_TOOL under its new text, so the next choice arrives here
        // again.
        ModifyMenu(control, TOOL_ITEM, MF_BYPOSITION | MF_STRING, IDM_TOOL, "Show &tool");
        if (hWndTool) DestroyWindow(hWndTool);
        // The handle must be cleared after the destroy, because the frame procedure takes a
        // nonzero hWndTool for a live window and sends it messages.
        hWndTool = 0;
    } else {
        ModifyMenu(control, TOOL_ITEM, MF_BYPOSITION | MF_STRING, IDM_TOOL, "Hide &tool");
        CREATETOOLBOX();
        // The frame's caption stays active beside the new toolbox.
        SendMessage(frame, WM_NCACTIVATE, 1, 0);
    }
    // Flips 1 to 0 and 0 to 1, for whichever branch ran.
    ToolShown = static_cast<int16_t>(1 - ToolShown);
}

} // namespace

LRESULT DOCOMMAND(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (wParam) {
    case IDM_NEW:
        NewForecastDay(frame);
        return 0;
    case IDM_BIRTHDAY:
        NewBirthday(frame);
        return 0;
    case IDM_INFORMATION:
        OPENDIALOGBOX(INFORMDLG, "Inform", frame);
        return 0;
    case IDM_CONTENTS:
        OpenHelp(frame);
        return 0;
    case IDM_ABOUT:
        OPENDIALOGBOX(ABOUTBIORHYTHM, "AboutBioDlg", frame);
        return 0;
    case IDM_PRINT:
        PrintCommand(frame);
        return 0;
    case IDM_PRINTERSETUP:
        OPENDIALOGBOX(PRINTSETUPDLG, "SetupPrinter", frame);
        return 0;
    case IDM_EXIT:
        // The frame runs its whole close inside this call, so the window is already destroyed when
        // it returns.
        SendMessage(frame, WM_CLOSE, 0, 0);
        return 0;
    case IDM_PARTNER:
        // PartFlag is only ever raised here; a cancelled dialog leaves it as it was.
        if (OPENDIALOGBOX(PARTNERDLG, "Partner", frame)) PartFlag = 1;
        return 0;
    case IDM_COLOR:
        OPENDIALOGBOX(COLORCTRLDLG, "ColorCtrl", frame);
        return 0;
    case IDM_SETTING:
        OPENDIALOGBOX(SETTINGDLG, "Setting", frame);
        // Runs whatever the dialog returned, unlike the date commands.
        REPAINTALLMDIWINDOW();
        return 0;
    case IDM_CASCADE:
        SendMessage(hWndClient, WM_MDICASCADE, 0, 0);
        return 0;
    case IDM_TILE:
        SendMessage(hWndClient, WM_MDITILE, 0, 0);
        return 0;
    case IDM_ARRANGE:
        SendMessage(hWndClient, WM_MDIICONARRANGE, 0, 0);
        return 0;
    case IDM_CLOSEALL:
        CLOSEALLMDICHILD();
        return 0;
    case IDM_TOOL:
        ToggleToolbox(frame);
        return 0;
    case IDM_VIEWBODY:
        return MAKEBIOWINDOW("body", KIND_BODY);
    case IDM_VIEWFEELING:
        return MAKEBIOWINDOW("feeling", KIND_FEELING);
    case IDM_VIEWINTELLECT:
        return MAKEBIOWINDOW("intellect", KIND_INTELLECT);
    case IDM_VIEWALL:
        return MAKEBIOWINDOW("BioCurve", KIND_ALL);
    }
    // System and MDI commands.
    return DefFrameProc(frame, hWndClient, message, wParam, lParam);
}

void CLOSEALLMDICHILD() {
    // Hidden first, so the windows do not vanish one by one on screen.
    ShowWindow(hWndClient, SW_HIDE);
    for (;;) {
        // The search restarts at the first child each time, since the destroy below invalidates
        // any position in the sibling chain. The loop ends when no child without an owner is left.
        HWND child = GetWindow(hWndClient, GW_CHILD);
        // Icon titles of minimized windows have an owner; their windows take them along.
        while (child && GetWindow(child, GW_OWNER))
            child = GetWindow(child, GW_HWNDNEXT);
        if (!child) break;
        SendMessage(hWndClient, WM_MDIDESTROY, child, 0);
    }
    // Emptied slots are skipped by the loops that test slot.hwnd, so no message goes to a
    // destroyed window.
    for (WindowInfo& slot : Ginfo)
        slot = {};
    ShowWindow(hWndClient, SW_SHOW);
}

void ResetCommands() { ToolShown = 0; }
