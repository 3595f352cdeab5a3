// The window manager's own records: classes, windows and the state they share.
// Internal to the layer; the program sees only handles.
#pragma once

#include "platform/backend/backend.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/handles.h"
#include "user.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace w16::user {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = 0;
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0;  // a brush, or a system colour index + 1
    std::string menuName;   // empty when the menu is named by number
    WORD menuId = 0;
    int16_t windowExtra = 0;
    std::vector<BYTE> extra;
    int liveWindows = 0;
};

struct ScrollBar {
    int16_t min = 0;
    int16_t max = 100;
    int16_t pos = 0;
};

struct Window {
    HWND handle = 0;
    WindowClass* cls = nullptr;
    WNDPROC proc = nullptr;
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    HINSTANCE instance = 0;
    WORD id = 0;     // a child's id; the menu of a top-level window
    HWND parent = 0; // the desktop for top-level windows, 0 for the desktop itself
    HWND owner = 0;
    std::vector<HWND> children;  // the top of the z-order first

    // Both in the parent's client coordinates (screen coordinates for top-level windows).
    RECT rect{};
    RECT client{};
    RECT normalRect{};  // the placement to restore while minimized or maximized

    std::vector<BYTE> extra;

    Region update;             // client coordinates
    bool eraseNeeded = false;  // WM_ERASEBKGND owed before the next WM_PAINT
    bool frameNeeded = false;  // WM_NCPAINT owed
    bool captionActive = false;
    bool destroying = false;
    bool restoreToMaximized = false;  // minimized from the maximized state
    bool hiddenWithOwner = false;     // an owned window put away while its owner is an icon

    ScrollBar vscroll;
    ScrollBar hscroll;

    // Top-level windows only: the host window and the backing surface, non-client area
    // included, into which the window and its children paint.
    HostWindow host = 0;
    bool hostShown = false;
    std::unique_ptr<Surface> surface;
    Region dirty;  // surface coordinates, painted but not yet presented

    bool isChild() const { return (style & WS_CHILD) != 0; }
    int16_t width() const { return static_cast<int16_t>(rect.right - rect.left); }
    int16_t height() const { return static_cast<int16_t>(rect.bottom - rect.top); }
};

enum class SessionEnd : uint8_t { Running, Ending, Delivered };

struct State {
    HandleTable<Window> windows{0x8000, 0x4000};
    std::vector<std::unique_ptr<WindowClass>> classes;
    HWND desktop = 0;
    HWND active = 0;
    HWND focus = 0;
    HWND capture = 0;
    bool appActive = false;
    int cascade = 0;  // the next default place of an overlapped window

    std::deque<MSG> posted;
    bool quitPosted = false;
    int16_t quitCode = 0;
    MSG last{};  // the message most recently retrieved
    int nesting = 0;  // window procedure calls and modal loops under way
    SessionEnd sessionEnd = SessionEnd::Running;

    Backend* backend = nullptr;
};

State& state();
// Tells the kernel how full the window table is, for GetFreeSystemResources.
void reportHeap();

Window* find(HWND hwnd);
Window& desktop();
// The top-level window a window belongs to (itself when top-level); null for the desktop.
Window* topLevelOf(Window& w);
bool isAncestor(const Window& ancestor, const Window& w);
// Visible, and every ancestor visible too and none of them minimized.
bool isShown(const Window& w);
bool isEnabledTree(const Window& w);

// The window under a screen point: the topmost shown top-level window there, then down
// its visible, enabled children; 0 over the desktop. A window `takes` refuses lets the
// point through to the windows beneath it.
HWND windowAt(POINT screenPoint, const std::function<bool(HWND)>& takes = {});
void unlinkFromParent(Window& w);
// Frees a window and its descendants, children first, each after its WM_NCDESTROY.
void destroyTree(Window& w);

// Offset of the window's client area from the screen origin.
POINT clientOrigin(const Window& w);
// The window's rectangle and client rectangle in screen coordinates.
RECT screenRect(const Window& w);
RECT screenClientRect(const Window& w);

} // namespace w16::user
