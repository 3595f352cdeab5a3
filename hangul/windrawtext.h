// WinDrawText: mixed Johab and ASCII text drawn into a device context.
//
// Provides: setDC, releaseDC, putXY, hanSet, engSet, setTextColor, delTextAttr,
// getHanTextExtent, hMakeImage, ys_FixFont, ys_OverLapImage, changeShape and the eight
// effects, display, hputch, eputch, puts, boxputs, writeln. A syllable is a 16 x 16 opaque
// cell in the text colour on the background colour; ASCII is drawn in the target's own
// font. Leaves out reservedProc, which does nothing. Set numbers above 2 draw set 2, as
// CVTHAN registers set 2 for them; without a registered set a syllable is an empty cell.
// The application's one object is r, defined by the shell.
#pragma once

#include "gdi.h"
#include "hangul/glyph.h"
#include "hangul/readfonts.h"

class WinDrawText : public ReadFonts {
  public:
    WinDrawText() = default;
    ~WinDrawText();
    WinDrawText(const WinDrawText&) = delete;
    WinDrawText& operator=(const WinDrawText&) = delete;

    void setDC(HDC target);
    void releaseDC();
    void putXY(int16_t x, int16_t y);
    void hanSet(WORD set);
    void engSet(WORD n);
    void setTextColor(HDC target, COLORREF colour);
    void delTextAttr(WORD bits);
    int16_t getHanTextExtent(HDC target, LPCSTR text, int16_t count);

    void hMakeImage(const BYTE* code);
    static int16_t ys_FixFont(WORD set, int16_t row, int16_t index);
    static void ys_OverLapImage(BYTE* dest, const BYTE* src);
    void changeShape(WORD bits, int16_t count);
    void dottext(int16_t count);
    void underline(int16_t count);
    void upperline(int16_t count);
    void bold(int16_t count);
    void shadow(int16_t count);
    void reverse(int16_t count);
    void outline(int16_t count, int16_t withShadow);
    void threeD(int16_t count, int16_t withShadow);

    void display(HDC target, int16_t width);
    void hputch(HDC target, const BYTE* code);
    void eputch(HDC target, BYTE ch);
    void puts(HDC target, LPCSTR text);
    void boxputs(HDC target, LPCSTR text, RECT area);
    int16_t writeln(HDC target, LPCSTR format, ...);

    int16_t x() const { return X; }
    int16_t y() const { return Y; }

  private:
    class Canvas;

    HBITMAP MemBitmap = 0;
    HDC MemDC = 0;
    int16_t EngRise = 1;
    COLORREF SavedColor = 0x00FFFFFF;
    int16_t X = 0, Y = 0;
    WORD HanFontNo = 0;
    WORD EngFontNo = 0;
    WORD HanAttr = 0;
    WORD EngAttr = 0;
    BYTE* HanGlyphs = nullptr;

    static hangul::Image IdeaHan;
    static char FormatBuffer[129];
};
