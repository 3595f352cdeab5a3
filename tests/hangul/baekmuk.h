// The Baekmuk 16-pixel bitmap fonts of xfonts-baekmuk, whole-syllable designs to compare our
// sets with.
#pragma once

#include "hangul/glyph.h"

#include <memory>
#include <string>

class BaekmukFont {
  public:
    // A font of /usr/share/fonts/X11/75dpi by name ("gulim16"), or null when not installed.
    static std::unique_ptr<BaekmukFont> open(const std::string& name);
    ~BaekmukFont();
    BaekmukFont(const BaekmukFont&) = delete;
    BaekmukFont& operator=(const BaekmukFont&) = delete;

    // The syllable of a Johab code on a 16 x 16 cell, on the font's own baseline; empty for
    // a code outside KS X 1001.
    hangul::Image glyph(WORD johab) const;

  private:
    struct Face;
    explicit BaekmukFont(std::unique_ptr<Face> face);
    std::unique_ptr<Face> face_;
};
