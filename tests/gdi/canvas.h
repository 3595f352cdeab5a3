// A small colour surface with a window DC on it, and its pixels as a picture:
// '.' white, '#' black, 'r' red, 'g' green, 'b' blue, 'x' light grey, '?' anything else.
#pragma once

#include "gdi.h"
#include "platform/gdi/dc_hooks.h"

#include <gtest/gtest.h>

#include <string>

class Canvas : public ::testing::Test {
  protected:
    void SetUp() override { w16::ResetGdi(); }
    void TearDown() override { w16::ResetGdi(); }

    HDC open(int width, int height) {
        surface_ = std::make_unique<w16::Surface>(width, height);
        surface_->fill(0xFFFFFF);
        dc_ = w16::CreateSurfaceDC(*surface_, {0, 0}, w16::Region(surface_->rect()), nullptr);
        return dc_;
    }

    w16::Surface& surface() { return *surface_; }

    static char Letter(uint32_t pixel) {
        switch (pixel) {
        case 0xFFFFFF: return '.';
        case 0x000000: return '#';
        case 0xFF0000: return 'r';
        case 0x00FF00: return 'g';
        case 0x0000FF: return 'b';
        case 0xC0C0C0: return 'x';
        default: return '?';
        }
    }

    static std::string Picture(const w16::Surface& s) {
        std::string out;
        for (int y = 0; y < s.height(); ++y) {
            for (int x = 0; x < s.width(); ++x)
                out += s.isMono() ? (s.get(x, y) ? '.' : '#') : Letter(s.get(x, y));
            out += '\n';
        }
        return out;
    }
    std::string picture() const { return Picture(*surface_); }

    std::unique_ptr<w16::Surface> surface_;
    HDC dc_ = 0;
};

// Rows of a picture written one per string, for readable expectations.
inline std::string Rows(std::initializer_list<const char*> rows) {
    std::string out;
    for (const char* r : rows) out += std::string(r) + '\n';
    return out;
}
