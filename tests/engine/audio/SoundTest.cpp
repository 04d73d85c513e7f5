/*
 * Plays sounds from a small bank written in the fixture and checks their timing, loudness, pitch
 * and error reports. Some tests install FakeMixer, which records what it is told in place of
 * making sound; the first runs with no mixer at all. Volumes multiply down the chain from item to
 * category to parent category, and time moves just as the tests step it.
 */
#include <map>

#include "engine/audio/MixerDevice.h"
#include "engine/audio/Sound.h"
#include "engine/base/Error.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"

namespace {

enum class TestSound { Bite, Level_Up, Move_Loop, Yodel };
enum class TestCategory { Inner, Outer };

using TestLists =
    NameLists<ListedNames<TestSound, NameKind::SoundItem>, ListedNames<TestCategory, NameKind::SoundCategory>>;

}  // namespace

template <class E>
requires TestLists::kHolds<E>
struct NameList<E> : TestLists::Of<E> {
};

namespace {

// A voice is in volumes from Play until Stop, so the size of the map is the number of voices in
// use.
struct FakeMixer : MixerDevice {
    void Play(int voice, const std::string&, int semitones, bool, float volume) override {
        pitches.push_back(semitones);
        volumes[voice] = volume;
    }
    void SetVolume(int voice, float volume) override { volumes[voice] = volume; }
    void SetPaused(int, bool) override {}
    void Stop(int voice) override { volumes.erase(voice); }

    std::vector<int> pitches;
    std::map<int, float> volumes;
};

struct Speaker : Component {
    static void Describe(TypeInfo<Speaker>& type) { type.Field("sound", &Speaker::sound); }

    SoundId sound;
};

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        // Yodel is left out of this bank on purpose, since the last test needs a listed name that
        // has no item.
        Resources::Override("sounds/Sounds.json", R"({"categories": [
            {"name": "Outer", "volume": 0.5, "items": [{"name": "Bite", "minGap": 0.1, "pitches": [0, 2]}]},
            {"name": "Inner", "parent": "Outer", "glide": 1, "items": [
                {"name": "Move_Loop", "volume": 0.8, "loop": true}, {"name": "Level_Up"}]}]})");
    }

    static FakeMixer& InstallMixer() { return Devices::Install<MixerDevice>(std::make_unique<FakeMixer>()); }
};

TEST_F(SoundTest, WithoutAMixerSoundsStillLastAsLongAsTheirRecordings) {
    const SoundHandle loop = Sound::Play(TestSound::Move_Loop);
    const SoundHandle jingle = Sound::Play(TestSound::Level_Up);
    StepSeconds(0.5f);
    // Level_Up belongs to Inner, whose parent is Outer, so the pause reaches it and the next ten
    // seconds do not count towards its length.
    Sound::PauseCategory(TestCategory::Outer);
    StepSeconds(10);
    EXPECT_TRUE(Sound::IsPlaying(TestSound::Level_Up));

    Sound::UnpauseCategory(TestCategory::Outer);
    StepSeconds(10);
    EXPECT_FALSE(jingle);
    EXPECT_TRUE(loop);
    Sound::Stop(TestSound::Move_Loop);
    EXPECT_FALSE(loop);
}

TEST_F(SoundTest, WhatIsHeardFollowsTheHandleEveryCategoryAndTheMute) {
    FakeMixer& mixer = InstallMixer();
    Sound::Play(TestSound::Move_Loop);
    // A loop that is already playing is not given a second voice.
    const SoundHandle loop = Sound::Play(TestSound::Move_Loop);
    ASSERT_EQ(mixer.volumes.size(), 1u);
    const float& heard = mixer.volumes.begin()->second;
    // The item's 0.8 times Outer's 0.5.
    EXPECT_FLOAT_EQ(heard, 0.4f);

    loop.SetVolume(1);
    Sound::SetCategoryVolume(TestCategory::Inner, 0);
    EXPECT_EQ(Sound::CategoryVolume(TestCategory::Inner), 0);
    StepSeconds(0.5f);
    // The handle's 1 replaces the item's 0.8, and half of Inner's one-second glide to 0 has
    // passed: 1 * 0.5 * 0.5 = 0.25. CategoryVolume already reported the target.
    EXPECT_NEAR(heard, 0.25f, 0.01f);

    Sound::SetMuted(true);
    Step();
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(loop);
}

TEST_F(SoundTest, RepeatsAreSpacedAndTakeTheirPitchesInTurn) {
    const FakeMixer& mixer = InstallMixer();
    for (int frame = 0; frame < 16; ++frame) {
        Sound::Play(TestSound::Bite);
        Step();
    }
    // A gap of 0.1 seconds is about six frames, so three of the 16 calls are heard, and the third
    // starts the list of pitches over.
    EXPECT_EQ(mixer.pitches, (std::vector{0, 2, 0}));
}

TEST_F(SoundTest, AnUnknownItemIsLoggedInCodeAndFailsTheLoadInContent) {
    EXPECT_FALSE(Sound::Play(SoundId{}));
    EXPECT_FALSE(Sound::Play(TestSound::Yodel));
    // One report for two failed calls: an empty id is refused without this message.
    EXPECT_EQ(Logged("no sound item"), 1);

    Types::Add<Speaker>();
    EXPECT_THROW(LoadObjects(R"({"Box": {"Speaker": {"sound": "Yodel"}}})"), ContentError);
}

}  // namespace
