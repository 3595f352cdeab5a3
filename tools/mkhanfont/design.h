// Reading a set's jamo designs from their text form.
//
// A design file holds one block per glyph: a header line "initial|medial|final VARIANT JAMO"
// (the jamo as its compatibility letter, e.g. "final 3 ㄹ") and 16 rows of 16 characters,
// '#' for ink and '.' for paper. Lines starting with '#' before a header and empty lines
// are comments. Every slot of the set must be drawn exactly once.
#pragma once

#include "wintypes.h"

#include <string>
#include <vector>

namespace mkhanfont {

// The set's glyph block, slot by slot; throws DesignError naming file and line.
std::vector<BYTE> readDesigns(const std::string& path, unsigned set);

struct DesignError {
    std::string message;
};

} // namespace mkhanfont
