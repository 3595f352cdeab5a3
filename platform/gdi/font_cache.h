// The font cache: what realising the fonts of a start took, kept for the next start in
// $XDG_CACHE_HOME/biorhythm/fonts. With it a start finds its fonts without reading
// fontconfig's configuration (5 ms of parsing) and measures them without loading every
// glyph. For each request it keeps the face file fontconfig chose and what the hinted
// glyphs measured; with them, the conditions those were found under: the status of the
// program, of the FreeType and fontconfig libraries, of every configuration file and
// folder fontconfig read or looks for, and of its font folders, and the environment
// fontconfig reads. These are what fontconfig itself checks to tell whether its view of
// the fonts is out of date. The cache is used only while every condition holds, and an
// entry only while its face file is unchanged; a file that cannot be read, or that holds
// anything out of place, is left unused as if there were none.
//
// A start's fonts are those realised before its first quiet moment (see the message
// loop); then the file is written, when they differ from what it held.
#pragma once

#include "platform/gdi/font_cache_file.h"

#include <string>
#include <vector>

typedef struct _FcConfig FcConfig;

namespace w16 {

class FontCache {
  public:
    // Starts recording a start's fonts, finding them in the file at `path` when it holds.
    void open(std::string path);
    bool recording() const { return recording_; }
    // Whether the file held fonts under conditions that still hold.
    bool hasFonts() const { return !found_.empty(); }
    // The measures kept for a request, when its face file is as it was; else null.
    const FontMeasures* find(const FontRequest& request) const;
    // A font the start realised.
    void keep(const FontRequest& request, const FontMeasures& measures);
    // Whether the start realised other fonts than the file held.
    bool changed() const { return kept_ != found_; }
    // Writes the fonts the start realised, under the conditions fontconfig's
    // configuration gives, and stops recording.
    void save(FcConfig* config);
    // Stops recording without writing.
    void close();

  private:
    std::string path_;
    std::map<FontRequest, FontMeasures> found_;
    std::map<FontRequest, FontMeasures> kept_;
    bool recording_ = false;
};

// "absent", or the file's inode, size and modification and change times.
std::string StampOf(const std::string& path);

} // namespace w16
