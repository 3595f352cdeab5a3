// The presentation backend: what the window manager needs of a screen.
//
// Implements nothing itself; `sdl/` (real host windows) and `headless/` (a virtual screen
// for tests and screenshots) implement it. The window manager composes nothing on screen:
// every top-level window has a backing surface, non-client area included, into which it and
// its children are painted, and the backend shows that surface at the window's place.
//
// All coordinates are logical screen pixels (the window manager's units). A backend that
// scales for a HiDPI screen does so inside, for pixels and for input alike.
//
// Left out: several screens, colour depths other than 32-bit, drag and drop.
#pragma once

#include "wintypes.h"

#include <cstdint>
#include <string>

namespace w16 {

class Region;
class Surface;

// A backend's name for the host window of one top-level window; 0 names none.
using HostWindow = uint32_t;

enum class MouseButton : uint8_t { Left, Right, Middle };

// Modifier keys held during a key or mouse event.
enum : WORD { ModShift = 0x01, ModControl = 0x02, ModAlt = 0x04 };

enum class CursorShape : uint8_t {
    Arrow,
    Wait,   // the hourglass
    IBeam,
    Cross,
    UpArrow,
    SizeAll,
    SizeNWSE,
    SizeNESW,
    SizeWE,
    SizeNS,
    No,
};

struct BackendEvent {
    enum class Kind : uint8_t {
        MouseMove,
        ButtonDown,
        ButtonUp,
        Wheel,
        KeyDown,     // also sent for auto-repeat, with `repeat` set
        KeyUp,
        Text,        // characters typed, after the KeyDown that produced them
        Close,       // the host asks to close `window`
        Activated,   // the host gave `window` the input focus (heeded when the program was
                     // not active: among its own windows, activation follows clicks and calls)
        FocusLost,   // no window of this program has the host's focus any more
        Moved,       // the host moved or resized `window`; its new place is in `rect`
        EndSession,  // the host ends the program's session (a signal, a logout): no window
    };

    Kind kind = Kind::MouseMove;
    HostWindow window = 0;  // the host window the event belongs to, 0 when unknown
    DWORD time = 0;         // milliseconds of the backend's clock
    POINT point{};          // mouse events: the cursor in screen coordinates
    MouseButton button = MouseButton::Left;
    int16_t wheelDelta = 0;  // multiples of 120, positive away from the user
    WORD virtualKey = 0;     // key events: a Windows virtual-key code (VK_...)
    bool repeat = false;
    WORD modifiers = 0;      // Mod... bits
    std::string text;        // Text: UTF-8
    RECT rect{};             // Moved: the window's new screen rectangle
};

class Backend {
  public:
    virtual ~Backend() = default;

    virtual SIZE screenSize() const = 0;

    // Host windows start hidden. An owned popup names its owner's host window: the host keeps
    // it above that window and out of the task bar. 0 for a window of its own.
    virtual HostWindow createWindow(const RECT& screenRect, HostWindow owner) = 0;
    virtual void destroyWindow(HostWindow window) = 0;
    virtual void placeWindow(HostWindow window, const RECT& screenRect) = 0;
    virtual void showWindow(HostWindow window, bool visible) = 0;
    // Puts the window above every other window of the program.
    virtual void raiseWindow(HostWindow window) = 0;
    virtual void setTitle(HostWindow window, const std::string& title) = 0;
    // `mask` is monochrome, of the icon's size, and white (1) where the icon is transparent.
    virtual void setIcon(HostWindow window, const Surface& icon, const Surface& mask) = 0;

    // Shows the parts of `surface` (the window's whole backing surface, the size of its
    // rectangle) that `dirty` names, in surface coordinates. The backend may read the surface
    // again to show the window anew; the window manager keeps it at one address, resized in
    // place, until it destroys the host window.
    virtual void present(HostWindow window, const Surface& surface, const Region& dirty) = 0;

    // Takes the next event without waiting; false when there is none.
    virtual bool pollEvent(BackendEvent& event) = 0;
    // Waits up to `timeoutMs` for an event; false when none came.
    virtual bool waitEvent(BackendEvent& event, DWORD timeoutMs) = 0;

    virtual POINT cursorPos() const = 0;
    // The move is reported back as a MouseMove event, as a move of the hand would be.
    virtual void setCursorPos(POINT screenPoint) = 0;
    // Keeps the cursor inside `screenRect` (right and bottom exclusive; an empty side keeps
    // the cursor on its left or top line); nullptr frees it.
    virtual void clipCursor(const RECT* screenRect) = 0;
    virtual void setCursorShape(CursorShape shape) = 0;
    // While captured, the mouse keeps reporting to the program outside its windows, at the
    // pointer's true place on the screen even while the window under it moves.
    virtual void captureMouse(bool captured) = 0;

    // The host's clipboard, as UTF-8 text; empty when it holds no text.
    virtual void setClipboardText(const std::string& utf8) = 0;
    virtual std::string clipboardText() = 0;

    // `type` is MessageBeep's argument (MB_OK, MB_ICONHAND ...; 0xFFFF the speaker beep).
    virtual void beep(UINT type) = 0;
    // Milliseconds since some fixed start, as GetTickCount returns them.
    virtual DWORD milliseconds() const = 0;
};

// The window manager drives one backend at a time; the backend must outlive its use.
// Passing nullptr detaches it (windows then have no host and nothing is presented).
void UseBackend(Backend* backend);
Backend* CurrentBackend();

} // namespace w16
