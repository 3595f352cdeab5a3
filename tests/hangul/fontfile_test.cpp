#include "hangul/fontfile.h"

#include "hangul/jamo.h"

#include <gtest/gtest.h>

#include <random>

using namespace hangul;
using Bytes = std::vector<BYTE>;

TEST(Packing, UnpacksRunsAndLiterals) {
    struct Case {
        const char* what;
        Bytes packed;
        size_t destSize;
        Bytes expected;
    } cases[] = {
        {"literals", {0x00, 0x7F, 0xBF}, 8, {0x00, 0x7F, 0xBF}},
        {"run of three", {0xC3, 0x11}, 8, {0x11, 0x11, 0x11}},
        {"run of zero consumes its value", {0xC0, 0x22, 0x33}, 8, {0x33}},
        {"a marker as a single value", {0xC1, 0xC5}, 8, {0xC5}},
        {"marker without value ends the data", {0x44, 0xC5}, 8, {0x44}},
        {"longest run", {0xFF, 0x01}, 80, Bytes(63, 0x01)},
        {"surplus is dropped", {0xC5, 0x09, 0x07}, 3, {0x09, 0x09, 0x09}},
        {"nothing fits in nothing", {0x01}, 0, {}},
    };
    for (const Case& c : cases) {
        Bytes dest(c.destSize, 0xEE);
        const size_t written = unpackRuns(dest.data(), dest.size(), c.packed.data(), c.packed.size());
        dest.resize(written);
        EXPECT_EQ(dest, c.expected) << c.what;
    }
}

TEST(Packing, PackingRoundTrips) {
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        Bytes data(random() % 700);
        for (BYTE& b : data)
            b = random() % 3 == 0 ? static_cast<BYTE>(random()) : static_cast<BYTE>(0xC0 + random() % 2);
        const Bytes packed = packRuns(data.data(), data.size());
        Bytes back(data.size() + 1, 0);
        ASSERT_EQ(unpackRuns(back.data(), back.size(), packed.data(), packed.size()), data.size());
        back.resize(data.size());
        EXPECT_EQ(back, data);
    }
}

namespace {

// A file of three sets whose glyphs are filled with their set number plus one.
Bytes makeFile() {
    Bytes file(DataOffset, 0);
    for (unsigned set = 0; set < SetCount; ++set) {
        const WORD count = static_cast<WORD>(setLayout(set).glyphsNeeded);
        const Bytes glyphs(count * GlyphBytes, static_cast<BYTE>(set + 1));
        const Bytes packed = packRuns(glyphs.data(), glyphs.size());
        writeHeader({{}, count, static_cast<WORD>(packed.size())}, &file[PreambleSize + HeaderSize * set]);
        file.insert(file.end(), packed.begin(), packed.end());
    }
    return file;
}

void setHeader(Bytes& file, unsigned set, WORD glyphs, WORD packed) {
    writeHeader({{}, glyphs, packed}, &file[PreambleSize + HeaderSize * set]);
}

} // namespace

TEST(FontFile, ReadsEachSetOfAGoodFile) {
    const Bytes file = makeFile();
    for (unsigned set = 0; set < SetCount; ++set) {
        const auto glyphs = readSet(file.data(), file.size(), set);
        ASSERT_TRUE(glyphs) << set;
        EXPECT_EQ(*glyphs, Bytes(setLayout(set).glyphsNeeded * GlyphBytes, static_cast<BYTE>(set + 1)));
    }
}

TEST(FontFile, DamagedFilesAreRefused) {
    const Bytes good = makeFile();
    struct Case {
        const char* what;
        void (*damage)(Bytes&);
    } cases[] = {
        {"too few glyphs", [](Bytes& f) { setHeader(f, 2, 209, parseHeader(&f[PreambleSize + 18]).PackedSize); }},
        {"packed size beyond the file", [](Bytes& f) { setHeader(f, 2, 210, 0xFFFF); }},
        {"packing that does not fill the set", [](Bytes& f) { f[f.size() - 2] = 0x01; }},
        {"earlier set claims the data", [](Bytes& f) {
             const SetHeader h = parseHeader(&f[PreambleSize]);
             setHeader(f, 0, h.GlyphCount, static_cast<WORD>(h.PackedSize + 40));
         }},
    };
    for (const Case& c : cases) {
        Bytes file = good;
        c.damage(file);
        EXPECT_FALSE(readSet(file.data(), file.size(), 2)) << c.what;
    }
    for (size_t size = 0; size < good.size(); size += size < 200 ? 1 : 97)
        EXPECT_FALSE(readSet(good.data(), size, 2)) << "truncated to " << size;
    EXPECT_TRUE(readSet(good.data(), good.size(), 2));
    EXPECT_FALSE(readSet(good.data(), good.size(), 3));
}
