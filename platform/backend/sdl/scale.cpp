/*
 * Picks the whole-number UI scale from an environment override or, failing that, from the dpi in
 * the X server's resource string. Parsing and choosing are functions of their arguments alone; the
 * environment and the X connection are touched only when the host's scale is asked for. Whatever
 * is absent or unreadable along the way ends in scale 1.
 */
#include "platform/backend/sdl/scale.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <xcb/xcb.h>

namespace w16::sdl {

namespace {

constexpr int kMaxScale = 8;

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A whole number from 1 to kMaxScale with nothing else around it.
std::optional<int> ParseScale(const char* text) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    // "1.5" stops at the point and is refused. A number too large for long comes back as LONG_MAX
    // or LONG_MIN and fails the range test.
    if (end == text || *end != '\0' || value < 1 || value > kMaxScale) return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

std::optional<double> XftDpiFromResources(const std::string& resources) {
    std::istringstream lines(resources);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t colon = line.find(':');
        // The name must match in full, and the first line that does decides, even if its value is
        // unusable.
        if (colon == std::string::npos || Trim(line.substr(0, colon)) != "Xft.dpi") continue;
        const std::string value = Trim(line.substr(colon + 1));
        char* end = nullptr;
        double dpi = std::strtod(value.c_str(), &end);
        // An empty value also leaves end at the terminator, so it needs its own test; strtod
        // accepts "inf" and "nan", hence isfinite.
        if (value.empty() || *end != '\0' || !std::isfinite(dpi) || dpi <= 0) return std::nullopt;
        return dpi;
    }
    return std::nullopt;
}

int ChooseScale(const char* gdkScale, std::optional<double> dpi) {
    // An unusable override is ignored, and the dpi decides.
    if (gdkScale)
        if (std::optional<int> forced = ParseScale(gdkScale)) return *forced;
    if (!dpi) return 1;
    const double ratio = *dpi / 96.0;
    // Rounds halves down: 144 dpi is 1.5 and gives 1, 168 dpi is 1.75 and gives 2.
    const int nearest = static_cast<int>(std::ceil(ratio - 0.5));
    return nearest < 1 ? 1 : nearest > kMaxScale ? kMaxScale : nearest;
}

namespace {

// The X resources (RESOURCE_MANAGER on the first screen's root window), as xrdb set them.
// Read over a bare XCB connection: one request, where opening an Xlib display takes several
// round trips before the program's start can go on.
std::string XResources() {
    // XCB returns a connection object even on failure, so it is disconnected on both paths.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    std::string resources;
    if (!xcb_connection_has_error(connection)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection, 0, screen->root, XCB_ATOM_RESOURCE_MANAGER,
                             XCB_ATOM_STRING, 0, 1 << 24);
        if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
            // The value lies inside the reply and has no terminator, so it is copied by length
            // before the free.
            resources.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                             static_cast<size_t>(xcb_get_property_value_length(reply)));
            std::free(reply);
        }
    }
    xcb_disconnect(connection);
    return resources;
}

} // namespace

int HostScale() {
    const std::string resources = XResources();
    const std::optional<double> dpi =
        resources.empty() ? std::nullopt : XftDpiFromResources(resources);
    return ChooseScale(std::getenv("GDK_SCALE"), dpi);
}

} // namespace w16::sdl
