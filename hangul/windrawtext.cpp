/*
 * Draws mixed Johab and ASCII text by giving the layout walks a canvas that calls back into the
 * object for each character. A syllable is composed in IdeaHan, changed by the attributes,
 * inverted, copied to a 16 x 16 monochrome bitmap and blitted; ASCII goes to TextOut. setDC must
 * come before the first syllable and releaseDC after the last. IdeaHan and FormatBuffer are
 * static, so all objects share one image and one format buffer.
 */
#include "hangul/windrawtext.h"

#include "hangul/layout.h"

#include <cstdarg>
#include <cstdio>

hangul::Image WinDrawText::IdeaHan{};
char WinDrawText::FormatBuffer[129];

// The text walks draw through the device context and the object's cell.
class WinDrawText::Canvas : public hangul::TextCanvas {
  public:
    Canvas(WinDrawText& owner, HDC target) : owner_(owner), target_(target) {}
    int16_t asciiWidth(BYTE ch) override {
        const char c = static_cast<char>(ch);
        return static_cast<int16_t>(LOWORD(GetTextExtent(target_, &c, 1)));
    }
    void drawSyllable(int16_t x, int16_t y, const BYTE* code) override {
        owner_.putXY(x, y);
        owner_.hputch(target_, code);
    }
    void drawAscii(int16_t x, int16_t y, BYTE ch) override {
        owner_.putXY(x, y);
        owner_.eputch(target_, ch);
    }

  private:
    WinDrawText& owner_;
    HDC target_;
};

WinDrawText::~WinDrawText() { IdeaHan.fill(0); }

void WinDrawText::setDC(HDC target) {
    MemDC = CreateCompatibleDC(target);
    MemBitmap = CreateBitmap(16, 16, 1, 1, nullptr);
    // Copies the pointer as it stands, so set 0 must be registered before this call; otherwise
    // syllables stay blank until hanSet runs.
    HanGlyphs = WhFont[0].Glyphs;
}

void WinDrawText::releaseDC() {
    // hputch selects the former bitmap back after each cell, so MemBitmap is free to be deleted
    // here.
    DeleteObject(MemBitmap);
    DeleteDC(MemDC);
    MemBitmap = 0;
    MemDC = 0;
}

void WinDrawText::putXY(int16_t x, int16_t y) {
    X = x;
    Y = y;
}

void WinDrawText::hanSet(WORD set) {
    HanFontNo = set < hangul::SetCount ? set : hangul::SetCount - 1;
    HanGlyphs = WhFont[HanFontNo].Glyphs;
    // ASCII is drawn this many pixels above the pen: at Y 40, set 0 puts it at 39 and the other
    // sets at 38.
    EngRise = HanFontNo == 0 ? 1 : 2;
}

void WinDrawText::engSet(WORD n) {
    if (TextEngImage)
        DeleteObject(TextEngImage);
    TextEngImage = createEnglishFont();
    EngFontNo = n;
}

// SavedColor receives the colour that was in force before, not the new one.
void WinDrawText::setTextColor(HDC target, COLORREF colour) { SavedColor = SetTextColor(target, colour); }

void WinDrawText::delTextAttr(WORD bits) {
    HanAttr = static_cast<WORD>(HanAttr & ~bits);
    EngAttr = static_cast<WORD>(EngAttr & ~bits);
}

int16_t WinDrawText::getHanTextExtent(HDC target, LPCSTR text, int16_t count) {
    Canvas canvas(*this, target);
    return hangul::textExtent(canvas, text, count);
}

void WinDrawText::hMakeImage(const BYTE* code) {
    // Without attributes, an all-zero image becomes all ones in hputch's inversion, which shows as
    // plain background.
    if (!HanGlyphs) {
        IdeaHan.fill(0);
        return;
    }
    // The lead byte is the high one: bytes 0x88, 0x61 give 0x8861.
    hangul::composeSyllable(HanGlyphs, HanFontNo, static_cast<WORD>(code[0] << 8 | code[1]), IdeaHan);
}

int16_t WinDrawText::ys_FixFont(WORD set, int16_t row, int16_t index) {
    return static_cast<int16_t>(hangul::fixFont(set, row, index));
}

void WinDrawText::ys_OverLapImage(BYTE* dest, const BYTE* src) { hangul::overlapImage(dest, src); }

void WinDrawText::changeShape(WORD bits, int16_t count) { hangul::changeShape(IdeaHan, bits, count); }
void WinDrawText::dottext(int16_t count) { hangul::dotText(IdeaHan, count); }
void WinDrawText::underline(int16_t) { hangul::underLine(IdeaHan); }
void WinDrawText::upperline(int16_t) { hangul::upperLine(IdeaHan); }
void WinDrawText::bold(int16_t count) { hangul::bold(IdeaHan, count); }
void WinDrawText::shadow(int16_t count) { hangul::shadow(IdeaHan, count); }
void WinDrawText::reverse(int16_t count) { hangul::reverse(IdeaHan, count); }
void WinDrawText::outline(int16_t count, int16_t withShadow) { hangul::outline(IdeaHan, count, withShadow != 0); }
void WinDrawText::threeD(int16_t count, int16_t withShadow) { hangul::threeD(IdeaHan, count, withShadow != 0); }

void WinDrawText::display(HDC target, int16_t width) { BitBlt(target, X, Y, width, 16, MemDC, 0, 0, SRCCOPY); }

void WinDrawText::hputch(HDC target, const BYTE* code) {
    hMakeImage(code);
    if (HanAttr)
        changeShape(HanAttr, hangul::GlyphBytes);
    // In the cell 0 bits take the text colour.
    hangul::reverse(IdeaHan, hangul::GlyphBytes);
    SetBitmapBits(MemBitmap, hangul::GlyphBytes, IdeaHan.data());
    const HGDIOBJ previous = SelectObject(MemDC, MemBitmap);
    display(target, 16);
    SelectObject(MemDC, previous);
}

void WinDrawText::eputch(HDC target, BYTE ch) {
    const char c = static_cast<char>(ch);
    TextOut(target, X, static_cast<int16_t>(Y - EngRise), &c, 1);
}

void WinDrawText::puts(HDC target, LPCSTR text) {
    Canvas canvas(*this, target);
    POINT pos{X, Y};
    hangul::lineLayout(canvas, text, pos);
    // Each drawn character moved X and Y to its own cell, so the end of the walk must be stored
    // for the next call.
    putXY(pos.x, pos.y);
}

void WinDrawText::boxputs(HDC target, LPCSTR text, RECT area) {
    Canvas canvas(*this, target);
    POINT pos{X, Y};
    hangul::boxLayout(canvas, text, pos, static_cast<int16_t>(area.right - area.left),
                      static_cast<int16_t>(area.bottom - area.top));
    putXY(pos.x, pos.y);
}

int16_t WinDrawText::writeln(HDC target, LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    // Cuts the text at 128 bytes; a cut inside a Johab pair leaves a lone lead byte, which the
    // walk draws with second byte 0.
    std::vsnprintf(FormatBuffer, sizeof FormatBuffer, format, args);
    va_end(args);
    Canvas canvas(*this, target);
    POINT pos{X, Y};
    const int16_t shown = hangul::controlLayout(canvas, FormatBuffer, pos);
    putXY(pos.x, pos.y);
    return shown;
}
