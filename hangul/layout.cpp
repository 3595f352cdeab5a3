/*
 * Walks through mixed text of single-byte characters and two-byte syllables and draws it on a
 * TextCanvas. boxLayout wraps and clips, lineLayout runs straight on, and controlLayout obeys
 * control characters; these three draw through drawChar and leave the caller's pos where the text
 * stopped. textExtent measures without drawing.
 */
#include "hangul/layout.h"

#include <cstdio>

namespace hangul {

namespace {

bool isLead(BYTE b) { return b & 0x80; }

// Bytes taken by the character at p: a lead byte takes its second byte unless that is the
// terminator.
int charBytes(const BYTE* p) { return isLead(*p) && p[1] != 0 ? 2 : 1; }

// Draws the character at p, moves the pen past it and returns the bytes it took.
int drawChar(TextCanvas& canvas, const BYTE* p, POINT& pos) {
    if (isLead(*p)) {
        canvas.drawSyllable(pos.x, pos.y, p);
        pos.x = static_cast<int16_t>(pos.x + SyllableWidth);
    } else {
        const int16_t w = canvas.asciiWidth(*p);
        canvas.drawAscii(pos.x, pos.y, *p);
        pos.x = static_cast<int16_t>(pos.x + w);
    }
    return charBytes(p);
}

// Unsigned bytes are needed because comparisons such as *p >= 14 would fail for lead bytes in a
// signed char.
const BYTE* bytes(const char* text) { return reinterpret_cast<const BYTE*>(text); }

} // namespace

// The width and height are compared with pos itself, so they are limits in canvas coordinates, not
// sizes counted from the starting point. Newline is the only control character handled; the others
// are drawn.
void boxLayout(TextCanvas& canvas, const char* text, POINT& pos, int16_t width, int16_t height) {
    const int16_t x0 = pos.x;
    const BYTE* p = bytes(text);
    while (*p) {
        if (*p == '\n') {
            if (pos.y + LineHeight + 1 > height)
                return;
            pos.x = x0;
            pos.y = static_cast<int16_t>(pos.y + LineHeight);
            ++p;
            continue;
        }
        if (pos.y + LineHeight > height)
            return;
        const int advance = isLead(*p) ? SyllableWidth : canvas.asciiWidth(*p);
        // Two pixels stay free at the right: with width 100 and an advance of 8, a character at x
        // = 90 is drawn and one at 91 wraps. The wrap is tried once, so a character too wide for
        // an empty line is still drawn and the loop moves on.
        if (pos.x + advance + 2 > width) {
            pos.x = x0;
            pos.y = static_cast<int16_t>(pos.y + LineHeight);
            if (pos.y + LineHeight > height)
                return;
        }
        p += drawChar(canvas, p, pos);
    }
}

void lineLayout(TextCanvas& canvas, const char* text, POINT& pos) {
    for (const BYTE* p = bytes(text); *p;)
        p += drawChar(canvas, p, pos);
}

// Returns the number of bytes drawn, not characters: a whole syllable counts 2 and control
// characters count nothing, so "A\tB" gives 2.
int16_t controlLayout(TextCanvas& canvas, const char* text, POINT& pos) {
    const int16_t x0 = pos.x;
    int16_t shown = 0;
    for (const BYTE* p = bytes(text); *p;) {
        if (*p >= 14) {
            const int taken = drawChar(canvas, p, pos);
            shown = static_cast<int16_t>(shown + taken);
            p += taken;
            continue;
        }
        switch (*p) {
        case 7:
            std::fputc('\a', stdout);
            break;
        case '\t':
            // A fixed step from the pen's position, not a move to the next tab stop.
            pos.x = static_cast<int16_t>(pos.x + 64);
            break;
        case '\n':
            pos.x = x0;
            pos.y = static_cast<int16_t>(pos.y + LineHeight);
            break;
        case '\v':
            pos.x = x0;
            pos.y = static_cast<int16_t>(pos.y + 64);
            break;
        default:
            break;
        }
        ++p;
    }
    return shown;
}

int16_t textExtent(TextCanvas& canvas, const char* text, int16_t count) {
    int16_t width = 0;
    const BYTE* start = bytes(text);
    // The limit is tested at the start of a character, so a syllable whose first byte lies within
    // count is measured whole: a count of 1 still gives SyllableWidth.
    for (const BYTE* p = start; *p && p - start < count; p += charBytes(p))
        width = static_cast<int16_t>(width + (isLead(*p) ? SyllableWidth : canvas.asciiWidth(*p)));
    return width;
}

} // namespace hangul
