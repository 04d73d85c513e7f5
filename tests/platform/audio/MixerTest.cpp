/*
 * Tests the mixer without a real sound device, by choosing SDL's audio driver through the
 * environment before Mixer::Open: one test leaves no device to open, the other records to a file
 * and measures its loudest sample.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/audio/Mixer.h"
#include "support/EngineTest.h"

namespace {

float PeakOf(const std::string& recording) {
    float peak = 0;
    // An incomplete sample at the end, as when the file is still being written, is left out.
    for (std::size_t at = 0; at + sizeof(float) <= recording.size(); at += sizeof(float)) {
        float sample = 0;
        std::memcpy(&sample, &recording[at], sizeof sample);
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

using MixerTest = EngineTest;

TEST_F(MixerTest, WithoutASoundDeviceThereIsNoMixer) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(Mixer::Open());
    EXPECT_EQ(Logged("playing without sound"), 1);
}

TEST_F(MixerTest, EveryVoiceAtOnceDoesNotClip) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (dataFolder.Path() + "/mix").c_str(), 1);
    const std::string file = Application::Settings().builtContentFolder + "/sounds/Move_Loop.wav";
    const auto peak = [&] { return PeakOf(dataFolder.Read("mix")); };

    auto mixer = Mixer::Open();
    ASSERT_TRUE(mixer);
    for (int voice = 0; voice < Mixer::kVoiceCount; ++voice) mixer->Play(voice, file, 0, true, 1);
    // Waits at most 200 times 50 ms, which is 10 seconds.
    for (int tries = 0; tries < 200 && peak() < 0.9f; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Closing the mixer first means that nothing more is written while the final peak is read.
    mixer.reset();
    EXPECT_NEAR(peak(), 0.95f, 0.001f);
}

}  // namespace
