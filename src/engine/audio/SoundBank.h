#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"

/// A sound that can be played by name.
struct SoundItem {
    static void Describe(TypeInfo<SoundItem>& type);

    std::string name;
    float volume = 1;
    bool loop = false;
    /// Seconds before it may start again.
    float minGap = 0.04f;
    /// Semitones, used in turn.
    std::vector<int> pitches{0};

    /// The WAV file that the build rendered, and its length in seconds.
    std::string file;
    float length = 0;
};

/// Items that are turned up, turned down and paused together.
struct SoundCategory {
    static void Describe(TypeInfo<SoundCategory>& type);

    std::string name;
    /// An earlier category that this one is nested in, or empty.
    std::string parent;
    float volume = 1;
    /// Seconds that a change from silent to full takes to be heard.
    float glide = 0;
    std::vector<SoundItem> items;
};

/// The sound manager's data, in content/sounds/.
class SoundBank : public Asset {
public:
    static void Describe(TypeInfo<SoundBank>& type);

    const std::vector<SoundCategory>& Categories() const { return categories; }

private:
    void OnLoaded() override;

    std::vector<SoundCategory> categories;
};
