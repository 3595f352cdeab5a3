/*
 * Converts between the bytes of the glyph file and their use in memory: set headers in both
 * directions and run-length packing in both directions. The functions share no state, and
 * unpackRuns restores what packRuns produced when the destination is large enough.
 */
#include "hangul/fontfile.h"

#include "hangul/jamo.h"

#include <cstring>

namespace hangul {

SetHeader parseHeader(const BYTE* bytes) {
    SetHeader header;
    std::memcpy(header.reserved, bytes, sizeof header.reserved);
    // Assembled byte by byte, because the struct may hold padding that the 9-byte header lacks.
    // Bytes 7E 01 give 0x017E, or 382 glyphs.
    header.GlyphCount = static_cast<WORD>(bytes[5] | bytes[6] << 8);
    header.PackedSize = static_cast<WORD>(bytes[7] | bytes[8] << 8);
    return header;
}

void writeHeader(const SetHeader& header, BYTE* bytes) {
    std::memcpy(bytes, header.reserved, sizeof header.reserved);
    bytes[5] = LOBYTE(header.GlyphCount);
    bytes[6] = HIBYTE(header.GlyphCount);
    bytes[7] = LOBYTE(header.PackedSize);
    bytes[8] = HIBYTE(header.PackedSize);
}

bool headerUsable(unsigned set, const SetHeader& header) {
    return header.GlyphCount >= setLayout(set).glyphsNeeded;
}

// A byte from 0xC0 up carries a count in its low six bits and is followed by the value: C3 41
// gives 41 41 41. Lower bytes stand for themselves, and a count of 0 writes nothing.
size_t unpackRuns(BYTE* dest, size_t destSize, const BYTE* packed, size_t length) {
    size_t out = 0;
    for (size_t in = 0; in < length; ++in) {
        size_t run = 1;
        BYTE value = packed[in];
        if (value >= 0xC0) {
            // A run marker without its value byte ends the data.
            if (++in == length)
                break;
            run = value & 0x3F;
            value = packed[in];
        }
        for (; run > 0 && out < destSize; --run)
            dest[out++] = value;
    }
    return out;
}

std::vector<BYTE> packRuns(const BYTE* data, size_t size) {
    std::vector<BYTE> packed;
    for (size_t i = 0; i < size;) {
        size_t run = 1;
        // The count has six bits, so a run stops at 63; 100 equal bytes v become FF v E5 v, that
        // is 63 and 37.
        while (i + run < size && run < 0x3F && data[i + run] == data[i])
            ++run;
        // A single byte from 0xC0 up needs a marker too, or it would be read as one: C5 is packed
        // as C1 C5.
        if (run > 1 || data[i] >= 0xC0)
            packed.push_back(static_cast<BYTE>(0xC0 | run));
        packed.push_back(data[i]);
        i += run;
    }
    return packed;
}

} // namespace hangul
