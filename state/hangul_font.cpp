/*
 * Brings the registered Hangul font in line with the settings.
 */
#include "state/hangul_font.h"

#include "hangul/readfonts.h"
#include "state/globals.h"
#include "state/registry.h"

void LoadHangulFont() {
    if (UseHangulFlag) {
        ReadFonts::unregisterFonts();
        // HanDir still holds the path from the earlier search, so none is repeated.
        UseHangulFlag = UseHangul ? ReadFonts::registerFonts(HanDir, CVTHAN(HangulFont)) : 0;
        return;
    }
    if (UseHangul && getHanDir(hInst, "hanbio.fnt", HanDir))
        UseHangulFlag = ReadFonts::registerFonts(HanDir, CVTHAN(HangulFont));
}
