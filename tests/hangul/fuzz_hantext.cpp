// libFuzzer target: arbitrary bytes as text (the first four give the box) drawn with every
// text walk of WinDrawText on a small surface, with the built glyph file registered.
#include "hangul/windrawtext.h"

#include "platform/gdi/dc_hooks.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered =
        ReadFonts::registerFonts(HANBIO_FNT, RegHangulSet0 | RegHangulSet1 | RegHangulSet2 | RegEnglish) == 4;
    if (!registered || size < 4)
        return 0;
    static w16::Surface surface(64, 48);
    static const HDC dc = w16::CreateSurfaceDC(surface, {0, 0}, w16::Region(surface.rect()), nullptr);
    const RECT box{0, 0, static_cast<int16_t>(data[0] | data[1] << 8), static_cast<int16_t>(data[2] | data[3] << 8)};
    const std::string text(reinterpret_cast<const char*>(data) + 4, size - 4);
    WinDrawText r;
    r.setDC(dc);
    r.hanSet(static_cast<WORD>(data[0] % 4));
    r.putXY(5, 5);
    r.boxputs(dc, text.c_str(), box);
    r.putXY(static_cast<int16_t>(-data[1]), 20);
    r.puts(dc, text.c_str());
    r.getHanTextExtent(dc, text.c_str(), static_cast<int16_t>(data[2]));
    r.writeln(dc, "%s", text.c_str());
    r.releaseDC();
    return 0;
}
