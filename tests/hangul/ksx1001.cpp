/*
 * Builds the syllable list by walking the EUC-KR codes of 25 rows with 94 cells each, 2350 in all,
 * and converting each code twice, to Johab and to Unicode. The list is made on the first call of
 * ksSyllables and shared by later ones.
 */
#include "tests/hangul/ksx1001.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace {

// Converts one character; returns the bytes written.
size_t convert(const char* from, const char* to, char* in, size_t inSize, char* out, size_t outSize) {
    iconv_t cd = iconv_open(to, from);
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    size_t left = outSize;
    char* dst = out;
    // iconv moves the input pointer and size, but these are copies, so build can pass the same
    // bytes again.
    EXPECT_NE(iconv(cd, &in, &inSize, &dst, &left), static_cast<size_t>(-1));
    iconv_close(cd);
    return outSize - left;
}

std::vector<KsSyllable> build() {
    std::vector<KsSyllable> all;
    for (int lead = 0xB0; lead <= 0xC8; ++lead)
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            char euc[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            unsigned char johab[2] = {};
            convert("EUC-KR", "JOHAB", euc, 2, reinterpret_cast<char*>(johab), 2);
            char ucs[4] = {};
            convert("EUC-KR", "UTF-32LE", euc, 2, ucs, 4);
            char32_t u = 0;
            // The lowest byte comes first, so the loop runs from the last: 00 AC 00 00 becomes
            // 0xAC00.
            for (int i = 3; i >= 0; --i)
                u = u << 8 | static_cast<unsigned char>(ucs[i]);
            all.push_back({static_cast<WORD>(johab[0] << 8 | johab[1]), u});
        }
    return all;
}

} // namespace

const std::vector<KsSyllable>& ksSyllables() {
    static const std::vector<KsSyllable> all = build();
    return all;
}
