// Raster operations on pixel values of any surface format. The operands are whole pixel
// words (0x00RRGGBB, or 0/1 on a monochrome surface) and the operations are bitwise, as
// on Windows; the caller masks the result to the surface's format.
#pragma once

#include <cstdint>

namespace w16 {

// Binary raster operations, R2_BLACK (1) to R2_WHITE (16). The code less one is a truth
// table indexed by (pen << 1 | destination); codes out of range act as R2_COPYPEN.
inline uint32_t ApplyRop2(int code, uint32_t pen, uint32_t dst) {
    switch (code) {
    case 1: return 0;                 // R2_BLACK
    case 2: return ~(pen | dst);      // R2_NOTMERGEPEN
    case 3: return ~pen & dst;        // R2_MASKNOTPEN
    case 4: return ~pen;              // R2_NOTCOPYPEN
    case 5: return pen & ~dst;        // R2_MASKPENNOT
    case 6: return ~dst;              // R2_NOT
    case 7: return pen ^ dst;         // R2_XORPEN
    case 8: return ~(pen & dst);      // R2_NOTMASKPEN
    case 9: return pen & dst;         // R2_MASKPEN
    case 10: return ~(pen ^ dst);     // R2_NOTXORPEN
    case 11: return dst;              // R2_NOP
    case 12: return ~pen | dst;       // R2_MERGENOTPEN
    case 14: return pen | ~dst;       // R2_MERGEPENNOT
    case 15: return pen | dst;        // R2_MERGEPEN
    case 16: return 0xFFFFFFFFu;      // R2_WHITE
    default: return pen;              // R2_COPYPEN
    }
}

// Ternary raster operations: `code` is bits 16-23 of a ROP3 such as SRCCOPY, a truth
// table indexed by (pattern << 2 | source << 1 | destination).
inline uint32_t ApplyRop3(uint8_t code, uint32_t pat, uint32_t src, uint32_t dst) {
    switch (code) {
    case 0x00: return 0;              // BLACKNESS
    case 0x33: return ~src;           // NOTSRCCOPY
    case 0x44: return src & ~dst;     // SRCERASE
    case 0x55: return ~dst;           // DSTINVERT
    case 0x5A: return pat ^ dst;      // PATINVERT
    case 0x66: return src ^ dst;      // SRCINVERT
    case 0x88: return src & dst;      // SRCAND
    case 0xC0: return pat & src;      // MERGECOPY
    case 0xCC: return src;            // SRCCOPY
    case 0xEE: return src | dst;      // SRCPAINT
    case 0xF0: return pat;            // PATCOPY
    case 0xFF: return 0xFFFFFFFFu;    // WHITENESS
    default: break;
    }
    uint32_t result = 0;
    for (int i = 0; i < 8; ++i)
        if (code & (1 << i))
            result |= (i & 4 ? pat : ~pat) & (i & 2 ? src : ~src) & (i & 1 ? dst : ~dst);
    return result;
}

// Whether a ROP3 reads the source, the pattern or the destination at all.
inline bool Rop3UsesSource(uint8_t code) { return ((code >> 2) & 0x33) != (code & 0x33); }
inline bool Rop3UsesPattern(uint8_t code) { return ((code >> 4) & 0x0F) != (code & 0x0F); }

} // namespace w16
