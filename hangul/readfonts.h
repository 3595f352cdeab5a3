// ReadFonts: finding HANBIO.FNT and keeping its glyph sets unpacked in global memory.
//
// Provides: ReadFonts::registerFonts, both ReadFonts::unregisterFonts, verifyFont,
// readToMemory, getHanDir, CVTHAN, bioFile, HanDir and ResetHangul (tests start clean).
// A registration is all or nothing: a damaged file (short anywhere, a set with fewer glyphs
// than the composition reads, packing that does not fill its set) registers nothing.
// CVTHAN takes the HangulFont setting as its argument, since the setting lives in the shell.
#pragma once

#include "kernel.h"

inline constexpr int HanDirSize = 128;
inline constexpr const char* bioFile = "\\HANBIO.FNT";
extern char HanDir[HanDirSize];

// Registration bits.
inline constexpr WORD RegHangulSet0 = 1;
inline constexpr WORD RegHangulSet1 = 2;
inline constexpr WORD RegHangulSet2 = 4;
inline constexpr WORD RegEnglish = 8;

struct FontSet {
    BYTE reserved[5];
    WORD GlyphCount;
    WORD PackedSize;
    HGLOBAL Memory;
    BYTE* Glyphs;
};

class ReadFonts {
  public:
    // Returns the number of parts registered, 0 on any failure or when a part asked for
    // is registered already.
    static int16_t registerFonts(LPCSTR path, WORD flags);
    static void unregisterFonts();
    // Releases the named parts that are registered.
    static void unregisterFonts(WORD flags);
    // The file opened and placed at its first header, or -1.
    static HFILE verifyFont(LPCSTR path);
    // Unpacks into dest, never past destSize; returns 1 when the block is filled, else 0.
    static int16_t readToMemory(BYTE* dest, DWORD destSize, const BYTE* packed, WORD length);

  protected:
    static int16_t FontNums;
    static WORD RegFontFlag;
    static FontSet WhFont[4];
    static HFONT TextEngImage;

    static HFONT createEnglishFont();

  private:
    static bool loadSet(HFILE file, int set, BYTE* scratch);
    friend void ResetHangul();
};

// The path of the glyph file in the program's, the Windows or the system directory, copied
// into dest (HanDirSize bytes); null when it is in none of them. name is not used.
LPSTR getHanDir(HINSTANCE instance, LPCSTR name, LPSTR dest);

// Registration flags for the HangulFont setting: the English font and one Hangul set.
WORD CVTHAN(int16_t hangulFont);

void ResetHangul();
