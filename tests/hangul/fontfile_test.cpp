/*
 * Checks the run-length coding of glyph data, first by unpacking hand-written bytes and then by
 * packing random data and unpacking it again. A byte of 0xC0 or more is a marker whose low six
 * bits count the repeats of the next byte, so 0xC3 0x11 stands for three 0x11.
 */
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
        // The filler shows up in the comparison if unpackRuns reports more bytes than it wrote.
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
        // About two thirds of the bytes are 0xC0 or 0xC1, which look like markers and often
        // repeat. The fixed seed makes a failure repeatable.
        for (BYTE& b : data)
            b = random() % 3 == 0 ? static_cast<BYTE>(random()) : static_cast<BYTE>(0xC0 + random() % 2);
        const Bytes packed = packRuns(data.data(), data.size());
        // The spare byte lets an unpacking that yields too much show in the returned count.
        Bytes back(data.size() + 1, 0);
        ASSERT_EQ(unpackRuns(back.data(), back.size(), packed.data(), packed.size()), data.size());
        back.resize(data.size());
        EXPECT_EQ(back, data);
    }
}
