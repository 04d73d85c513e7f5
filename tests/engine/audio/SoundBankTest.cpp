/*
 * Reads the recorded file of each item in the sound bank and checks its loudness, its balance
 * around zero and its two ends.
 */
#include <algorithm>
#include <cstdint>
#include <fstream>

#include "engine/audio/SoundBank.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"

namespace {

/// Left and right in turn.
std::vector<std::int16_t> SamplesOf(const SoundItem& item) {
    constexpr int kHeaderBytes = 44;
    std::ifstream file(item.file, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so tellg gives its size; each sample takes two bytes.
    std::vector<std::int16_t> samples((static_cast<std::size_t>(file.tellg()) - kHeaderBytes) / 2);
    file.seekg(kHeaderBytes).read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
    return samples;
}

using SoundBankTest = EngineTest;

TEST_F(SoundBankTest, NoRecordingClipsOrClicksOrIsLopsided) {
    for (const SoundCategory& category : Resources::Load<SoundBank>("Sounds")->Categories()) {
        for (const SoundItem& item : category.items) {
            SCOPED_TRACE(item.name);
            const std::vector<std::int16_t> samples = SamplesOf(item);
            const auto [low, high] = std::ranges::minmax(samples);
            EXPECT_LT(std::max<int>(-low, high), 30'000);
            // The weaker of the two peaks must be strong too, which a wave shifted to one side of
            // zero fails.
            EXPECT_GT(std::min<int>(-low, high), 5'000);

            // A loop runs from its end into its start; anything else comes from silence and goes back to it.
            const int first = samples.front();
            // Channels alternate, so the last left sample is the second from the end, and left is
            // compared with left.
            const int last = samples[samples.size() - 2];
            EXPECT_LT(item.loop ? std::abs(first - last) : std::abs(first) + std::abs(last), item.loop ? 1'000 : 20);
        }
    }
}

}  // namespace
