#include "winmain.h"
#include "tools/demo/demo.h"
#include "user.h"

int16_t PASCAL WINMAIN(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR, int16_t nCmdShow) {
    // The running copy has been asked to come forward; one demo is enough.
    if (hPrevInstance) return 0;
    if (!CreateDemoWindows(hInstance, nCmdShow)) return 1;
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int16_t>(msg.wParam);
}
