/*
 * Plays particle effects through the pool and checks that finished copies are used again, that a
 * recolouring lasts for one play, and that sounds start on every play. The fixture installs a
 * one-particle effect under a template path before it loads a pool that lists it. Playing finds
 * the emitters of copies in use and comes back empty once they have finished.
 */
#include "engine/audio/Sound.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/scene/Resources.h"
#include "run/effects/PFXPool.h"
#include "support/GameTest.h"

namespace {

/// The sounds that the effects' own animations play.
enum class EffectSound { Explosion, Grow, Splash };

}  // namespace

// An explicit specialisation has to stand in a namespace that encloses its template, so the
// unnamed one closes before it.
template <>
struct NameList<EffectSound> : ListedNames<EffectSound, NameKind::SoundItem> {};

namespace {

class PFXPoolTest : public GameTest {
protected:
    PFXPoolTest() {
        Resources::Override("templates/Pop.json", R"({
            "ParticleEmitter": { "sprites": ["effects/particles/dot"], "burst": 1, "startColor": "#000000" },
            "PFXRecolour": { "colors": [{ "sys": ".", "minCol": "#00ff00" }] } })");
        LoadObjects(
            R"({ "Pool": { "PFXPool": { "pfxTemplates": ["templates/Pop"] } }, "Fish": { "position": [5, 0, 0] } })");
    }

    static std::vector<Ref<ParticleEmitter>> Playing() { return Scene::Root().FindAllBelow<ParticleEmitter>(); }
    static const SceneObject& Pop() { return Resources::Template("templates/Pop"); }
};

TEST_F(PFXPoolTest, GrowsOnlyWhileEveryCopyIsBusy) {
    const int objects = Scene::ObjectCount();
    for (int round = 0; round < 2; ++round) {
        // Four copies at once are one more than the pool has ready, so the first round adds one
        // object and the second adds none.
        for (int i = 0; i < 4; ++i) PFXPool::instance->PlayPFX(Pop(), {1, 2, 0}, Layer::Named("BG"), &At("Fish"));
        StepSeconds(0.5f);
        ASSERT_EQ(Playing().size(), 4);
        const SceneObject& copy = Playing()[0]->Owner();
        // The copy hangs under the fish at x 5, yet its place in the scene stays the one asked
        // for.
        EXPECT_EQ(copy.Position(), Vec3(1, 2, 0));
        EXPECT_EQ(copy.Parent(), &At("Fish"));
        EXPECT_EQ(copy.OwnLayer(), Layer::Named("BG"));
        StepSeconds(1);
        EXPECT_TRUE(Playing().empty());
        EXPECT_EQ(Scene::ObjectCount(), objects + 1);
    }
}

TEST_F(PFXPoolTest, RecoloursForOnePlayAndSkipsTransparentAndSurplusColours) {
    // The clear minimum leaves the template's green in place, the red maximum applies, and the
    // second pair is surplus to the template's single colour entry.
    const PFXColours colours[] = {{Color::Clear(), {1, 0, 0}}, {}};
    PFXPool::instance->PlayColouredPFX(Pop(), {}, colours);
    const Ref<ParticleEmitter> emitter = Playing().at(0);
    EXPECT_EQ(emitter->StartColor().min, Color(0, 1, 0));
    EXPECT_EQ(emitter->StartColor().max, Color(1, 0, 0));
    StepSeconds(1.5f);
    EXPECT_EQ(emitter->StartColor().min, Color::Black());
}

// Uses the plain fixture with a pool that lists no templates, so these effects are ones it was not
// told of.
TEST_F(GameTest, AnEffectThatIsHeardSoundsEveryTimeItPlays) {
    LoadObjects(R"({ "Pool": { "PFXPool": {} } })");
    for (const auto& [effect, sound] : {std::pair{"Splash", EffectSound::Splash},
                                        {"MineExplosion", EffectSound::Explosion},
                                        {"Transformation", EffectSound::Grow}}) {
        const SceneObject& original = Resources::Template(std::string("templates/effects/") + effect);
        for (int play = 1; play <= 2; ++play) {
            PFXPool::instance->PlayPFX(original, {});
            Step();
            EXPECT_TRUE(Sound::IsPlaying(sound)) << effect << ", play " << play;
            // Long enough for the copy to go back to the pool and the sound to end.
            StepSeconds(4);
            ASSERT_FALSE(Sound::IsPlaying(sound)) << effect;
        }
    }
}

}  // namespace
