/*
 * Plays pitched sound files on numbered voices, with fades between volumes and a limiter over the
 * whole mix. The game's calls only set a state and a target gain; SDL's mixing thread moves the
 * real gain there in ApplyGain, and EndFrame pauses or halts a voice once its gain has reached 0.
 * EndFrame therefore has to be called regularly, or faded voices go on running in silence. Decoded
 * files are kept by name and pitch until the mixer is destroyed.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/Log.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;

/// A gain goes from silent to full in 30 ms.
constexpr float kGainStep = 1 / (0.03f * kSampleRate);

/// The mix never passes this level, and recovers from being turned down in about a fifth of a second.
constexpr float kCeiling = 0.95f;
constexpr float kLimiterRelease = 1 / (0.2f * kSampleRate);

/// A mixing buffer as samples: left, right, left, right...
std::span<float> Samples(void* stream, int bytes) {
    return {static_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)};
}

/// Reads one of the build's 16-bit stereo files, `speed` times faster than it was made. Empty when it cannot.
std::vector<float> ReadWav(const std::string& file, double speed) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &data, &bytes)) return {};
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);
    // The samples go to the mixer without any conversion of rate or layout, so a file in another
    // format would play wrongly.
    if (format.format != AUDIO_S16SYS || format.channels != 2 || format.freq != kSampleRate) {
        SDL_SetError("it is not 16-bit stereo at %d Hz", kSampleRate);
        return {};
    }

    const auto* source = reinterpret_cast<const Sint16*>(data);
    const std::size_t sourceFrames = bytes / (2 * sizeof(Sint16));
    // A higher speed leaves fewer frames: 1000 frames at speed 2 become 500. At speed 1.5 output
    // frame 1 falls at source position 1.5, halfway between frames 1 and 2.
    std::vector<float> samples(2 * static_cast<std::size_t>(static_cast<double>(sourceFrames) / speed));
    for (std::size_t frame = 0; frame < samples.size() / 2; ++frame) {
        const double position = static_cast<double>(frame) * speed;
        const auto before = static_cast<std::size_t>(position);
        // Below speed 1 the last positions lie past the last source frame, which then stands in
        // for its missing successor.
        const std::size_t after = std::min(before + 1, sourceFrames - 1);
        const auto blend = static_cast<float>(position - static_cast<double>(before));
        for (std::size_t side = 0; side < 2; ++side) {
            const float from = source[2 * before + side];
            const float to = source[2 * after + side];
            samples[2 * frame + side] = (from + (to - from) * blend) / 32768;
        }
    }
    return samples;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The final 0 allows no change of format, so SDL converts for the hardware and the callbacks
    // can count on stereo floats at this rate.
    if (!started || Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        Log::Warning("No sound device ({}); playing without sound", SDL_GetError());
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<Mixer> mixer(new Mixer);
    Mix_AllocateChannels(kVoiceCount);
    // The mixing thread keeps this pointer, so the mixer must stay at one address until its
    // destructor clears the hook.
    Mix_SetPostMix(Limit, &mixer->limiterGain);
    return mixer;
}

Mixer::~Mixer() {
    // The order matters. The mixing thread reads the limiter's gain and the clips' samples in
    // place, so the hook and the voices stop before the clips go, and the chunks are freed while
    // SDL_mixer is still open.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(int voice, const std::string& file, int semitones, bool loop, float volume) {
    // Halting also drops the effect that the last Play registered, so the voice does not have its
    // gain applied twice. If the file cannot be loaded the voice stays silent.
    Mix_HaltChannel(voice);
    Mix_Chunk* chunk = Load(file, semitones);
    if (!chunk) return;

    // A one-shot starts from silence by itself; a loop has to be faded in.
    Channel& channel = channels[voice];
    channel.volume = volume;
    channel.gain = loop ? 0 : volume;
    SetState(voice, State::Playing);
    // Registered before the channel starts, so that even the first buffer gets its gain.
    Mix_RegisterEffect(voice, ApplyGain, nullptr, &channel);
    Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
}

void Mixer::SetVolume(int voice, float volume) {
    channels[voice].volume = volume;
    // Setting the same state again recomputes the target. A paused voice keeps a target of 0 and
    // takes up the new volume when it resumes.
    SetState(voice, channels[voice].state);
}

void Mixer::SetPaused(int voice, bool paused) {
    SetState(voice, paused ? State::Paused : State::Playing);
    if (!paused) Mix_Resume(voice);
}

void Mixer::Stop(int voice) {
    SetState(voice, State::Stopped);
}

void Mixer::EndFrame() {
    // A channel is held or halted only once it has faded out.
    for (int voice = 0; voice < kVoiceCount; ++voice) {
        const Channel& channel = channels[voice];
        // A loop that has just started also has a gain of 0, so the state is tested as well.
        if (channel.state == State::Playing || channel.gain > 0 || !Mix_Playing(voice)) continue;
        if (channel.state == State::Paused) {
            Mix_Pause(voice);
        } else {
            Mix_HaltChannel(voice);
        }
    }
}

void Mixer::SetState(int voice, State state) {
    Channel& channel = channels[voice];
    channel.state = state;
    channel.target = state == State::Playing ? channel.volume : 0;
}

Mix_Chunk* Mixer::Load(const std::string& file, int semitones) {
    // A file that fails keeps its entry with a null chunk, so it is tried and logged only once for
    // each pitch.
    const auto [entry, isNew] = clips.try_emplace({file, semitones});
    Clip& clip = entry->second;
    if (!isNew) return clip.chunk.get();

    // Twelve semitones double the speed: 12 gives 2, 0 gives 1 and -12 gives 0.5.
    clip.samples = ReadWav(file, std::exp2(semitones / 12.0));
    if (clip.samples.empty()) {
        Log::Error("Cannot play {}: {}", file, SDL_GetError());
        return nullptr;
    }
    const auto bytes = static_cast<Uint32>(clip.samples.size() * sizeof(float));
    // The chunk points into `samples` without copying them, so the vector must not change while
    // the clip exists.
    clip.chunk = {Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()), bytes), Mix_FreeChunk};
    return clip.chunk.get();
}

// SDL2_mixer's own volumes change in steps between buffers, which can be heard.
void Mixer::ApplyGain(int, void* stream, int bytes, void* channel) {
    auto& levels = *static_cast<Channel*>(channel);
    const float target = levels.target;
    float gain = levels.gain;
    const std::span<float> samples = Samples(stream, bytes);
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        // Moves by at most one step and lands exactly on the target, which lets EndFrame wait for
        // 0. From 0 to 1 takes 1323 frames.
        gain = std::clamp(target, gain - kGainStep, gain + kGainStep);
        samples[i] *= gain;
        samples[i + 1] *= gain;
    }
    levels.gain = gain;
}

// Turns the mix down when many sounds coincide, rather than let it clip.
void Mixer::Limit(void* gain, unsigned char* stream, int bytes) {
    float& level = *static_cast<float*>(gain);
    const std::span<float> samples = Samples(stream, bytes);
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        // Counting the ceiling as a peak keeps the ratio below from exceeding 1, so quiet sound is
        // never boosted.
        const float peak = std::max({std::abs(samples[i]), std::abs(samples[i + 1]), kCeiling});
        // Turning down is immediate and recovery is gradual. A peak of 1.9 sets the level to 0.5,
        // which gives 0.95; after that each frame wins back 1/8820 of the distance to 1.
        level = std::min(level + (1 - level) * kLimiterRelease, kCeiling / peak);
        samples[i] *= level;
        samples[i + 1] *= level;
    }
}
