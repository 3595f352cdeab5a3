// MessageBeep as a short tone.
//
// Implements: one tone per MessageBeep type, synthesised and queued on the host's audio
// device without waiting for it to play. Where there is no audio device the beep is silent.
//
// Left out: the sound schemes of later Windows versions ([sounds] in WIN.INI).
#pragma once

#include "wintypes.h"

#include <cstdint>
#include <SDL.h>
#include <vector>

namespace w16::sdl {

struct Tone {
    int frequency; // Hz
    int milliseconds;
};

// The speaker beep (0xFFFF) and MB_OK share a tone; the icon types each have their own.
Tone ToneFor(UINT type);

// Mono signed 16-bit samples of a sine at `tone`, faded in and out so that it does not click.
std::vector<int16_t> ToneSamples(Tone tone, int sampleRate);

class Speaker {
  public:
    Speaker() = default;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    void beep(UINT type);

  private:
    bool open();

    bool tried_ = false;
    bool audioStarted_ = false;
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 0;
};

} // namespace w16::sdl
