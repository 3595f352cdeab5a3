/*
 * Fills the About box once, at WM_INITDIALOG, and afterwards only waits for OK. InitAbout writes
 * four labels from system queries: version, mode, free memory and free resources. The version
 * bytes it splits out also decide, in FreeResources, how the resource percentage is found.
 */
#include "dialogs/about_box.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/add_comma.h"
#include "kernel.h"

namespace {

constexpr int16_t ID_VERSION = 31000;
constexpr int16_t ID_MODE = 31001;
constexpr int16_t ID_MEMORY = 31003;
constexpr int16_t ID_RESOURCES = 31005;

// Free bytes of a module's heap per ten thousand of its size.
DWORD FreeHeapShare(LPCSTR module) {
    // The low word holds the free bytes, the high word the heap's size. With 16384 free of 65535
    // the share is 163840000 / 65535 = 2500. A size of 0 gives 0 instead of a division by zero.
    const DWORD spaces = GetHeapSpaces(GetModuleHandle(module));
    const DWORD size = HIWORD(spaces);
    return size ? LOWORD(spaces) * 10000u / size : 0;
}

// Versions before 3.10 have no GetFreeSystemResources: the fuller of the GDI and USER heaps.
UINT FreeResources(BYTE major, BYTE minor) {
    if (major > 3 || (major == 3 && minor >= 10))
        return GetFreeSystemResources(GFSR_SYSTEMRESOURCES);
    // From ten-thousandths to percent: shares of 2500 and 4000 give 25.
    return static_cast<UINT>(std::min(FreeHeapShare("GDI"), FreeHeapShare("USER")) / 100);
}

BOOL InitAbout(HWND dialog) {
    // The low word carries the major version in its low byte and the minor in its high byte, so
    // 0x0A03 reads as 3.10.
    const WORD version = LOWORD(GetVersion());
    const BYTE major = LOBYTE(version);
    const BYTE minor = HIBYTE(version);
    char text[40];
    std::snprintf(text, sizeof text, "Windows %d.%d", major, minor);
    SetDlgItemText(dialog, ID_VERSION, text);
    SetDlgItemText(dialog, ID_MODE, ModeText(GetWinFlags()));
    char kilobytes[16];
    std::snprintf(kilobytes, sizeof kilobytes, "%lu",
                  static_cast<unsigned long>(GetFreeSpace(0) / 1024));
    // addComma works inside kilobytes, so the buffer needs room beyond the digits: 4194303, the
    // largest 32-bit byte count in KB, becomes 4,194,303.
    std::snprintf(text, sizeof text, "%s KB Free", addComma(kilobytes, sizeof kilobytes));
    SetDlgItemText(dialog, ID_MEMORY, text);
    std::snprintf(text, sizeof text, "%u%% Free", FreeResources(major, minor));
    SetDlgItemText(dialog, ID_RESOURCES, text);
    return TRUE;
}

} // namespace

LPCSTR ModeText(DWORD flags) {
    if (flags & WF_ENHANCED) return "386 Enhanced Mode";
    if (flags & WF_LARGEFRAME) return "Real Mode(Large Frame EMS)";
    if (flags & WF_SMALLFRAME) return "Real Mode(Small Frame EMS)";
    if (flags & WF_STANDARD) return "Standard Mode";
    return "Real Mode";
}

BOOL CALLBACK ABOUTBIORHYTHM(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return InitAbout(dialog);
    case WM_COMMAND:
        if (wParam != IDOK) return FALSE;
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}
