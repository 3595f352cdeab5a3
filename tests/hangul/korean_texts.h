// The program's Korean texts and the text areas they are drawn in, from the compiled
// resources.
#pragma once

#include "wintypes.h"

#include <map>
#include <string>

// The Johab string-table texts: help pages 1-5, day advice 100-126, partner help 200.
std::map<int, std::string> koreanStrings();

// Size in dialog units of the painted text area 31000 of a dialog template.
struct AreaUnits {
    int16_t cx, cy;
};
AreaUnits textAreaUnits(const char* dialog);
