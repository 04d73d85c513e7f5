#pragma once

#include <string>

#include "engine/device/Device.h"

/// Makes the sound manager's voices heard. Every change of level is eased over a few milliseconds, so none clicks.
class MixerDevice : public Device {
public:
    /// Voices are numbered from 0.
    static constexpr int kVoiceCount = 32;

    /// Starts a WAV file on a voice, in place of what it was playing, shifted in pitch by `semitones`.
    virtual void Play(int voice, const std::string& file, int semitones, bool loop, float volume) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void Stop(int voice) = 0;
};
