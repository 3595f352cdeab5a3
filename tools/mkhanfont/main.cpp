// mkhanfont OUTPUT NOTICE DESIGN0 DESIGN1 DESIGN2: writes the Hangul glyph file from the
// jamo designs of the three sets (Myungjo, Gothic, Saemul), with the designs' copyright
// notice behind the glyph data, where the reader never looks.
#include "hangul/fontfile.h"
#include "hangul/jamo.h"
#include "tools/mkhanfont/design.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Ends the process with status 1, while wrong usage returns 2 from main.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "mkhanfont: %s\n", what.c_str());
    std::exit(1);
}

// Binary mode keeps the bytes of the file as they are, line ends included; an empty file gives an
// empty string.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv) {
    // The three fixed entries are the program name, OUTPUT and NOTICE, so the design of a set is
    // argv[3 + set].
    if (argc != 3 + hangul::SetCount) {
        std::fprintf(stderr, "usage: mkhanfont OUTPUT NOTICE MYUNGJO GOTHIC SAEMUL\n");
        return 2;
    }
    // The space up to DataOffset is reserved first. Preamble and headers are then written in place
    // while the packed sets are appended behind it.
    std::vector<BYTE> file(hangul::DataOffset, 0);
    // The \x1A is the DOS end-of-file character, at which TYPE stops. The string's closing zero is
    // counted by sizeof and copied too.
    const char preamble[] = "HANBIO.FNT: 16x16 Hangul jamo, sets Myungjo, Gothic, Saemul; notice at end\r\n\x1A";
    static_assert(sizeof preamble <= hangul::PreambleSize);
    std::memcpy(file.data(), preamble, sizeof preamble);
    for (unsigned set = 0; set < hangul::SetCount; ++set) {
        std::vector<BYTE> glyphs;
        try {
            glyphs = mkhanfont::readDesigns(argv[3 + set], set);
        } catch (const mkhanfont::DesignError& e) {
            fail(e.message);
        }
        const std::vector<BYTE> packed = hangul::packRuns(glyphs.data(), glyphs.size());
        // PackedSize is a WORD, so 65535 bytes is the limit; a larger size would be cut by the
        // cast below.
        if (packed.size() > 0xFFFF)
            fail("packed set does not fit its header");
        hangul::SetHeader header{};
        std::memcpy(header.reserved, "HAN16", 5);
        header.GlyphCount = static_cast<WORD>(glyphs.size() / hangul::GlyphBytes);
        header.PackedSize = static_cast<WORD>(packed.size());
        // The address is taken anew for each set, since the insert below can move the vector's
        // storage.
        hangul::writeHeader(header, &file[hangul::PreambleSize + hangul::HeaderSize * set]);
        file.insert(file.end(), packed.begin(), packed.end());
    }
    const std::string notice = readText(argv[2]);
    file.insert(file.end(), notice.begin(), notice.end());

    const std::string temporary = std::string(argv[1]) + ".tmp";
    FILE* out = std::fopen(temporary.c_str(), "wb");
    // The rename comes last, so a failed write leaves an earlier output file as it was. fclose
    // counts as part of the write because buffered bytes may reach the disk only there.
    if (!out || std::fwrite(file.data(), 1, file.size(), out) != file.size() || std::fclose(out) != 0 ||
        std::rename(temporary.c_str(), argv[1]) != 0)
        fail(std::string("cannot write ") + argv[1]);
    return 0;
}
