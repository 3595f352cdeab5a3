// Placement of mixed Johab and ASCII text: the walks behind boxputs, puts, writeln and
// getHanTextExtent.
//
// Provides: the per-character walk with 16-pixel syllables, 18-pixel lines and wrapping by
// character inside a box, without drawing anything itself. A TextCanvas measures ASCII
// characters and draws the cells; WinDrawText gives it the device context, tests give it a
// recorder. A lead byte followed by the terminator draws as a syllable with second byte 0
// and ends the text: no walk reads past the terminator.
#pragma once

#include "wintypes.h"

namespace hangul {

inline constexpr int16_t SyllableWidth = 16;
inline constexpr int16_t LineHeight = 18;

class TextCanvas {
  public:
    virtual ~TextCanvas() = default;
    virtual int16_t asciiWidth(BYTE ch) = 0;
    // code points at the two bytes of a Johab character.
    virtual void drawSyllable(int16_t x, int16_t y, const BYTE* code) = 0;
    virtual void drawAscii(int16_t x, int16_t y, BYTE ch) = 0;
};

// The pen moves from pos; the box gives only its width and height.
void boxLayout(TextCanvas& canvas, const char* text, POINT& pos, int16_t width, int16_t height);
void lineLayout(TextCanvas& canvas, const char* text, POINT& pos);
// Returns the number of bytes that are not control bytes (below 14).
int16_t controlLayout(TextCanvas& canvas, const char* text, POINT& pos);
int16_t textExtent(TextCanvas& canvas, const char* text, int16_t count);

} // namespace hangul
