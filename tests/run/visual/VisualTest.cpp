/*
 * Loads small scenes that hold visual components, steps time and checks what reaches the
 * materials, emitters, transforms and lines. Content that cannot work is met in two ways: a
 * missing renderer is logged, while an unknown texture name fails the load.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/graphics/Line.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/scene/Resources.h"
#include "support/GameTest.h"

namespace {

using VisualTest = GameTest;

TEST_F(VisualTest, AGroupScrollsOnePrivateMaterialAndWraps) {
    LoadObjects(R"({
        "A": { "SpriteDrawable": { "material": "sea/Reef" },
               "ScrollingUVGroup": { "targetRenderers": [".", "../B"], "speed": [0.5, -0.5] } },
        "B": { "SpriteDrawable": {} },
        "Bare": { "ScrollingUVs": {} } })");
    // Half a unit a second for 2.5 seconds makes 1.25, which wraps to 0.25; the negative speed
    // wraps to -0.25 and keeps its sign.
    StepSeconds(2.5f);
    EXPECT_NEAR((At("B").Require<Drawable>().GetMaterial().textureOffset - Vec2(0.25f, -0.25f)).Length(), 0, 0.001);
    // The group scrolls a material of its own, so the loaded one must stay at zero.
    EXPECT_EQ(Resources::Load<Material>("sea/Reef")->textureOffset, Vec2());
    EXPECT_EQ(Logged("Could not find renderer for 'Bare'"), 1);
}

TEST_F(VisualTest, AScrollerOfATextureThatNoMaterialHasFailsTheLoad) {
    for (const char* scroller : {"ScrollingUVs", "ScrollingUVGroup"}) {
        const std::string content =
            fmt::format(R"({{"A": {{"SpriteDrawable": {{}}, "{}": {{"uvName": "_BumpMap"}}}}}})", scroller);
        EXPECT_THAT([&] { LoadObjects(content); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("no texture '_BumpMap'")))
            << scroller;
    }
}

TEST_F(VisualTest, AnEffectPausesAndResumesOnTime) {
    LoadObjects(R"({ "Fountain": { "PFXPauseResume": { "pfxToPause": "." },
        "ParticleEmitter": { "sprites": ["effects/particles/dot"], "looping": true, "rate": 5 } } })");
    // The times add up to 0.9, 1.1, 3.9 and 4.2 seconds, close on both sides of the pause and of
    // the resumption.
    for (const auto& [seconds, playing] : {std::pair{0.9f, true}, {0.2f, false}, {2.8f, false}, {0.3f, true}}) {
        StepSeconds(seconds);
        EXPECT_EQ(At("Fountain").Require<ParticleEmitter>().IsPlaying(), playing) << seconds;
    }
}

TEST_F(VisualTest, AConstraintBlendsPlaceAndAnglesAsNumbers) {
    // The angles 350 and 10 average to 180 as plain numbers, where the shorter way round would
    // give 0.
    LoadObjects(R"({ "Target": { "position": [4, 0, 0], "angles": 10 },
        "Rig": { "angles": 350, "children": { "Held": { "QV_ParentConstraint": { "targetParent": "/Target", "weight": 0.5 } } } } })");
    Step();
    EXPECT_NEAR(At("Rig/Held").Position().x, 2, 0.001);
    EXPECT_NEAR(At("Rig/Held").Angles().z, 180, 0.01);
}

TEST_F(VisualTest, ALineLoopsThroughTheActivePoints) {
    LoadObjects(R"({ "Rope": { "Line": {}, "StraightLine": { "loop": true, "offset": [0, 1, 0] }, "children": {
        "A": { "position": [1, 0, 0], "children": { "B": { "position": [1, 0, 0] } } },
        "Off": { "active": false } } },
        "Empty": { "Line": {}, "StraightLine": { "loop": true } } })");
    // B counts from A and so lies at 2, the offset lifts each point by 1, the inactive child is
    // left out, and the loop ends by repeating the first point.
    EXPECT_THAT(At("Rope").Require<Line>().Points(), testing::ElementsAre(Vec3(1, 1, 0), Vec3(2, 1, 0), Vec3(1, 1, 0)));
    EXPECT_TRUE(At("Empty").Require<Line>().Points().empty());
}

}  // namespace
