// Fonts and text.
#include "gdi.h"
#include "kernel.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/objects.h"

#include <cstring>
#include <string>
#include <strings.h>

using w16::DeviceContext;
using w16::LookupDC;

namespace {

// Draws one run at a logical point, honouring the DC's text alignment.
bool Draw(DeviceContext& dc, int x, int y, UINT options, const RECT* rect, std::string_view text,
          const int16_t* dx) {
    // This local must stay in scope until the device has drawn, as run.font is only the raw
    // pointer taken from it.
    const auto font = dc.font();
    if (!font) return false;
    w16::TextRun run;
    run.font = font.get();
    run.text = text;
    // A caller's dx must hold one entry per character. Without it the font supplies the advances,
    // and the BYTE cast keeps characters above 127 from becoming negative.
    for (size_t i = 0; i < text.size(); ++i)
        run.advances.push_back(dx ? dx[i] : font->advance(static_cast<BYTE>(text[i])));
    const int width = run.width();
    w16::DcState& s = dc.state();
    const bool updateCp = s.textAlign & TA_UPDATECP;
    if (updateCp) {
        x = s.position.x;
        y = s.position.y;
    }
    // TA_CENTER (6) contains the TA_RIGHT bit (2), so the masked value is compared whole: 2 is
    // right, 6 is centre, anything else is left.
    const UINT horizontal = s.textAlign & TA_CENTER;
    const int left = horizontal == TA_RIGHT ? x - width : horizontal == TA_CENTER ? x - width / 2 : x;
    const TEXTMETRIC& tm = font->metrics();
    // TA_BASELINE (24) contains TA_BOTTOM (8) in the same way. The point is then moved up to the
    // top of the text: y = 100 on the baseline with an ascent of 12 gives 88.
    const UINT vertical = s.textAlign & TA_BASELINE;
    const int top = vertical == TA_BASELINE ? y - tm.tmAscent : vertical == TA_BOTTOM ? y - tm.tmHeight : y;
    const POINT at = dc.toDevice(left, top);
    run.x = at.x;
    run.y = at.y;
    // Declared at this level because run keeps its address until the text call below.
    RECT deviceRect{};
    if (rect) deviceRect = dc.toDevice(*rect);
    if (rect && (options & ETO_OPAQUE)) run.opaque = &deviceRect;
    if (rect && (options & ETO_CLIPPED)) run.clipRect = &deviceRect;
    dc.device().text(dc.paint(), run);
    // Here x is still the alignment point in logical units. From x = 100 with a width of 30,
    // left-aligned text moves the position to 130, right-aligned text to 70, and centred text
    // leaves it at 100.
    if (updateCp)
        s.position.x = static_cast<int16_t>(horizontal == TA_RIGHT    ? x - width
                                            : horizontal == TA_CENTER ? x
                                                                      : x + width);
    return true;
}

} // namespace

HFONT CreateFontIndirect(const LOGFONT* font) {
    if (!font) return 0;
    w16::FontObject object{*font};
    // The caller's name may fill the whole array, so a terminator is forced in the stored copy.
    object.log.lfFaceName[LF_FACESIZE - 1] = '\0';
    return w16::AddObject({object});
}

HFONT CreateFont(int16_t height, int16_t width, int16_t escapement, int16_t orientation, int16_t weight,
                 BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face) {
    LOGFONT lf{height, width, escapement, orientation, weight, italic, underline, strikeOut,
               charSet, outPrecision, clipPrecision, quality, pitchAndFamily, {}};
    // The name starts zeroed and at most 31 characters are copied, so a terminator remains; a null
    // face leaves the name empty.
    if (face) std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL TextOut(HDC dc, int16_t x, int16_t y, LPCSTR text, int16_t count) {
    DeviceContext* found = LookupDC(dc);
    if (!found || !text || count < 0) return FALSE;
    return Draw(*found, x, y, 0, nullptr, std::string_view(text, static_cast<size_t>(count)), nullptr) ? TRUE : FALSE;
}

BOOL ExtTextOut(HDC dc, int16_t x, int16_t y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                const int16_t* dx) {
    DeviceContext* found = LookupDC(dc);
    if (!found || (count > 0 && !text)) return FALSE;
    // Text can be null here only when count is 0. Such a call still reaches Draw, so a rectangle
    // can be passed on without characters.
    return Draw(*found, x, y, options, rect, std::string_view(text ? text : "", count), dx) ? TRUE : FALSE;
}

DWORD GetTextExtent(HDC dc, LPCSTR text, int16_t count) {
    DeviceContext* found = LookupDC(dc);
    if (!found || !text || count < 0) return 0;
    const auto font = found->font();
    if (!font) return 0;
    // The width goes in the low word and the height in the high word: 30 by 16 gives 0x0010001E.
    return static_cast<DWORD>(MAKELONG(font->width(text, static_cast<size_t>(count)), font->metrics().tmHeight));
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
    DeviceContext* found = LookupDC(dc);
    if (!found || !metrics) return FALSE;
    const auto font = found->font();
    if (!font) return FALSE;
    *metrics = font->metrics();
    return TRUE;
}

int16_t GetTextFace(HDC dc, int16_t size, LPSTR face) {
    DeviceContext* found = LookupDC(dc);
    if (!found || !face || size <= 0) return 0;
    const auto font = found->font();
    if (!font) return 0;
    lstrcpyn(face, font->faceName().c_str(), size);
    return lstrlen(face);
}

int16_t EnumFonts(HDC dc, LPCSTR face, FONTENUMPROC callback, LPSTR data) {
    DeviceContext* found = LookupDC(dc);
    if (!found || !callback) return 0;
    const int dpi = found->device().caps(LOGPIXELSY);
    int16_t last = 0;
    for (const std::string& name : w16::EnumerableFaces()) {
        // A null face lets all names through; otherwise the match ignores case.
        if (face && strcasecmp(face, name.c_str()) != 0) continue;
        const LOGFONT lf = w16::TypicalFont(name);
        const auto font = w16::FontFor(lf, dpi);
        if (!font) continue;
        // The callback's latest result becomes the return value, and 0 ends the enumeration early.
        // If no face gets this far, the result is also 0.
        last = callback(&lf, &font->metrics(), w16::EnumFontType(name), data);
        if (last == 0) break;
    }
    return last;
}
