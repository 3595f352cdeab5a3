// The print job: the confirmation dialog with the printer it will use, the printer's device
// context, the escapes of one page, the modeless progress box and the abort procedure.
//
// Implements: hPtrDC, achPrinter, achDriver, achPort, PtCX, PtCY, bAbortPrinting, PAbortDlg,
// PlpitAbort, PlpitAbortDlg, PRINTBIODLG, GETDEFPRINTERDC, PRINTBIOCURVE, PRINTABORTDLG,
// PRINTABORTMSG, PrintCommand (command 103), ResetPrintState.
// Leaves out: the page itself (chart_state.h) and choosing the printer (printer_setup.h).
#pragma once

#include <cstdint>

#include "user.h"

extern HDC hPtrDC;
extern char achPrinter[32];
extern char achDriver[80];
extern char achPort[20];
extern int16_t PtCX, PtCY;
extern int16_t bAbortPrinting; // nonzero: the job goes on
extern HWND PAbortDlg;
extern FARPROC PlpitAbort;
extern FARPROC PlpitAbortDlg;

BOOL PRINTBIODLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The printer's device context, the names filled from WIN.INI's [windows] device first when
// one of them is empty; 0 when none can be made.
HDC GETDEFPRINTERDC();
void PRINTBIOCURVE(HWND owner, HDC printer);
BOOL PRINTABORTDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PRINTABORTMSG(HDC printer, int16_t code);

// Menu command 103: confirm, print, and clean up.
void PrintCommand(HWND frame);

// Everything of printing as before start-up: no printer chosen, no page values.
void ResetPrintState();
