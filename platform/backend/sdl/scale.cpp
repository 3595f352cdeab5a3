#include "platform/backend/sdl/scale.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <X11/Xlib.h>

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
    if (end == text || *end != '\0' || value < 1 || value > kMaxScale) return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

std::optional<double> XftDpiFromResources(const std::string& resources) {
    std::istringstream lines(resources);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos || Trim(line.substr(0, colon)) != "Xft.dpi") continue;
        const std::string value = Trim(line.substr(colon + 1));
        char* end = nullptr;
        double dpi = std::strtod(value.c_str(), &end);
        if (value.empty() || *end != '\0' || !std::isfinite(dpi) || dpi <= 0) return std::nullopt;
        return dpi;
    }
    return std::nullopt;
}

int ChooseScale(const char* gdkScale, std::optional<double> dpi) {
    if (gdkScale)
        if (std::optional<int> forced = ParseScale(gdkScale)) return *forced;
    if (!dpi) return 1;
    const double ratio = *dpi / 96.0;
    const int nearest = static_cast<int>(std::ceil(ratio - 0.5));
    return nearest < 1 ? 1 : nearest > kMaxScale ? kMaxScale : nearest;
}

int HostScale() {
    std::optional<double> dpi;
    if (Display* display = XOpenDisplay(nullptr)) {
        if (const char* resources = XResourceManagerString(display))
            dpi = XftDpiFromResources(resources);
        XCloseDisplay(display);
    }
    return ChooseScale(std::getenv("GDK_SCALE"), dpi);
}

} // namespace w16::sdl
