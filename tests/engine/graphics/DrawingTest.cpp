/*
 * Renders small scenes and inspects the vertices of the last frame to check draw order, culling,
 * camera layers, meshes, particles and the conversion between screen and world. Objects are loaded
 * from JSON or changed in place, one step draws a frame, and RedsDrawn then tells which dots were
 * drawn and in what order. The last test works without a scene and feeds a DrawList straight to
 * the Batcher. The screen is 540 by 960, so a camera of size 5 shows 96 pixels to the unit.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Batcher.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshDrawable.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteDrawable.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class DrawingTest : public EngineTest {
protected:
    /// Each dot is told apart by the red of its colour.
    DrawingTest() {
        // A dot that sets no red gets 0, so one that should have been culled would show up in
        // RedsDrawn as a 0.
        Resources::Override("templates/Dot.json", R"({ "parameters": { "red": "00" },
            "SpriteDrawable": { "sprite": "effects/particles/dot", "color": "#${red}0000" } })");
        LoadObjects(R"({ "Eye": { "position": [0, 0, -10], "Camera": { "size": 5, "cullingMask": ["Default"] } } })");
    }

    static std::vector<int> RedsDrawn() {
        std::vector<int> reds;
        const std::span<const DrawVertex> vertices = Graphics::LastFrame().Vertices();
        // Each sprite is a quad of four vertices in one colour, so every fourth vertex stands for
        // one sprite.
        for (std::size_t i = 0; i < vertices.size(); i += 4) reds.push_back(vertices[i].color.r);
        return reds;
    }
};

TEST_F(DrawingTest, DrawsFarFirstThenInHierarchyOrderAndOnlyWhatIsSeen) {
    LoadObjects(R"({
        "Near": { "extends": "templates/Dot", "with": { "red": "05" }, "position": [0, 0, -1] },
        "First": { "extends": "templates/Dot", "with": { "red": "02" }, "children": {
            "Fin": { "extends": "templates/Dot", "with": { "red": "03" } } } },
        "Second": { "extends": "templates/Dot", "with": { "red": "04" } },
        "Far": { "extends": "templates/Dot", "with": { "red": "01" }, "position": [0, 0, 1] },
        "OffScreen": { "extends": "templates/Dot", "position": [4, 0, 0] },
        "Behind": { "extends": "templates/Dot", "position": [0, 0, -11] },
        "Masked": { "extends": "templates/Dot", "layer": "UI" } })");
    // The order in which things were switched on must not matter.
    At("First").SetActive(false);
    At("First").SetActive(true);
    Step();
    // Far lies deepest and Near closest to the camera; the three at equal depth follow the
    // hierarchy, a parent before its child and then the next sibling.
    EXPECT_THAT(RedsDrawn(), ElementsAre(1, 2, 3, 4, 5));

    At("Second").SetSiblingIndex(0);
    At("Near").DestroyNow();
    Step();
    // Second now comes before First and its child, but depth still outranks the hierarchy, so Far
    // stays in front of it in the list.
    EXPECT_THAT(RedsDrawn(), ElementsAre(1, 4, 2, 3));
}

// Each level takes as many bits of the order as its family needs, and this path needs more than 64. Down there an
// object draws before its descendants, and siblings in their order, whatever the order they were switched on in.
TEST_F(DrawingTest, FarDownADeepPathThingsStillDrawInHierarchyOrder) {
    std::string objects = R"({ "First": { "extends": "templates/Dot", "with": { "red": "01" }, "children": {
            "Fin": { "extends": "templates/Dot", "with": { "red": "02" }, "children": {
                "Tip": { "extends": "templates/Dot", "with": { "red": "03" } } } } } },
        "Second": { "extends": "templates/Dot", "with": { "red": "04" } } })";
    std::string path;
    for (int level = 0; level < 70; ++level) {
        // Wraps everything so far in one more parent, while path grows by the same step, so that
        // path + "First" still leads to the dot.
        objects = R"({ "Level": { "children": )" + objects + " } }";
        path += "Level/";
    }
    LoadObjects(objects);
    for (const char* name : {"First", "First/Fin"}) {
        SpriteDrawable& drawable = At(path + name).Require<SpriteDrawable>();
        drawable.SetEnabled(false);
        // These two are now the last to be enabled; sorted by that time the dots would come out as
        // 3, 4, 1, 2.
        drawable.SetEnabled(true);
    }
    Step();
    EXPECT_THAT(RedsDrawn(), ElementsAre(1, 2, 3, 4));

    // Switching the object takes its descendants off and on with it, which leaves Second as the
    // one enabled longest.
    At(path + "First").SetActive(false);
    At(path + "First").SetActive(true);
    Step();
    EXPECT_THAT(RedsDrawn(), ElementsAre(1, 2, 3, 4));
}

// Each camera visits only the drawables of its own layers, yet the order stays that of the scene across them.
TEST_F(DrawingTest, OneCameraDrawsItsLayersInHierarchyOrderAndAnotherSeesAnObjectThatChangedLayer) {
    // Eye sees the Default layer too and would draw B a second time.
    At("Eye").SetActive(false);
    LoadObjects(R"({ "Wide": { "position": [0, 0, -10], "Camera": { "size": 5, "cullingMask": ["Default", "Water"] } },
        "Overlay": { "position": [0, 0, -10], "Camera": { "size": 5, "order": 1, "cullingMask": ["UI"] } },
        "A": { "extends": "templates/Dot", "with": { "red": "01" }, "layer": "Water" },
        "B": { "extends": "templates/Dot", "with": { "red": "02" } },
        "C": { "extends": "templates/Dot", "with": { "red": "03" }, "layer": "Water" },
        "D": { "extends": "templates/Dot", "with": { "red": "04" }, "layer": "UI" } })");
    // Enabled last, so that only its place in the scene puts it first.
    At("A").SetActive(false);
    At("A").SetActive(true);
    Step();
    // Wide draws first and mixes its two layers in scene order, 1 2 3; Overlay has the higher
    // order and adds 4.
    EXPECT_THAT(RedsDrawn(), ElementsAre(1, 2, 3, 4));

    At("A").SetLayer(Layer::Named("UI"));
    Step();
    // A has left Wide for Overlay, where its place in the scene still puts it ahead of D.
    EXPECT_THAT(RedsDrawn(), ElementsAre(2, 3, 1, 4));
}

// A mesh is culled by the box around all its vertices, which is found again after every change to them.
TEST_F(DrawingTest, AMeshIsSeenByAnyOfItsVerticesAndAfterItsVerticesMove) {
    LoadObjects(R"({ "Sheet": { "MeshDrawable": {} } })");
    const auto isDrawn = [this](std::vector<Vec3> vertices) {
        Mesh& mesh = At("Sheet").Require<MeshDrawable>().GetMesh();
        mesh.vertices = std::move(vertices);
        // Uses the first two vertices, which each list here has. The triangle covers no area, but
        // its vertices reach the frame unless the mesh is culled, and that is what isDrawn looks
        // for.
        mesh.triangles = {0, 1, 0};
        Step();
        return !Graphics::LastFrame().Vertices().empty();
    };
    // The box through one vertex beyond each corner covers the screen.
    for (const std::size_t count : {2, 4, 5, 7, 8, 9}) {
        // The far vertex takes each place but the first in turn, so a box that missed any of them,
        // such as the odd one at the end of 9, would lie off the screen and fail.
        for (std::size_t across = 1; across < count; ++across) {
            std::vector<Vec3> vertices(count, {20, 20, 0});
            vertices[across] = {-20, -20, 0};
            EXPECT_TRUE(isDrawn(vertices)) << across << " of " << count;
        }
    }
    // The same mesh was visible a moment ago, so a box kept from the earlier vertices would
    // wrongly show it here, and then hide it in the next line.
    EXPECT_FALSE(isDrawn(std::vector<Vec3>(9, {20, 20, 0})));
    EXPECT_TRUE(isDrawn(std::vector<Vec3>(9, {1, 1, 0})));
}

TEST_F(DrawingTest, AMergedMeshOutlivesItsSourcesAndShowsForOneFrame) {
    LoadObjects(R"({ "Fish": { "extends": "templates/Dot", "with": { "red": "02" }, "position": [1, 0, 0], "children": {
        "Tail": { "extends": "templates/Dot", "with": { "red": "01" }, "position": [0, 0, 1] } } } })");
    Graphics::DrawMesh(std::make_shared<Mesh>(Mesh::Merge(At("Fish").FindAllBelow<Drawable>())), {0, 2, 0},
                       std::make_shared<Material>(), Layer());
    // Takes the sources away before the frame is drawn, so the merged mesh must hold its own copy
    // of their shapes.
    At("Fish").DestroyNow();
    Step();
    EXPECT_THAT(RedsDrawn(), ElementsAre(1, 2));
    const std::span<const DrawVertex> quad = Graphics::LastFrame().Vertices();
    // The first quad is the tail, which lies deeper. Its centre is at (1, 0) and is drawn 2
    // higher, so it lands 96 pixels right of and 192 above the middle of the screen.
    EXPECT_NEAR((Mix(quad[0].position, quad[2].position, 0.5f) - Vec2(270 + 96, 480 + 192)).Length(), 0, 0.01);
    Step();
    // DrawMesh asks for a single frame; to stay visible a mesh has to be submitted again each
    // time.
    EXPECT_THAT(RedsDrawn(), ElementsAre());
}

TEST_F(DrawingTest, ScreenAndWorldPointsConvertBothWaysInPerspective) {
    LoadObjects(R"({ "Lens": { "position": [3, 0, -10], "Camera": { "orthographic": false, "fieldOfView": 90 } } })");
    const Camera& lens = At("Lens").Require<Camera>();
    // With a 90 degree view, half the screen's height spans as many units as the depth: at depth
    // 10 the top edge is 10 above the centre.
    EXPECT_NEAR((lens.ScreenToWorld({270, 960, 10}) - Vec3(3, 10, 0)).Length(), 0, 0.001);
    // At depth 20 the same height is half of the half screen: 480 + 240 = 720. The third value is
    // the distance from the camera, not the world z.
    EXPECT_NEAR((lens.WorldToScreen({3, 10, 10}) - Vec3(270, 720, 20)).Length(), 0, 0.001);
}

TEST_F(DrawingTest, AnEffectLivesUntilItsLastChildHasRunOut) {
    LoadObjects(R"({ "Burst": {
        "ParticleEmitter": { "sprites": ["effects/particles/dot"], "burst": 3, "lifetime": [0.2, 0.2], "playOnWake": false },
        "children": { "Late": { "ParticleEmitter": { "sprites": ["effects/particles/dot"], "burst": 2, "delay": 0.5 } } } } })");
    auto& burst = At("Burst").Require<ParticleEmitter>();
    EXPECT_FALSE(burst.IsAlive());

    burst.Play();
    Step();
    EXPECT_EQ(RedsDrawn().size(), 3);
    burst.Pause();
    StepSeconds(2);
    // Two seconds are ten times the particles' lifetime, so they are still there because the pause
    // stopped their clock.
    EXPECT_EQ(RedsDrawn().size(), 3);

    burst.Play();
    StepSeconds(1);
    // The parent's three lasted 0.2 seconds; these two belong to Late, which began after its delay
    // of 0.5.
    EXPECT_EQ(RedsDrawn().size(), 2);
    // Passing false asks about this emitter alone; without it the children count, so the effect
    // lives on through Late.
    EXPECT_FALSE(burst.IsAlive(false));
    EXPECT_TRUE(burst.IsAlive());
    StepSeconds(1);
    EXPECT_FALSE(burst.IsAlive());
}

TEST_F(DrawingTest, SpritesAreFoundByTheirWholePath) {
    const Ref<Sprite> shaft = Resources::Load<Sprite>("effects/particles/shaft");
    EXPECT_EQ(shaft->bounds, Rect(0, -16, 64, 16));
    // The last name exists, but under another folder; a lookup that compared just the ends of
    // paths would find it.
    EXPECT_FALSE(Resources::Load<Sprite>("effects/shaft"));
}

TEST(BatcherTest, JoinsCommandsOnlyWhereThePictureStaysTheSame) {
    const Texture faces(1, 1), words(1, 1);
    DrawList list;
    Batcher batcher;
    const auto batchesFor = [&](float secondButtonY, std::optional<Rect> clip) {
        list.Clear({100, 100});
        for (const float y : {0.0f, secondButtonY}) {
            list.AddRect(&faces, {0, y, 50, 20}, {}, {});
            list.AddRect(&words, {5, y + 5, 40, 10}, {}, {});
            // Takes hold from the second button on, since the first one's face and word are
            // already in the list.
            list.SetClip(clip);
        }
        batcher.Build(list);
        return batcher.Batches().size();
    };
    // The buttons do not touch, so both faces can be drawn together and then both words: 2
    // batches, and 4 rectangles of 6 indices each.
    EXPECT_EQ(batchesFor(30, std::nullopt), 2);
    EXPECT_EQ(batcher.Indices().size(), 24);
    // The second face spans y 10 to 30 and the first word 5 to 15. Drawing the faces together
    // would put that word on top of the face meant to hide it.
    EXPECT_EQ(batchesFor(10, std::nullopt), 4) << "the second face covers the first word";
    // The clip spans y 25 to 75 and the second button 30 to 50, so it can be drawn as though
    // unclipped.
    EXPECT_EQ(batchesFor(30, Rect(0, 25, 100, 50)), 2) << "the clip cuts nothing";
    // This clip starts at 40 and cuts through the second button, which can then no longer share a
    // batch with the first.
    EXPECT_EQ(batchesFor(30, Rect(0, 40, 100, 50)), 4);
}

}  // namespace
