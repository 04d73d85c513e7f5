/*
 * Tests the player's fish and what acts on it: food, enemies, hunger, zones that push, the camera,
 * and the sounds and wake it makes. Most tests empty the sea first, so that nothing but the things
 * they put there can feed, kill or move the fish. A reset in the middle of a test begins another
 * run with the same objects, which shows whether anything is carried over from the run before.
 */
#include <map>

#include "core/names/GameSounds.h"
#include "engine/audio/MixerDevice.h"
#include "engine/base/Log.h"
#include "engine/device/Display.h"
#include "engine/graphics/Trail.h"
#include "engine/physics/BoxCollider.h"
#include "fishtank/catalogue/CharacterArt.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/catalogue/CharacterLoaderScriptable.h"
#include "run/camera/CameraController.h"
#include "run/levelobjects/ForceModifier.h"
#include "state/Inventory.h"
#include "support/RunTest.h"
#include "ui/menus/PauseMenu.h"

namespace {

int Count(CurrencyTypes type) {
    return Inventory::Currencies.Get(type);
}

TEST_F(RunTest, AFullBarRaisesTheLevelUpToTheCapAndIsHalved) {
    // The fifteenth filling is one more than the cap of 14 allows: the level stays, and the bar is
    // halved all the same.
    for (int fill = 1; fill <= 15; ++fill) {
        Fish().SetHealth(Fish().MaxHealth());
        EXPECT_EQ(Fish().Level(), std::min(fill, 14));
        EXPECT_EQ(Fish().Health(), Fish().MaxHealth() / 2);
    }
}

TEST_F(RunTest, TheSameHunterKillsASmallerFishAndFeedsOneOfItsLevel) {
    EmptyTheSea();
    Fish().SetLevel(2);
    Put("enemies/reef/Minnow");
    Step();
    const float fromMinnow = Fish().Health() - Fish().MaxHealth() / 2;
    Put("enemies/reef/Piranha");
    Step();
    // Counted from the half-full bar, so the 4 is a sum: one share from the minnow and three from
    // the piranha.
    EXPECT_NEAR(Fish().Health() - Fish().MaxHealth() / 2, 4 * fromMinnow, 0.001);
    EXPECT_EQ(Count(CurrencyTypes::FishEaten), 2);

    // Puts the fish back to the lowest level, where the piranha that fed it before is too big for
    // it.
    GameController::ResetGame.Raise();
    Put("enemies/reef/Piranha");
    Step();
    EXPECT_TRUE(IsDead());
    EXPECT_EQ(Logged("Player killed by: Piranha"), 1);
}

TEST_F(RunTest, HitsAfterADeathOrAFadeAreSkipped) {
    EmptyTheSea();
    Fish().SetLevel(4);
    // So little is missing that a single minnow fills the bar and lifts the fish to level 5.
    Fish().SetHealth(Fish().MaxHealth() - 0.01f);
    // Whichever of the two is eaten first transforms the fish, which fades the other.
    Put("enemies/reef/Minnow");
    Put("enemies/reef/Minnow");
    Step();
    EXPECT_EQ(Fish().Level(), 5);
    // Both minnows touch the fish in the same step. The second is already faded when its turn
    // comes and must not count as eaten.
    EXPECT_EQ(Count(CurrencyTypes::FishEaten), 1);

    EmptyTheSea();
    Put("enemies/deep/Gulper");
    Put("enemies/deep/Gulper");
    Step();
    // Either of the two would kill. The first does, and the second finds the fish dead, so one
    // death is logged.
    EXPECT_EQ(Logged("Player killed by"), 1);
}

TEST_F(RunTest, AMineKillsAtAnyLevelAndSilencesTheHungerAlarm) {
    EmptyTheSea();
    // The highest level there is, so size can't be what makes the mine deadly.
    Fish().SetLevel(14);
    // Nearly empty, which sets off the alarm that the death has to end.
    Fish().SetHealth(1);
    Step();
    ASSERT_TRUE(Sound::IsPlaying(GameSound::UI_TimeWarning));
    Put("enemies/SeaMine");
    StepSeconds(0.3f);
    EXPECT_TRUE(IsDead());
    EXPECT_FALSE(Sound::IsPlaying(GameSound::UI_TimeWarning));
}

TEST_F(RunTest, LeavingARunSilencesTheHungerAlarm) {
    Fish().SetHealth(1);
    Step();
    ASSERT_TRUE(Sound::IsPlaying(GameSound::UI_TimeWarning));
    // The pause menu isn't showing during a run, so the search has to include inactive objects.
    Scene::Root().FindBelow<PauseMenu>(Search::IncludeInactive)->Exit();
    StepSeconds(0.3f);
    EXPECT_FALSE(Sound::IsPlaying(GameSound::UI_TimeWarning));
}

TEST_F(RunTest, TheMouthPassesOverFoodThatIsNoEnemy) {
    EmptyTheSea();
    SceneObject& crumb = Scene::Create("Crumb");
    // On the layer where the mouth looks for food, with a collider to be found by, but without an
    // Enemy to eat.
    crumb.SetLayer(Layer::Named("Food"));
    crumb.SetPosition(Vec3(Fish().Position() + Vec2(0, 4)));
    crumb.Add<BoxCollider>().SetSize({1, 1});
    Step(2);
    // An error raised for the missing enemy would be caught and counted here rather than end the
    // test.
    EXPECT_EQ(Log::EscapedCount(), 0);
}

TEST_F(RunTest, TheWakeIsAsWideInEveryRun) {
    const auto width = [] { return Fish().Owner().FindBelow<Trail>()->WidthMultiplier(); };
    // Gets two widths a run: even places hold the one at the start, odd places the one at level 3.
    std::vector<float> widths;
    for (int run = 0; run < 3; ++run) {
        EmptyTheSea();
        widths.push_back(width());
        Fish().SetLevel(3);
        StepSeconds(1);
        widths.push_back(width());
        GameController::ResetGame.Raise();
    }
    EXPECT_GT(widths[1], widths[0]);
    // Compares a width with the same moment of the run before. Growth that a reset failed to undo
    // would make the later ones wider.
    for (std::size_t i = 2; i < widths.size(); ++i) EXPECT_FLOAT_EQ(widths[i], widths[i - 2]);
}

TEST_F(RunTest, AFishThatStopsHeadingLeftStaysUpright) {
    EmptyTheSea();
    Fish().ModifyWantedVelocity({-1, 0});
    StepSeconds(0.3f);
    Fish().ModifyWantedVelocity({});
    StepSeconds(0.5f);
    const SceneObject& model = Fish().Owner().FindBelow<Trail>()->Owner();
    // Facing left is a turn by 180 degrees, which alone would put the fish on its back. The
    // negative y scale mirrors it upright, and both must last once it stops.
    EXPECT_FLOAT_EQ(model.LocalAngles().z, 180);
    EXPECT_LT(model.LocalScale().y, 0);
}

/// Tells what would be heard of one sound.
struct Earphone : MixerDevice {
    explicit Earphone(std::string item) : item(std::move(item)) {}

    void Play(int voice, const std::string& file, int /*semitones*/, bool /*loop*/, float volume) override {
        // Voices playing other files are left out, so the map holds the wanted sound alone.
        if (file.find(item) != std::string::npos) voices[voice] = {volume, false};
    }
    void SetVolume(int voice, float volume) override {
        // The check matters because the index operator would add an entry for a voice that belongs
        // to another sound.
        if (voices.contains(voice)) voices[voice].volume = volume;
    }
    void SetPaused(int voice, bool paused) override {
        if (voices.contains(voice)) voices[voice].paused = paused;
    }
    void Stop(int voice) override { voices.erase(voice); }

    // A voice that still plays but is paused or at volume zero counts as silent, so the test
    // accepts any of these ways to quiet it.
    bool Hears() const {
        return std::ranges::any_of(voices,
                                   [](const auto& entry) { return !entry.second.paused && entry.second.volume > 0; });
    }

    struct Heard {
        float volume = 0;
        bool paused = false;
    };
    std::string item;
    std::map<int, Heard> voices;
};

TEST_F(GameTest, TheSwimmingSoundIsHeardOnlyWhileTheFishSwims) {
    // Installed before the launch, so that the game's first sounds already go through it.
    auto& earphone = Devices::Install<MixerDevice>(std::make_unique<Earphone>("Move_Loop"));
    Launch();
    // Begins a run and swims until the sound is heard. The second call also shows that leaving the
    // first run didn't silence it for good.
    const auto swim = [&] {
        GameController::ResetGame.Raise();
        PanelManager::Instance->EnableOnlyScreen(PanelID::Game);
        Player::instance->ModifyWantedVelocity({1, 0});
        StepSeconds(0.5f);
        EXPECT_TRUE(earphone.Hears());
    };

    // Left from the pause screen for the menu.
    swim();
    GameController::SetCurrentState(GameStates::Pause);
    // The reset comes while the game is paused, before the menu shows, so a sound that wakes with
    // the new run has to be quiet there too.
    GameController::ResetGame.Raise();
    GameController::SetCurrentState(GameStates::Menu);
    StepSeconds(0.5f);
    EXPECT_FALSE(earphone.Hears());

    // Dead, and in the menu, where another character is chosen.
    swim();
    Player::instance->Die();
    GameController::SetCurrentState(GameStates::Menu);
    // A change of character replaces the fish's art while it is dead, which must not start the
    // sound again.
    Player::instance->SetNewArt(*CharacterArtLoader::GetSelectedCharacter()->artObj);
    StepSeconds(0.5f);
    EXPECT_FALSE(earphone.Hears());
}

TEST_F(RunTest, AZonePushesWhereItStandsAndOnlyWhileTheRunMoves) {
    EmptyTheSea();
    SceneObject& zone = Put("zones/reef/Current", {0, 500});
    StepSeconds(0.2f);
    // Compared exactly: a zone 500 away may not move the fish at all.
    EXPECT_EQ(Fish().Position(), Vec2());

    zone.SetPosition({});
    const float push = zone.Require<ForceModifier>().ForceAt({}).x;
    ASSERT_GT(push, 1) << "a moved zone pushes where it now stands";
    GameController::SetCurrentState(GameStates::Pause);
    // Long enough for pushes that piled up in the pause to carry the fish far beyond the bound
    // checked at the end.
    StepSeconds(5);
    GameController::SetCurrentState(GameStates::Game);
    // A sharp turn takes the wanted velocity and all pushes at once.
    Fish().ModifyWantedVelocity({0, 0.01f});
    StepSeconds(0.5f);
    // Half a second of the push, with some room for the way the speed builds up.
    EXPECT_NEAR(Fish().Position().x, push * 0.5f, 0.4);
}

TEST_F(RunTest, ARestartForgetsPushesThatNoStepUsed) {
    EmptyTheSea();
    // The zone pushes after the fish has stepped, so one push is left over when the run is left.
    SceneObject& zone = Put("zones/reef/Current");
    Step();
    // With the zone gone no new push can arise, so movement after the reset could come only from
    // the one left over.
    zone.DestroyNow();
    GameController::SetCurrentState(GameStates::Pause);
    GameController::ResetGame.Raise();
    // Taken after the reset, so it is the new run's starting place.
    const Vec2 start = Fish().Position();
    Step(10);
    EXPECT_EQ(Fish().Position(), start);
}

TEST_F(RunTest, TaperingForcesFadeAndAZeroDirectionPushesNothing) {
    LoadObjects(R"({
        "Pull": { "ForceModifier": { "m_type": "AttractTapering", "forceAmount": 8, "effectingArea": [9, 9, 4, 4] } },
        "Still": { "ForceModifier": { "m_type": "DirectionalTapering", "forceAmount": 8, "effectingArea": [0, 0, 4, 4] } }
    })");
    const auto& pull = At("Pull").Require<ForceModifier>();
    // One to the right of the centre the pull is 7 to the left, a little under the full 8. At the
    // centre there is no direction to pull in, and at 2, half the width of the area, nothing is
    // left.
    EXPECT_EQ(pull.ForceAt({1, 0}), Vec2(-7, 0));
    EXPECT_EQ(pull.ForceAt({}), Vec2());
    EXPECT_EQ(pull.ForceAt({2, 0}), Vec2());
    // A direction without length can't be scaled to length one; dividing by zero would give values
    // that aren't numbers, so no push is expected instead.
    EXPECT_EQ(At("Still").Require<ForceModifier>().ForceAt({1, 0}), Vec2());
}

TEST_F(RunTest, AShortShakeDoesNotCutALongOneWhichEndsWhereItBegan) {
    EmptyTheSea();
    CameraController& camera = *CameraController::instance;
    const Vec3 rest = camera.Owner().LocalPosition();
    camera.StartScreenShake(1, 2);
    // Shorter and without strength. If it replaced the first shake, the camera would be still at
    // half a second.
    camera.StartScreenShake(0.1f, 0);
    StepSeconds(0.5f);
    EXPECT_NE(camera.Owner().LocalPosition(), rest);
    StepSeconds(0.6f);
    // Compared exactly, since an offset left behind would add up from shake to shake.
    EXPECT_EQ(camera.Owner().LocalPosition(), rest);
}

// Otherwise, until the next level-up, fish near the edges of a wider window would stand still in plain sight.
TEST_F(RunTest, AWindowThatChangesSizeIsSeenWholeFromTheNextFrame) {
    EmptyTheSea();
    const CameraController& camera = *CameraController::instance;
    for (const Vec2 size : {Vec2(768, 1024), Vec2(540, 960), Vec2(1080, 1080)}) {
        Display::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Step();
        // A point at 97 percent of the window must be in view and one at 103 percent must not, so
        // the view fits the new shape closely. One frame has to be enough for that.
        EXPECT_TRUE(camera.CheckPointInRealCamera(camera.GetWorldPos(size * 0.97f).XY())) << size.x;
        EXPECT_FALSE(camera.CheckPointInRealCamera(camera.GetWorldPos(size * 1.03f).XY())) << size.x;
    }
    const Vec2 edge = camera.GetWorldPos(Display::Size() * Vec2(0.96f, 0.5f)).XY();
    // Put places things relative to the fish, so its position is taken off to reach the spot just
    // inside the right edge.
    const SceneObject& minnow = Put("enemies/reef/Minnow", edge - Fish().Position());
    const Vec3 start = minnow.Position();
    StepSeconds(0.5f);
    // A fish that counts as out of view stands still, so movement shows that the wider edge is
    // taken as seen.
    EXPECT_NE(minnow.Position(), start);
}

}  // namespace
