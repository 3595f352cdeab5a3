// Layout and packing of the glyph file HANBIO.FNT.
//
// Provides: the offsets of the file, its 9-byte set headers, the run-length packing both
// ways (unpacking never writes past its block) and the check that a set holds every slot
// the composition reads. The file: an 80-byte
// preamble, four headers (5 free bytes, GlyphCount, PackedSize, little-endian), then the
// packed glyphs of sets 0, 1 and 2 one after another.
#pragma once

#include "wintypes.h"

#include <cstddef>
#include <vector>

namespace hangul {

inline constexpr int PreambleSize = 80;
inline constexpr int HeaderSize = 9;
inline constexpr int HeaderCount = 4;
inline constexpr int DataOffset = PreambleSize + HeaderSize * HeaderCount;

struct SetHeader {
    BYTE reserved[5];
    WORD GlyphCount;
    WORD PackedSize;
};

SetHeader parseHeader(const BYTE* bytes);
void writeHeader(const SetHeader& header, BYTE* bytes);

// A set is usable when it holds every slot the composition reads.
bool headerUsable(unsigned set, const SetHeader& header);

// Unpacks length packed bytes into dest, dropping what does not fit in destSize.
// Returns the bytes written.
size_t unpackRuns(BYTE* dest, size_t destSize, const BYTE* packed, size_t length);
std::vector<BYTE> packRuns(const BYTE* data, size_t size);

} // namespace hangul
