/*
 * Takes a print command from confirmation to finished page. PrintCommand opens the dialog, whose
 * start-up creates the printer context in hPtrDC; OK leads to PRINTBIOCURVE, and the context is
 * deleted afterwards whichever way the dialog ended. During the job bAbortPrinting links the
 * parts: the progress box clears it on a command, the abort procedure reports it to the print
 * system, and PRINTBIOCURVE checks it before ejecting the page.
 */
#include "print/print_job.h"

#include <cstdio>
#include <cstring>

#include "dialogs/percent_bar.h"
#include "print/chart_state.h"
#include "print/form_builder.h"
#include "print/printer_setup.h"
#include "state/proc_cast.h"
#include "state/dialog_box.h"
#include "state/globals.h"
#include "state/registry.h"
#include "win16.h"

HDC hPtrDC;
char achPrinter[32];
char achDriver[80];
char achPort[20];
int16_t PtCX, PtCY;
int16_t bAbortPrinting;
HWND PAbortDlg;
FARPROC PlpitAbort;
FARPROC PlpitAbortDlg;

namespace {

constexpr int ID_BIRTHDAY = 31000;
constexpr int ID_FORECAST_DAY = 31001;
constexpr int ID_PRINTER = 31002;
constexpr int ID_FORM = 5022;
constexpr int ID_PERCENT = 31000;
constexpr int ID_BAR = 31001;
constexpr int BAR_BRUSH = 9; // light blue
constexpr char DOCUMENT_NAME[] = "bio -- Quillon.";

template <size_t N> void CopyName(char (&to)[N], const char* from) {
    std::snprintf(to, N, "%s", from);
}

// Ends the part at the first comma and returns what follows it; the end when there is none.
char* CutAtComma(char* part) {
    char* comma = std::strchr(part, ',');
    if (!comma) return part + std::strlen(part);
    *comma = '\0';
    return comma + 1;
}

void ShowDate(HWND dialog, int id, YMD date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d. %02d. %02d", date.year, date.month, date.day);
    SetDlgItemText(dialog, id, text);
}

BOOL InitPrintBio(HWND dialog) {
    ShowDate(dialog, ID_BIRTHDAY, BirthDay);
    ShowDate(dialog, ID_FORECAST_DAY, PredictionDay);
    // Kept open after the dialog closes, because PrintCommand prints on it and then deletes it.
    hPtrDC = GETDEFPRINTERDC();
    if (hPtrDC == 0) {
        MessageBeep(MB_ICONHAND);
        MessageBox(dialog, "Can't use Printer - Not Equiped.", "Error", MB_ICONHAND | MB_OK);
        EndDialog(dialog, 0);
        return TRUE;
    }
    // The printable size in pixels has to be known before the box geometry is worked out from it.
    PtCX = GetDeviceCaps(hPtrDC, HORZRES);
    PtCY = GetDeviceCaps(hPtrDC, VERTRES);
    GETPRTVALUE();
    GETFONTNAME(dialog);
    char printer[sizeof achPrinter + sizeof achPort + 4];
    std::snprintf(printer, sizeof printer, "%s on %s", achPrinter, achPort);
    SetDlgItemText(dialog, ID_PRINTER, printer);
    return TRUE;
}

void Progress(int16_t percent) {
    if (PAbortDlg) SendMessage(PAbortDlg, WM_USER, static_cast<WPARAM>(percent), 0);
}

// The bar over the earlier ones, and the number beside it.
void ShowProgress(HWND dialog, int16_t percent) {
    FILLPERCENTBOX(dialog, ID_BAR, BAR_BRUSH, percent);
    char text[16];
    std::snprintf(text, sizeof text, "%d %c", percent, '%');
    SetDlgItemText(dialog, ID_PERCENT, text);
}

} // namespace

BOOL PRINTBIODLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return InitPrintBio(dialog);
    case WM_COMMAND:
        switch (wParam) {
        case IDOK:
            SETDANGERDAY();
            EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case ID_FORM: OPENDIALOGBOX(FORMBUILDERDLG, "FormBuilder", dialog); return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

HDC GETDEFPRINTERDC() {
    // Once all three names are filled, later calls take this branch and no longer look at WIN.INI.
    if (achDriver[0] && achPort[0] && achPrinter[0]) {
        // PRSETUPPARSELCB stores a file name such as "LASER.DRV", while CreateDC wants the
        // driver's name without the extension.
        if (char* extension = std::strchr(achDriver, '.')) *extension = '\0';
        return CreateDC(achDriver, achPrinter, achPort, nullptr);
    }
    char setting[80];
    GetProfileString("Windows", "device", "", setting, sizeof setting);
    char* device = setting;
    char* driver = CutAtComma(device);
    char* port = CutAtComma(driver);
    CopyName(achDriver, driver);
    CopyName(achPrinter, device);
    CopyName(achPort, port);
    return CreateDC(driver, device, port, nullptr);
}

void PRINTBIOCURVE(HWND owner, HDC printer) {
    // Set before the abort procedure is installed, since that procedure returns this flag and a 0
    // would cancel the job.
    bAbortPrinting = 1;
    Escape(printer, SETABORTPROC, 0, CastProc<LPCSTR>(PlpitAbort), nullptr);
    PAbortDlg = CreateDialog(hInst, "PrintAbort", owner, CastProc<DLGPROC>(PlpitAbortDlg));
    // Shown at once: the page is drawn before the program reads its messages again.
    if (PAbortDlg) UpdateWindow(PAbortDlg);
    // The progress box is modeless, so blocking the owner is what keeps the user from starting
    // other commands while messages are handled during printing.
    EnableWindow(owner, FALSE);
    // A job the print system refuses goes no further; the print system says why.
    if (Escape(printer, STARTDOC, sizeof DOCUMENT_NAME - 1, DOCUMENT_NAME, nullptr) > 0) {
        PRINTBIOMAIN(printer, PAbortDlg);
        // Cancel may have been pressed while the page was drawn; the page is sent out only if the
        // flag still stands.
        if (bAbortPrinting) {
            Progress(85);
            Escape(printer, NEWFRAME, 0, nullptr, nullptr);
            Progress(96);
        } else {
            Escape(printer, ABORTDOC, 0, nullptr, nullptr);
        }
        Progress(100);
        Escape(printer, ENDDOC, 0, nullptr, nullptr);
    }
    // Enabled before the box is destroyed, so that activation can return to the owner; a disabled
    // window cannot take it.
    EnableWindow(owner, TRUE);
    if (PAbortDlg) DestroyWindow(PAbortDlg);
    // Progress tests this handle, so it must not keep naming a destroyed window.
    PAbortDlg = 0;
}

BOOL PRINTABORTMSG(HDC, int16_t) {
    MSG msg;
    // The print system calls this during the job, and this loop is what lets a press on the
    // progress box arrive. IsDialogMessage comes first to give that box its keyboard handling.
    // Once PRINTABORTDLG clears the flag the loop stops and the 0 returned tells the print system
    // to cancel.
    while (bAbortPrinting && PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        if (!IsDialogMessage(PAbortDlg, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return bAbortPrinting;
}

BOOL PRINTABORTDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    // Set here because 0 is not sent as progress.
    case WM_INITDIALOG: SetDlgItemText(dialog, ID_PERCENT, "0 %"); return TRUE;
    case WM_COMMAND:
        // The box stays until the job is wound down.
        bAbortPrinting = 0;
        return TRUE;
    case WM_USER:
        // The dialog manager asks for the default button with the same number (DM_GETDEFID,
        // wParam 0); the job never reports 0, so that one is left to it.
        if (wParam == 0) return FALSE;
        ShowProgress(dialog, static_cast<int16_t>(wParam));
        return TRUE;
    }
    return FALSE;
}

void PrintCommand(HWND frame) {
    // Both instances must exist before PRINTBIOCURVE hands them to the system, and they are freed
    // only after the job and its progress box are gone.
    PlpitAbort = MakeProcInstance(CastProc<FARPROC>(PRINTABORTMSG), hInst);
    PlpitAbortDlg = MakeProcInstance(CastProc<FARPROC>(PRINTABORTDLG), hInst);
    if (OPENDIALOGBOX(PRINTBIODLG, "PrintBio", frame) == 1) PRINTBIOCURVE(frame, hPtrDC);
    // Also reached after Cancel, when the dialog has already created the context; it is 0 when no
    // printer could be opened.
    if (hPtrDC) {
        DeleteDC(hPtrDC);
        hPtrDC = 0;
    }
    if (PlpitAbort) FreeProcInstance(PlpitAbort);
    if (PlpitAbortDlg) FreeProcInstance(PlpitAbortDlg);
    PlpitAbort = PlpitAbortDlg = nullptr;
}

// Handles are set to 0 without being released, so this belongs outside a running PrintCommand.
void ResetPrintState() {
    ResetChartState();
    ResetPrinterSetup();
    hPtrDC = 0;
    achPrinter[0] = achDriver[0] = achPort[0] = '\0';
    PtCX = PtCY = 0;
    bAbortPrinting = 0;
    PAbortDlg = 0;
    PlpitAbort = PlpitAbortDlg = nullptr;
}
