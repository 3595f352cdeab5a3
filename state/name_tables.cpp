/*
 * Holds the constant colour and name tables and a range-checked palette lookup. COLORs and
 * DefColor share one index, so their entries must stay in the same order.
 */
#include "state/name_tables.h"

// A COLORREF keeps red in its low byte, so 0x800000 is blue and 0x000080 is red.
const COLORREF COLORs[PALETTE_SIZE] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

const LPCSTR DefColor[PALETTE_SIZE] = {
    " black",     " blue",          " green",     " cyan",       " red",         " magenta",
    " brown",     " light gray",    " dark gray", " light blue", " light green", " light cyan",
    " light red", " light magenta", " yellow",    " white",
};

const LPCSTR ClassText[4] = {"BioCurve", "ChildBioScreen", "ChildBioState", "BUTTON"};

const LPCSTR UsedText[10] = {"Body",     "Feeling", "Intellect",   "Times New Roman", "Arial",
                             "MS Serif", "Roman",   "Courier New", "Tms Rmn",         "Courier"};

COLORREF GETCOLORNUM(int16_t index) {
    // White is 0x00FFFFFF, so this value cannot be mistaken for entry 15.
    if (index < 0 || index >= PALETTE_SIZE) return 0xFFFFFFFF;
    return COLORs[index];
}
