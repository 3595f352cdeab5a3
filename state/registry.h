// The registry of open curve windows: ten slots with the window, its kind and the x of its
// day marker; and the window handles of the frame that every module reaches for.
//
// Implements: WindowInfo, Ginfo, MARK_FORECAST, STOREMDIWINDOW, DELETEMDIWINDOW,
// GETMDIWINDOW, hInst, hWndFrame, hWndClient, hWndTool, ResetRegistry.
// Leaves out: opening a curve window (curve_windows.h) and closing one.
#pragma once

#include <cstdint>

#include "wintypes.h"

struct WindowInfo {
    HWND hwnd; // 0 = free slot
    WORD kind; // KIND_... bits
    int16_t markX;
};

constexpr int GINFO_SLOTS = 10;
extern WindowInfo Ginfo[GINFO_SLOTS];

// The marker's x on the forecast day: column 5, 13 * 5 - 1.
constexpr int16_t MARK_FORECAST = 64;

extern HINSTANCE hInst;
extern HWND hWndFrame;
extern HWND hWndClient;
extern HWND hWndTool; // 0 while the toolbox is hidden

// Takes the first free slot with the marker on the forecast day; 0 when all are taken.
int16_t STOREMDIWINDOW(HWND hwnd, WORD kind);
// Frees the window's slot, leaving its markX; 0 when the window is not registered.
int16_t DELETEMDIWINDOW(HWND hwnd);
// The window's slot index, or -1.
int16_t GETMDIWINDOW(HWND hwnd);
// The kind and marker of a window, or kind 0 and the forecast day's marker while it is not
// registered yet (a pane asking during its window's creation).
WORD KindOf(HWND hwnd);
int16_t MarkOf(HWND hwnd);

void ResetRegistry();
