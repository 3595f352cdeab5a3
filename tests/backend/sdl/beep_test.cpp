/*
 * Checks that ToneFor picks a tone from message box flags and that ToneSamples turns a tone into
 * 16-bit samples. Both are judged by their return values alone, so the tests need no listening.
 */
#include "platform/backend/sdl/beep.h"

#include "user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace w16::sdl;

TEST(Beep, EachIconTypeHasItsOwnTone) {
    const UINT types[] = {MB_OK, MB_ICONHAND, MB_ICONQUESTION, MB_ICONEXCLAMATION, MB_ICONASTERISK};
    for (UINT a : types) {
        for (UINT b : types) {
            if (a == b) continue;
            EXPECT_NE(ToneFor(a).frequency, ToneFor(b).frequency) << a << " " << b;
        }
    }
    // An unlisted type falls back to the MB_OK tone.
    EXPECT_EQ(ToneFor(0xFFFF).frequency, ToneFor(MB_OK).frequency);
    // Button bits such as MB_YESNO share the word with the icon and must not change the tone.
    EXPECT_EQ(ToneFor(MB_ICONHAND | MB_YESNO).frequency, ToneFor(MB_ICONHAND).frequency);
}

TEST(Beep, SamplesAreShortAndFadeAtBothEnds) {
    for (int rate : {8000, 44100, 48000}) {
        const Tone tone{440, 200};
        const std::vector<int16_t> samples = ToneSamples(tone, rate);
        // 200 ms is a fifth of a second, so 8000 Hz gives 1600 samples.
        ASSERT_EQ(samples.size(), static_cast<size_t>(rate / 5)) << rate;
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        const auto loudest =
            *std::max_element(samples.begin(), samples.end(),
                              [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
        EXPECT_GT(std::abs(loudest), 8000) << rate;
        EXPECT_LT(std::abs(loudest), 16000) << rate;
    }
    EXPECT_TRUE(ToneSamples({440, 0}, 44100).empty());
}
