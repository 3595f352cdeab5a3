// Printing: the device-mode record and the printer driver interface.
//
// Implements:
//   DEVMODE with the DM_* field bits, paper sizes, orientations and driver modes
//   the driver entry points ExtDeviceMode (ordinal 90) and DeviceMode (ordinal 13) as
//   exported by the built-in drivers "PDF.DRV" and "CUPS.DRV" (found through LoadLibrary
//   and GetProcAddress)
//   Escape with SETABORTPROC, STARTDOC, NEWFRAME, ABORTDOC and ENDDOC
//
// Leaves out: DeviceCapabilities, AdvancedSetUpDialog, StartDoc/EndPage and the other
// Windows 3.1 printing functions, the other escapes, paper sources, duplex, colour and
// copies (the record carries the fields; the drivers ignore them).
#pragma once

#include "wintypes.h"

#define CCHDEVICENAME 32

#define DM_SPECVERSION 0x030A

// dmFields bits.
#define DM_ORIENTATION 0x00000001L
#define DM_PAPERSIZE 0x00000002L
#define DM_PAPERLENGTH 0x00000004L
#define DM_PAPERWIDTH 0x00000008L
#define DM_PRINTQUALITY 0x00000400L
#define DM_YRESOLUTION 0x00002000L

#define DMORIENT_PORTRAIT 1
#define DMORIENT_LANDSCAPE 2

#define DMPAPER_LETTER 1
#define DMPAPER_LEGAL 5
#define DMPAPER_A4 9

// ExtDeviceMode modes; they combine.
#define DM_UPDATE 1
#define DM_COPY 2
#define DM_PROMPT 4
#define DM_MODIFY 8
#define DM_IN_BUFFER DM_MODIFY
#define DM_IN_PROMPT DM_PROMPT
#define DM_OUT_BUFFER DM_COPY
#define DM_OUT_DEFAULT DM_UPDATE

struct DEVMODE {
    char dmDeviceName[CCHDEVICENAME];
    UINT dmSpecVersion;
    UINT dmDriverVersion;
    UINT dmSize;        // of this public part
    UINT dmDriverExtra; // bytes of driver data that follow it
    DWORD dmFields;
    int16_t dmOrientation;
    int16_t dmPaperSize;
    int16_t dmPaperLength; // tenths of a millimetre
    int16_t dmPaperWidth;
    int16_t dmScale;
    int16_t dmCopies;
    int16_t dmDefaultSource;
    int16_t dmPrintQuality; // dots per inch
    int16_t dmColor;
    int16_t dmDuplex;
    int16_t dmYResolution;
    int16_t dmTTOption;
};
typedef DEVMODE* LPDEVMODE;

typedef int16_t (*LPFNDEVMODE)(HWND owner, HMODULE driver, LPDEVMODE output, LPSTR device,
                               LPSTR port, LPDEVMODE input, LPSTR profile, WORD mode);
typedef void (*LPFNDEVICEMODE)(HWND owner, HMODULE driver, LPSTR device, LPSTR port);

// Escape codes of a print job and the results it reports.
#define NEWFRAME 1
#define ABORTDOC 2
#define SETABORTPROC 9
#define STARTDOC 10
#define ENDDOC 11

#define SP_ERROR (-1)
#define SP_APPABORT (-2)
#define SP_USERABORT (-3)
#define SP_OUTOFDISK (-4)
#define SP_OUTOFMEMORY (-5)

// Called while a page spools; returning FALSE cancels the job.
typedef BOOL (*ABORTPROC)(HDC dc, int16_t code);

// SETABORTPROC, STARTDOC, NEWFRAME, ABORTDOC and ENDDOC on a printer DC; 0 for another
// escape or another DC. For SETABORTPROC inData is the ABORTPROC, for STARTDOC the
// document name of count characters.
int16_t Escape(HDC dc, int16_t escape, int16_t count, LPCSTR inData, void* outData);
