// Text on a printed page: a realised font's TrueType face as a cairo font, each glyph set at
// the advance the DC laid out, so that GetTextExtent measures exactly what is printed.
#pragma once

#include "platform/gdi/device.h"

typedef struct _cairo cairo_t;

namespace w16::printer {

// The glyphs of run in colour, with its underline and strike-out, from the cell's top left.
void DrawTextRun(cairo_t* cairo, const TextRun& run, COLORREF colour);

// Drops the cached cairo faces.
void ResetPdfFonts();

} // namespace w16::printer
