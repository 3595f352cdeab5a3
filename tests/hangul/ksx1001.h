// The 2,350 syllables of KS X 1001 as Johab codes and as Unicode, in code order,
// converted by iconv so that the tests do not rely on the tables they check.
#pragma once

#include "wintypes.h"

#include <vector>

struct KsSyllable {
    WORD johab;
    char32_t unicode;
};

const std::vector<KsSyllable>& ksSyllables();
