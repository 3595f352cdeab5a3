// Choosing the printer of the next print among WIN.INI's [devices], once per port, and
// opening the driver's own settings dialog for it.
//
// Implements: hmemDM, cbDM, cbDMTemp, PRINTSETUPDLG, SETPRINTERBOX, PRSETUPPARSELCB,
// PRSETUPGETDEFPRINTER, PRSETUPCALLDRIVER, ResetPrinterSetup.
// Leaves out: the drivers and their dialog, which are the layer's.
#pragma once

#include <cstdint>

#include "user.h"

extern HGLOBAL hmemDM; // the chosen printer's device mode record, 0 for none
extern int16_t cbDM;
extern int16_t cbDMTemp;

BOOL PRINTSETUPDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Lists every installed printer once per port and selects the current one; returns 1.
int16_t SETPRINTERBOX(HWND dialog);
// The selected entry's device, port and driver file: 1 when found; 0 when nothing is
// selected or the device has no [devices] entry; -1 when the driver file does not exist.
// The outputs are written only on 1.
int16_t PRSETUPPARSELCB(HWND dialog, char (&device)[32], char (&port)[20], char (&driverFile)[80]);
// A copy of the device's current record made by its driver; with size 0 the driver's own
// size, kept in cbDMTemp. 0 on failure.
HGLOBAL PRSETUPGETDEFPRINTER(LPCSTR device, LPCSTR port, LPCSTR driverFile, int16_t size);
// The driver's settings dialog for the selected entry: 1 done; 0 failed, told; -1 no driver
// for the selection.
int16_t PRSETUPCALLDRIVER(HWND dialog);

void ResetPrinterSetup();
