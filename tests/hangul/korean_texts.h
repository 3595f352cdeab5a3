// The program's Korean texts and the text areas they are drawn in, from the compiled
// resources.
#pragma once

#include "wintypes.h"

#include <map>
#include <string>
#include <vector>

// The Johab string-table texts: help pages 1-5, day advice 100-126, partner help 200.
std::map<int, std::string> koreanStrings();

// Size in dialog units of the painted text area 31000 of a dialog template.
struct AreaUnits {
    int16_t cx, cy;
};
AreaUnits textAreaUnits(const char* dialog);

// Every Korean text with the dialog that shows it and its ink.
struct Shown {
    std::string name;
    std::string text;
    const char* dialog;
    COLORREF ink;
};
std::vector<Shown> everyKoreanText();

// The text area of a dialog in pixels, from the origin; dialog units follow the dialog
// font, Helv 8. Needs the GDI.
RECT textArea(const char* dialog);
