#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/MixerDevice.h"

struct Mix_Chunk;

/// Plays voices on the machine's sound device through SDL2_mixer. A file is read when it is first played.
class Mixer : public MixerDevice {
public:
    /// Logs why and gives nothing when there is no sound device; the game is then silent.
    static std::unique_ptr<Mixer> Open();
    ~Mixer() override;

    void Play(int voice, const std::string& file, int semitones, bool loop, float volume) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(int voice, bool paused) override;
    void Stop(int voice) override;
    void EndFrame() override;

private:
    enum class State { Stopped, Playing, Paused };

    struct Channel {
        State state = State::Stopped;
        float volume = 0;
        /// The mixing thread moves `gain` towards `target` sample by sample.
        std::atomic<float> target = 0;
        std::atomic<float> gain = 0;
    };

    struct Clip {
        std::vector<float> samples;
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, nullptr};
    };

    Mixer() = default;

    static void ApplyGain(int voice, void* stream, int bytes, void* channel);
    static void Limit(void* gain, unsigned char* stream, int bytes);
    Mix_Chunk* Load(const std::string& file, int semitones);
    void SetState(int voice, State state);

    std::array<Channel, kVoiceCount> channels;
    std::map<std::pair<std::string, int>, Clip> clips;
    /// The limiter's present gain; only the mixing thread touches it.
    float limiterGain = 1;
};
