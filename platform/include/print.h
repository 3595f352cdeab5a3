// Printing: the device-mode record and the printer driver interface.
//
// Implements:
//   DEVMODE with the DM_* field bits, paper sizes, orientations and driver modes
//   the driver entry points ExtDeviceMode (ordinal 90) and DeviceMode (ordinal 13) as
//   exported by the built-in drivers "PDF.DRV" and "CUPS.DRV" (found through LoadLibrary
//   and GetProcAddress)
//
// Leaves out: DeviceCapabilities, AdvancedSetUpDialog, paper sources, duplex, colour and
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
