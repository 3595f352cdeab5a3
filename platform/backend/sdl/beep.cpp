/*
 * Turns a beep type into a pitch and length, renders that as samples, and queues them on an SDL
 * audio device opened at the first beep and kept until the speaker is destroyed. A failed open is
 * remembered, so later beeps return at once.
 */
#include "platform/backend/sdl/beep.h"

#include "user.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace w16::sdl {

namespace {

constexpr int kFadeMilliseconds = 5;
constexpr double kVolume = 0.3;

} // namespace

Tone ToneFor(UINT type) {
    // Bits 4 to 7 carry the icon, so button flags are ignored: 0x0034 gives 0x30, while 0xFFFF
    // gives 0xF0 and takes the default.
    switch (type & 0x00F0) {
    case MB_ICONHAND: return {440, 200};
    case MB_ICONQUESTION: return {660, 120};
    case MB_ICONEXCLAMATION: return {550, 150};
    case MB_ICONASTERISK: return {880, 120};
    default: return {750, 100};
    }
}

std::vector<int16_t> ToneSamples(Tone tone, int sampleRate) {
    const int count = sampleRate * tone.milliseconds / 1000;
    // Capped at half the tone so the two fades never overlap; at 44100 Hz it is 220 samples.
    const int fade = std::min(sampleRate * kFadeMilliseconds / 1000, count / 2);
    std::vector<int16_t> samples(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        double envelope = 1.0;
        if (fade > 0 && i < fade) envelope = static_cast<double>(i) / fade;
        if (fade > 0 && count - 1 - i < fade) envelope = static_cast<double>(count - 1 - i) / fade;
        const double phase = 2.0 * std::numbers::pi * tone.frequency * i / sampleRate;
        samples[static_cast<size_t>(i)] =
            static_cast<int16_t>(std::lround(32767.0 * kVolume * envelope * std::sin(phase)));
    }
    return samples;
}

Speaker::~Speaker() {
    if (device_) SDL_CloseAudioDevice(device_);
    // Tracked apart from the device, since the subsystem can start and the device still fail to
    // open.
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::open() {
    if (tried_) return device_ != 0;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audioStarted_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) return false;
    // The device may run at another rate than asked, and samples made for 44100 would then change
    // pitch.
    sampleRate_ = got.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void Speaker::beep(UINT type) {
    if (!open()) return;
    // Beeps that come faster than they play are dropped rather than stacked up.
    if (SDL_GetQueuedAudioSize(device_) > 0) return;
    const std::vector<int16_t> samples = ToneSamples(ToneFor(type), sampleRate_);
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(int16_t)));
}

} // namespace w16::sdl
