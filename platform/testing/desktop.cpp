/*
 * Gives tests a headless screen they can question through window handles. Searches walk USER's
 * window tree, while the questions about a host go from the handle to USER's window record, then
 * to its host number and the backend's record. A handle without such a record yields an empty
 * title, null, 0 or false.
 */
#include "platform/testing/desktop.h"

#include "platform/user/dialogs/dialogs.h"
#include "platform/user/host.h"
#include "platform/user/util.h"
#include "platform/user/window.h"
#include "user.h"

namespace w16 {
namespace {

bool matchesWindow(HWND hwnd, const char* className, const char* title) {
    if (className) {
        char name[128];
        GetClassName(hwnd, name, sizeof name);
        if (!user::equalsNoCase(name, className)) return false;
    }
    if (title) {
        char text[256];
        GetWindowText(hwnd, text, sizeof text);
        if (std::string(text) != title) return false;
    }
    return true;
}

HWND findBelow(HWND parent, const char* className, const char* title) {
    // A window is tested before its children, and its children before its next sibling. The parent
    // itself is not tested, so findWindow never returns the desktop window.
    for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (matchesWindow(h, className, title)) return h;
        if (HWND inside = findBelow(h, className, title)) return inside;
    }
    return 0;
}

} // namespace

TestDesktop::TestDesktop(SIZE screen) : HeadlessBackend(screen, GetSysColor(COLOR_BACKGROUND)) {}

TestDesktop::~TestDesktop() {
    // Another backend may have been put in use since; that one must stay attached.
    if (CurrentBackend() == this) UseBackend(nullptr);
}

void TestDesktop::runUntilIdle() {
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // PeekMessage has already removed the quit message, so it is posted again for
            // whichever loop runs next to see it.
            PostQuitMessage(static_cast<int16_t>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

HWND TestDesktop::findWindow(const char* className, const char* title) const {
    return findBelow(GetDesktopWindow(), className, title);
}

Result<Done> TestDesktop::saveWindow(HWND hwnd, const std::string& path) {
    if (!IsWindow(hwnd)) return Error{"no such window"};
    RECT r;
    GetWindowRect(hwnd, &r);
    // The rectangle is in screen coordinates and is cut out of the whole screen's surface.
    return screen().savePng(path, r);
}

const res::DialogTemplate* TestDesktop::dialogTemplate(HWND dialog) const {
    return dialogs::templateOf(dialog);
}

void TestDesktop::showWindow(HostWindow window, bool visible) {
    // The base class goes first, so the handler finds the window already shown. Hiding a window
    // does not call the handler.
    HeadlessBackend::showWindow(window, visible);
    if (!visible || !shown_) return;
    if (const user::Window* w = user::windowOfHost(window)) shown_(w->handle);
}

HostWindow TestDesktop::hostOf(HWND topLevel) const {
    const user::Window* w = user::find(topLevel);
    return w ? w->host : 0;
}

std::string TestDesktop::title(HWND topLevel) const {
    const Host* h = hostRecord(topLevel);
    return h ? h->title : std::string();
}

const Surface* TestDesktop::icon(HWND topLevel) const {
    const Host* h = hostRecord(topLevel);
    // Points into the host's record, so the result must not be used once that record is gone or
    // its icon replaced.
    return h && h->icon ? &*h->icon : nullptr;
}

const Surface* TestDesktop::iconMask(HWND topLevel) const {
    const Host* h = hostRecord(topLevel);
    return h && h->iconMask ? &*h->iconMask : nullptr;
}

HostWindow TestDesktop::ownerHost(HWND topLevel) const {
    const Host* h = hostRecord(topLevel);
    return h ? h->owner : 0;
}

bool TestDesktop::hostVisible(HWND topLevel) const {
    const Host* h = hostRecord(topLevel);
    return h && h->visible;
}

} // namespace w16
