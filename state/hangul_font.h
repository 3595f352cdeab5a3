// Loading the Hangul glyph sets that the Korean windows draw with, as the UseHangul and
// HangulFont settings ask: at start, and again after the Setting dialog.
//
// Implements: LoadHangulFont.
// Leaves out: the file and its registration (hangul/readfonts.h).
#pragma once

// A loaded font is released first, then registered again from the same file when the
// settings still want it; an unloaded one is searched for. UseHangulFlag holds the result:
// 0 when the font is off, missing or damaged.
void LoadHangulFont();
