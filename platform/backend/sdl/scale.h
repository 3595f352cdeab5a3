// The integer UI scale for HiDPI screens.
//
// Implements: the scale from GDK_SCALE (an override, as GTK honours it) or from the X resource
// Xft.dpi that desktops set for their scaling, since SDL2 on X11 reports no scale of its own.
// The scale is a whole number so that every logical pixel becomes a crisp square.
//
// Left out: fractional scales, a different scale per screen, following changes while running.
#pragma once

#include <optional>
#include <string>

namespace w16::sdl {

// The value of "Xft.dpi" in an X resource database string; nullopt when absent or unusable.
std::optional<double> XftDpiFromResources(const std::string& resources);

// The scale for an override (GDK_SCALE's text, nullptr when unset) and the screen's dpi.
// 96 dpi is 1; in between two scales the nearer one wins, a tie the smaller.
int ChooseScale(const char* gdkScale, std::optional<double> dpi);

// The host's scale, read from the environment and the X server named by DISPLAY.
int HostScale();

} // namespace w16::sdl
