// The layer's demo program: a frame window with child windows and an owned popup, drawn with
// the ordinary USER and GDI calls, to watch the window manager and a backend at work.
//
// Typing a character shows it in the frame's title; Escape closes the frame.
#pragma once

#include "wintypes.h"

// Registers the demo's classes and creates its windows; the frame window, or 0 on failure.
HWND CreateDemoWindows(HINSTANCE instance, int16_t showCommand);

// The frame's title; a typed character is shown after it as " - typed c".
inline constexpr char kDemoTitle[] = "Layer Demo";
