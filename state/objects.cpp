/*
 * Creates, replaces and deletes the pens and brushes that the curve windows share. MAKEOBJECT
 * reads the colour globals, part.color and Monochrome, so these must be set before it runs.
 * BioFrame and BioState merely borrow entries of SysBrush, which alone owns those brushes.
 */
#include "state/objects.h"

#include "gdi.h"
#include "state/globals.h"
#include "user.h"

HPEN Bpen = 0;
HPEN Fpen = 0;
HPEN Ipen = 0;
HPEN Ppen = 0;
HPEN syspen = 0;
HBRUSH SysBrush[PALETTE_SIZE] = {};
HBRUSH BioFrame = 0;
HBRUSH BioState = 0;
HBRUSH SysCaption = 0;

namespace {

constexpr COLORREF SYSPEN_COLOUR = 0xC0C0C0;
// A monochrome screen has no grey: the pen is the opposite of the background.
constexpr COLORREF SYSPEN_ON_WHITE = 0x000000;
constexpr COLORREF SYSPEN_ON_BLACK = 0xFFFFFF;

// A palette index from the settings that does not name an entry falls back to black.
HBRUSH PaletteBrush(int16_t index) {
    return SysBrush[index >= 0 && index < PALETTE_SIZE ? index : 0];
}

// Zeroing the handle makes a second call harmless, so TERMINATEOBJECT can run twice or before
// anything was made.
void Delete(HGDIOBJ& object) {
    if (object) DeleteObject(object);
    object = 0;
}

// Judges the display by the format of a small compatible bitmap, and by colour matching if no
// bitmap can be made.
bool FewColours(HDC display) {
    HBITMAP probe = CreateCompatibleBitmap(display, 8, 8);
    if (probe) {
        BITMAP header{};
        GetObject(probe, sizeof header, &header);
        DeleteObject(probe);
        // Colour depth may lie in planes or in bits per pixel, so either one reaching 4 is enough:
        // 4 planes of 1 bit or 1 plane of 8 bits both pass.
        return header.bmPlanes < 4 && header.bmBitsPixel < 4;
    }
    COLORREF black = GetNearestColor(display, COLORs[0]);
    COLORREF white = GetNearestColor(display, COLORs[15]);
    int greyish = 0;
    for (int i = 1; i <= 14; ++i) {
        COLORREF nearest = GetNearestColor(display, COLORs[i]);
        if (nearest == black || nearest == white) ++greyish;
    }
    // On a pure black and white display all 14 colours between the two ends fall on one of them,
    // and 14 exceeds 10.
    return greyish > 10;
}

} // namespace

int16_t MAKEOBJECT() {
    Bpen = CreatePen(PS_SOLID, 1, BodyColor);
    Fpen = CreatePen(PS_SOLID, 1, FeelingColor);
    Ipen = CreatePen(PS_SOLID, 1, IntellectColor);
    for (int i = 0; i < PALETTE_SIZE; ++i)
        SysBrush[i] = CreateSolidBrush(COLORs[i]);
    syspen = CreatePen(PS_SOLID, 1, SyspenColour());
    Ppen = CreatePen(PS_SOLID, 1, GETCOLORNUM(static_cast<int16_t>(part.color)));
    // Both lookups need SysBrush filled by the loop above.
    BioFrame = PaletteBrush(BioFrameColor);
    BioState = PaletteBrush(BioStateColor);
    SysCaption = CreateSolidBrush(GetSysColor(COLOR_ACTIVECAPTION));
    return 1;
}

int16_t TERMINATEOBJECT() {
    Delete(SysCaption);
    Delete(syspen);
    for (HBRUSH& brush : SysBrush)
        Delete(brush);
    Delete(Ppen);
    Delete(Ipen);
    Delete(Fpen);
    Delete(Bpen);
    // Their brushes went with SysBrush, so deleting them here would free the same handles twice.
    BioFrame = BioState = 0;
    return 1;
}

void MONOSCREEN() {
    // A flag that is already set stands; this function never clears it.
    if (Monochrome) return;
    HDC display = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    if (!display) return;
    if (FewColours(display)) Monochrome = 1;
    DeleteDC(display);
}

// The old pen must not be selected into a device context at this moment, as GDI does not delete a
// selected object.
void ReplacePen(HPEN& pen, COLORREF colour) {
    Delete(pen);
    pen = CreatePen(PS_SOLID, 1, colour);
}

COLORREF SyspenColour() {
    if (!Monochrome) return SYSPEN_COLOUR;
    return BiobkColor ? SYSPEN_ON_WHITE : SYSPEN_ON_BLACK;
}

HBRUSH ScreenBrush() { return GetStockObject(BiobkColor ? WHITE_BRUSH : BLACK_BRUSH); }

void ResetObjects() {
    Bpen = Fpen = Ipen = Ppen = syspen = 0;
    for (HBRUSH& brush : SysBrush)
        brush = 0;
    BioFrame = BioState = SysCaption = 0;
}
