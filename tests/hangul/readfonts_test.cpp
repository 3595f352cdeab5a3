/*
 * Tests loading the font file into the Registry, releasing it, unpacking its data and finding it
 * on disk. Most tests write a made-up file in which set n is filled with the byte n + 1, register
 * parts of it through ReadFonts, and read the result back from the Registry. A request either
 * succeeds and returns the number of parts now registered, or returns 0 and leaves the Registry as
 * it was.
 */
#include "hangul/readfonts.h"

#include "tests/hangul/hangul_fixture.h"

#include <algorithm>

using namespace hangul;
using Bytes = std::vector<BYTE>;

namespace {

// Overwrites both numbers of a set's header, so a case that damages only one passes the other back
// in, read with packedSize.
void setHeader(Bytes& file, int set, WORD glyphs, WORD packed) {
    writeHeader({{}, glyphs, packed}, &file[PreambleSize + HeaderSize * set]);
}

WORD packedSize(const Bytes& file, int set) { return parseHeader(&file[PreambleSize + HeaderSize * set]).PackedSize; }

bool setHolds(int set, BYTE value) {
    const FontSet& s = Registry::set(set);
    const size_t size = static_cast<size_t>(s.GlyphCount) * GlyphBytes;
    // A set that is not loaded has no glyph pointer and gives false. That test must come first,
    // before the pointer is used.
    return s.Glyphs && std::all_of(s.Glyphs, s.Glyphs + size, [&](BYTE b) { return b == value; });
}

void expectNothingRegistered(const char* what) {
    EXPECT_EQ(Registry::count(), 0) << what;
    EXPECT_EQ(Registry::flags(), 0) << what;
    EXPECT_EQ(Registry::english(), 0) << what;
    for (int set = 0; set < SetCount; ++set) {
        EXPECT_EQ(Registry::set(set).Memory, 0) << what << " set " << set;
        EXPECT_EQ(Registry::set(set).Glyphs, nullptr) << what << " set " << set;
    }
}

} // namespace

using RegisterFonts = HangulTest;

// Bit n of the flags asks for set n. The expected number is the count of bits set, with the
// English font counting as one part.
TEST_F(RegisterFonts, LoadsTheAskedPartsAndSkipsTheOthers) {
    const std::string path = writeFile("HANBIO.FNT", makeFontFile());
    struct Case {
        WORD flags;
        int16_t expected;
    } cases[] = {
        {RegEnglish | RegHangulSet0, 2}, {RegEnglish | RegHangulSet1, 2}, {RegEnglish | RegHangulSet2, 2},
        {RegHangulSet1, 1},              {RegHangulSet0 | RegHangulSet1 | RegHangulSet2 | RegEnglish, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadFonts::registerFonts(path.c_str(), c.flags), c.expected) << c.flags;
        EXPECT_EQ(Registry::flags(), c.flags);
        for (int set = 0; set < SetCount; ++set)
            EXPECT_EQ(setHolds(set, static_cast<BYTE>(set + 1)), (c.flags & (1 << set)) != 0) << c.flags << " set " << set;
        EXPECT_EQ(Registry::english() != 0, (c.flags & RegEnglish) != 0) << c.flags;
        // Without this release the next case would ask for parts that are already registered and
        // be refused.
        ReadFonts::unregisterFonts();
        expectNothingRegistered("after release");
    }
}

TEST_F(RegisterFonts, FourPartsRegisteredRefuseMore) {
    const std::string path = writeFile("HANBIO.FNT", makeFontFile());
    ASSERT_EQ(ReadFonts::registerFonts(path.c_str(), 15), 4);
    // The pointer is kept to show that the refused call neither freed nor reloaded set 1.
    const BYTE* glyphs = Registry::set(1).Glyphs;
    EXPECT_EQ(ReadFonts::registerFonts(path.c_str(), RegEnglish | RegHangulSet1), 0);
    EXPECT_EQ(Registry::count(), 4);
    EXPECT_EQ(Registry::set(1).Glyphs, glyphs);
}

TEST_F(RegisterFonts, AddsPartsButNeverAPartTwice) {
    const std::string path = writeFile("HANBIO.FNT", makeFontFile());
    ASSERT_EQ(ReadFonts::registerFonts(path.c_str(), RegEnglish | RegHangulSet0), 2);
    const HGLOBAL set0 = Registry::set(0).Memory;
    // One part that is already registered refuses the whole request, so set 1 is not loaded here
    // although it is new. The unchanged flags below confirm it.
    EXPECT_EQ(ReadFonts::registerFonts(path.c_str(), RegEnglish | RegHangulSet1), 0);
    EXPECT_EQ(ReadFonts::registerFonts(path.c_str(), RegHangulSet0), 0);
    EXPECT_EQ(Registry::flags(), RegEnglish | RegHangulSet0);
    // Another file, whose set 0 packs to another size, still skips to its own set 1.
    Bytes noisy(static_cast<size_t>(setLayout(0).glyphsNeeded) * GlyphBytes);
    // Neighbouring bytes differ, so they form no runs and set 0 packs to a much larger size than a
    // uniform one.
    for (size_t i = 0; i < noisy.size(); ++i)
        noisy[i] = static_cast<BYTE>(i % 7);
    const std::string other = writeFile("other.fnt", makeFontFile(noisy));
    // The result is the total of 3, not the one part added. The checks below show that set 0 still
    // comes from the first file and set 1 from the second.
    EXPECT_EQ(ReadFonts::registerFonts(other.c_str(), RegHangulSet1), 3);
    EXPECT_EQ(Registry::set(0).Memory, set0);
    EXPECT_TRUE(setHolds(0, 1));
    EXPECT_TRUE(setHolds(1, 2));
}

// Releasing two of four parts must clear their entries, lower the count to 2 and leave the glyphs
// of set 2 readable.
TEST_F(RegisterFonts, PartialReleaseKeepsTheRestAndCountsThem) {
    const std::string path = writeFile("HANBIO.FNT", makeFontFile());
    ASSERT_EQ(ReadFonts::registerFonts(path.c_str(), 15), 4);
    ReadFonts::unregisterFonts(RegHangulSet1 | RegEnglish);
    EXPECT_EQ(Registry::flags(), RegHangulSet0 | RegHangulSet2);
    EXPECT_EQ(Registry::count(), 2);
    EXPECT_EQ(Registry::set(1).Glyphs, nullptr);
    EXPECT_EQ(Registry::english(), 0);
    EXPECT_TRUE(setHolds(2, 3));
    ReadFonts::unregisterFonts(RegHangulSet1); // not registered: nothing happens
    EXPECT_EQ(Registry::count(), 2);
    ReadFonts::unregisterFonts();
    expectNothingRegistered("after full release");
}

// The cases break a glyph count, a packed size or the packed data itself, and the loop after them
// cuts the file short. A failure must also undo parts loaded before it was noticed, so the whole
// Registry is checked after each attempt.
TEST_F(RegisterFonts, DamagedFilesRegisterNothing) {
    const Bytes good = makeFontFile();
    struct Case {
        const char* what;
        void (*damage)(Bytes&);
    } cases[] = {
        {"too few glyphs in a loaded set", [](Bytes& f) { setHeader(f, 1, 343, packedSize(f, 1)); }},
        {"packed size beyond the file", [](Bytes& f) { setHeader(f, 2, 210, 0xFFFF); }},
        {"skipped set claims the rest", [](Bytes& f) { setHeader(f, 0, 382, static_cast<WORD>(f.size())); }},
        {"packing that does not fill its set", [](Bytes& f) { f[f.size() - 2] = 0x01; }},
        {"glyph count beyond its packed data", [](Bytes& f) { setHeader(f, 2, 211, packedSize(f, 2)); }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the damages from adding up.
        Bytes file = good;
        c.damage(file);
        const std::string path = writeFile("damaged.fnt", file);
        EXPECT_EQ(ReadFonts::registerFonts(path.c_str(), 15), 0) << c.what;
        expectNothingRegistered(c.what);
    }
    // Set 2 is asked for because its data end the file: the last two lengths drop all of its
    // packed data and just its final byte. Sets 0 and 1 have to be skipped on the way.
    for (size_t size : {size_t{0}, size_t{79}, size_t{80}, size_t{100}, size_t{115}, size_t{116}, size_t{500},
                        good.size() - packedSize(good, 2), good.size() - 1}) {
        const std::string path = writeFile("short.fnt", Bytes(good.begin(), good.begin() + static_cast<long>(size)));
        EXPECT_EQ(ReadFonts::registerFonts(path.c_str(), RegEnglish | RegHangulSet2), 0) << "cut at " << size;
        expectNothingRegistered("short file");
    }
    EXPECT_EQ(ReadFonts::registerFonts((root_ / "missing.fnt").string().c_str(), 15), 0);
    expectNothingRegistered("missing file");
}

// A byte with its two top bits set is a run length in its low six bits, followed by the value:
// 0xC3 0x07 gives 7, 7, 7. The run of five is cut to the block. 0xC1 0xC5 is a run of one, needed
// because 0xC5 alone would read as a length; it leaves two bytes unfilled, so the result is 0.
TEST_F(RegisterFonts, UnpackingStopsAtTheBlock) {
    struct Case {
        const char* what;
        Bytes packed;
        DWORD size;
        int16_t filled;
        Bytes expected;
    } cases[] = {
        {"exactly filled", {0xC3, 0x07}, 3, 1, {7, 7, 7}},
        {"surplus dropped", {0xC5, 0x07, 0x09}, 3, 1, {7, 7, 7}},
        {"short", {0xC1, 0xC5}, 3, 0, {0xC5, 0, 0}},
    };
    for (const Case& c : cases) {
        Bytes dest(c.size, 0);
        EXPECT_EQ(ReadFonts::readToMemory(dest.data(), c.size, c.packed.data(), static_cast<WORD>(c.packed.size())),
                  c.filled)
            << c.what;
        EXPECT_EQ(dest, c.expected) << c.what;
    }
}

using FindFontFile = HangulTest;

TEST_F(FindFontFile, SearchesProgramThenWindowsThenSystemDirectory) {
    char dest[HanDirSize];
    char module[HanDirSize];
    GetModuleFileName(w16::ApplicationInstance(), module, HanDirSize);
    std::string programDir = module;
    // Cutting at the last backslash leaves the directory without a trailing one.
    programDir.resize(programDir.rfind('\\'));
    ASSERT_EQ(getHanDir(w16::ApplicationInstance(), "ignored", dest), dest);
    EXPECT_EQ(std::string(dest), programDir + "\\HANBIO.FNT");

    // An instance without a module file searches the root first, then the Windows directory.
    writeFile("biorhythm/HANBIO.FNT", {1});
    char windows[HanDirSize];
    GetWindowsDirectory(windows, HanDirSize);
    ASSERT_EQ(getHanDir(0x0FFF, nullptr, dest), dest);
    EXPECT_EQ(std::string(dest), std::string(windows) + "\\HANBIO.FNT");

    // While the Windows directory holds a copy, the search stops there. Removing it lets the
    // search reach the system directory.
    std::filesystem::remove(windowsDir() / "HANBIO.FNT");
    char system[HanDirSize];
    GetSystemDirectory(system, HanDirSize);
    ASSERT_EQ(getHanDir(0x0FFF, nullptr, dest), dest);
    EXPECT_EQ(std::string(dest), std::string(system) + "\\HANBIO.FNT");
}

// 9, 10 and 12 are the English flag 8 plus the bit of set 0, 1 or 2. Numbers outside 0 to 2,
// negative ones included, fall back to set 2.
TEST(Cvthan, AsksForTheEnglishFontAndOneSet) {
    struct Case {
        int16_t hangulFont;
        WORD expected;
    } cases[] = {{0, 9}, {1, 10}, {2, 12}, {3, 12}, {-1, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(CVTHAN(c.hangulFont), c.expected) << c.hangulFont;
}
