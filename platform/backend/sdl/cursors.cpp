#include "platform/backend/sdl/cursors.h"

#include <array>
#include <cstdint>
#include <vector>

namespace w16::sdl {

namespace {

// Windows' up arrow, hot spot at its tip: '#' black, '.' white, ' ' transparent.
// clang-format off
constexpr std::array<const char*, 16> kUpArrow = {
    "       #        ",
    "      #.#       ",
    "     #...#      ",
    "    #.....#     ",
    "   #.......#    ",
    "  #.........#   ",
    " ######.######  ",
    "      #.#       ",
    "      #.#       ",
    "      #.#       ",
    "      #.#       ",
    "      #.#       ",
    "      #.#       ",
    "      #.#       ",
    "      ###       ",
    "                ",
};
// clang-format on

// Each picture pixel becomes a `scale` × `scale` square, like everything else on screen.
SDL_Cursor* DrawnCursor(const std::array<const char*, 16>& picture, int hotX, int hotY, int scale) {
    // SDL takes one bit per pixel, leftmost in the high bit: data 1 is black, mask 1 is opaque.
    const int size = 16 * scale, rowBytes = size / 8;
    std::vector<Uint8> data(static_cast<size_t>(rowBytes * size)), mask(data.size());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const char pixel = picture[static_cast<size_t>(y / scale)][x / scale];
            const auto bit = static_cast<Uint8>(0x80 >> (x % 8));
            const size_t at = static_cast<size_t>(y * rowBytes + x / 8);
            if (pixel == '#') data[at] |= bit;
            if (pixel != ' ') mask[at] |= bit;
        }
    return SDL_CreateCursor(data.data(), mask.data(), size, size, hotX * scale, hotY * scale);
}

} // namespace

SDL_Cursor* MakeCursor(CursorShape shape, int scale) {
    switch (shape) {
    case CursorShape::Arrow: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    case CursorShape::Wait: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    case CursorShape::IBeam: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM);
    case CursorShape::Cross: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
    case CursorShape::UpArrow: return DrawnCursor(kUpArrow, 7, 0, scale);
    case CursorShape::SizeAll: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZEALL);
    case CursorShape::SizeNWSE: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENWSE);
    case CursorShape::SizeNESW: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENESW);
    case CursorShape::SizeWE: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZEWE);
    case CursorShape::SizeNS: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENS);
    case CursorShape::No: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_NO);
    }
    return nullptr;
}

} // namespace w16::sdl
