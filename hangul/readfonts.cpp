/*
 * Loads the Hangul glyph sets and the English font into static state that all users of the class
 * share, and releases them again. registerFonts drives a load: verifyFont opens the file past its
 * preamble, the headers are read in one block, and the packed sets follow in order, each unpacked
 * by loadSet or skipped by a seek. RegFontFlag records which parts are held and release goes by
 * it, so a part is flagged only once its resource exists.
 */
#include "hangul/readfonts.h"

#include "gdi.h"
#include "hangul/fontfile.h"
#include "hangul/jamo.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

char HanDir[HanDirSize];

int16_t ReadFonts::FontNums = 0;
WORD ReadFonts::RegFontFlag = 0;
FontSet ReadFonts::WhFont[4] = {};
HFONT ReadFonts::TextEngImage = 0;

namespace {

WORD setBit(int set) { return static_cast<WORD>(1 << set); }

// Tests a candidate and keeps it when it exists and fits dest.
bool found(const std::string& candidate, LPSTR dest) {
    OFSTRUCT info;
    // The size must leave room for the terminator: 127 characters still fit the 128 bytes, and the
    // copy below then moves all 128.
    if (candidate.size() >= static_cast<size_t>(HanDirSize) ||
        OpenFile(candidate.c_str(), &info, OF_EXIST) == HFILE_ERROR)
        return false;
    std::memcpy(dest, candidate.c_str(), candidate.size() + 1);
    return true;
}

} // namespace

HFILE ReadFonts::verifyFont(LPCSTR path) {
    OFSTRUCT info;
    const HFILE file = OpenFile(path, &info, OF_PROMPT | OF_CANCEL | OF_READ);
    if (file == HFILE_ERROR)
        return HFILE_ERROR;
    _llseek(file, hangul::PreambleSize, FILE_BEGIN);
    return file;
}

int16_t ReadFonts::readToMemory(BYTE* dest, DWORD destSize, const BYTE* packed, WORD length) {
    return hangul::unpackRuns(dest, destSize, packed, length) == destSize ? 1 : 0;
}

HFONT ReadFonts::createEnglishFont() {
    LOGFONT font{};
    font.lfHeight = 16;
    font.lfWidth = 8;
    lstrcpy(font.lfFaceName, "Helv");
    return CreateFontIndirect(&font);
}

// The file must stand at this set's packed bytes, WhFont[set] must already hold the counts from
// its header, and scratch must have room for PackedSize bytes.
bool ReadFonts::loadSet(HFILE file, int set, BYTE* scratch) {
    FontSet& s = WhFont[set];
    const hangul::SetHeader header{{}, s.GlyphCount, s.PackedSize};
    if (!hangul::headerUsable(static_cast<unsigned>(set), header) || _lread(file, scratch, s.PackedSize) != s.PackedSize)
        return false;
    const DWORD size = static_cast<DWORD>(s.GlyphCount) * hangul::GlyphBytes;
    s.Memory = GlobalAlloc(GHND, size);
    if (!s.Memory)
        return false;
    s.Glyphs = static_cast<BYTE*>(GlobalLock(s.Memory));
    // The set is not flagged yet, so unregisterFonts would pass it by; the block has to be freed
    // here.
    if (!s.Glyphs) {
        GlobalFree(s.Memory);
        s.Memory = 0;
        return false;
    }
    // Counted as registered from here, so a failure below releases it.
    ++FontNums;
    RegFontFlag |= setBit(set);
    return readToMemory(s.Glyphs, size, scratch, s.PackedSize) == 1;
}

// Returns the total held, not the number added: flags 10 (set 1 and English) on an empty state
// give 2, and a later call with flags 1 gives 3.
int16_t ReadFonts::registerFonts(LPCSTR path, WORD flags) {
    // A part asked for twice would lose the block it holds.
    if (FontNums == 4 || (flags & RegFontFlag))
        return 0;
    const HFILE file = verifyFont(path);
    if (file == HFILE_ERROR)
        return 0;
    BYTE headers[hangul::HeaderSize * hangul::HeaderCount];
    if (_lread(file, headers, sizeof headers) != sizeof headers) {
        _lclose(file);
        return 0;
    }
    // Starts at 1 so that a request for the English font alone still allocates a scratch block.
    WORD longest = 1;
    WORD packedSizes[hangul::HeaderCount];
    for (int set = 0; set < hangul::HeaderCount; ++set) {
        const hangul::SetHeader h = hangul::parseHeader(headers + hangul::HeaderSize * set);
        packedSizes[set] = h.PackedSize;
        // A held set keeps its record, which owns its memory; only packedSizes takes this file's
        // value, needed to seek past it.
        if (RegFontFlag & setBit(set))
            continue;
        WhFont[set] = {{}, h.GlyphCount, h.PackedSize, 0, nullptr};
        std::memcpy(WhFont[set].reserved, h.reserved, sizeof h.reserved);
        if (set < hangul::SetCount && (flags & setBit(set)))
            longest = std::max(longest, h.PackedSize);
    }
    const HGLOBAL scratchMemory = GlobalAlloc(GHND, longest);
    if (!scratchMemory) {
        _lclose(file);
        return 0;
    }
    BYTE* scratch = static_cast<BYTE*>(GlobalLock(scratchMemory));
    bool ok = scratch != nullptr;
    // The packed sets lie back to back, so those not asked for must be stepped over: a request for
    // set 2 alone first seeks by packedSizes[0] and packedSizes[1].
    for (int set = 0; ok && set < hangul::SetCount; ++set) {
        if (flags & setBit(set))
            ok = loadSet(file, set, scratch);
        else
            ok = _llseek(file, packedSizes[set], FILE_CURRENT) != HFILE_ERROR;
    }
    if (ok && (flags & RegEnglish)) {
        TextEngImage = createEnglishFont();
        ok = TextEngImage != 0;
        if (ok) {
            ++FontNums;
            RegFontFlag |= RegEnglish;
        }
    }
    if (scratch)
        GlobalUnlock(scratchMemory);
    GlobalFree(scratchMemory);
    _lclose(file);
    if (!ok) {
        // Releases everything held, parts from earlier calls included, so FontNums is 0 after a
        // failed load.
        unregisterFonts();
        return 0;
    }
    return FontNums;
}

void ReadFonts::unregisterFonts() { unregisterFonts(RegFontFlag); }

void ReadFonts::unregisterFonts(WORD flags) {
    // Parts not held drop out here, so nothing is freed twice.
    flags &= RegFontFlag;
    for (int set = 0; set < hangul::SetCount; ++set)
        if (flags & setBit(set)) {
            GlobalUnlock(WhFont[set].Memory);
            GlobalFree(WhFont[set].Memory);
            WhFont[set].Memory = 0;
            WhFont[set].Glyphs = nullptr;
        }
    if ((flags & RegEnglish) && TextEngImage) {
        DeleteObject(TextEngImage);
        TextEngImage = 0;
    }
    RegFontFlag = static_cast<WORD>(RegFontFlag & ~flags);
    // Flags 11 less set 1 (bit value 2) leave 9, which counts as 2 parts.
    FontNums = static_cast<int16_t>(std::popcount(static_cast<unsigned>(RegFontFlag)));
}

LPSTR getHanDir(HINSTANCE instance, LPCSTR, LPSTR dest) {
    char directory[HanDirSize] = {};
    GetModuleFileName(instance, directory, HanDirSize);
    std::string program = directory;
    const size_t slash = program.rfind('\\');
    program.resize(slash == std::string::npos ? 0 : slash);
    if (found(program + bioFile, dest))
        return dest;
    GetWindowsDirectory(directory, HanDirSize);
    if (found(std::string(directory) + bioFile, dest))
        return dest;
    GetSystemDirectory(directory, HanDirSize);
    if (found(std::string(directory) + bioFile, dest))
        return dest;
    return nullptr;
}

WORD CVTHAN(int16_t hangulFont) {
    switch (hangulFont) {
    case 0:
        return RegEnglish | RegHangulSet0;
    case 1:
        return RegEnglish | RegHangulSet1;
    default:
        return RegEnglish | RegHangulSet2;
    }
}

void ResetHangul() {
    // Must precede the memset, which wipes the handles needed to free the blocks.
    ReadFonts::unregisterFonts();
    std::memset(ReadFonts::WhFont, 0, sizeof ReadFonts::WhFont);
    HanDir[0] = '\0';
}
