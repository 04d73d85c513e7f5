/*
 * Loads a small scene of box and edge colliders around a fish at the origin, then checks casts,
 * circle queries and contacts against positions worked out by hand. Cast fills the fixture's
 * shared hits array and returns a readable summary, so a test can compare the string and then look
 * at single hits of the latest cast.
 */
#include "engine/physics/KinematicBody.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace {

class Colliders : public EngineTest {
protected:
    Colliders() {
        LoadObjects(R"({
            "Fish": {"KinematicBody": {}, "BoxCollider": {"size": [2, 2]}, "children": {"Fin": {"BoxCollider": {}}}},
            "Far": {"position": [8, 0, 50], "layer": "Food", "BoxCollider": {"size": [2, 2]}},
            "Ghost": {"position": [3, 0], "layer": "BG", "BoxCollider": {}},
            "Rock": {"position": [5, 0], "scale": [-2, 2], "layer": "Obstacle", "BoxCollider": {}},
            "Surface": {"position": [0, 10], "EdgeCollider": {"points": [[-9, 0], [0, 0], [9, 0]]}}})");
    }

    /// What the fish meets, as "Name@distance".
    std::string Cast(Vec2 direction, float distance, std::size_t most = 8) {
        std::string met;
        for (const CastHit& hit :
             At("Fish").Require<Collider>().Cast(direction, distance, std::span(hits).first(most))) {
            met += hit.collider->Owner().Name() + "@" + std::to_string(RoundToEven(hit.distance)) + " ";
        }
        return met;
    }

    std::array<CastHit, 8> hits;
};

struct Bumper : Component, ContactListener {
    void OnContact(const Contact& contact) override { normal = contact.normal; }

    Vec2 normal;
};

}  // namespace

TEST_F(Colliders, ACastMeetsWhatItsLayerTouchesNearestFirstAtAnyDepth) {
    // The fish reaches x = 1, Rock starts at 4 and Far at 7, hence 3 and 6. Far's depth of 50 does
    // not matter, and neither Ghost on layer BG nor the fish's own Fin is met.
    EXPECT_EQ(Cast({1, 0}, 20), "Rock@3 Far@6 ");
    EXPECT_EQ(hits[0].normal, Vec2(-1, 0));
    EXPECT_EQ(hits[0].point, Vec2(4, 0));
    EXPECT_EQ(Cast({1, 0}, 20, 1), "Rock@3 ");
    EXPECT_EQ(Cast({1, 0}, 2.9f), "");
    EXPECT_EQ(Cast({0, 1}, 20), "Surface@9 ");

    At("Rock").SetActive(false);
    At("Far").SetPosition({4, 0, 0});
    EXPECT_EQ(Cast({1, 0}, 20), "Far@2 ");
}

TEST_F(Colliders, ACastReportsWhatItAlreadyOverlapsEvenAtRest) {
    At("Fish").SetPosition({3.5f, 0, 0});
    EXPECT_EQ(Cast({}, 0), "Rock@0 ");
    EXPECT_EQ(Cast({-1, 0}, 5), "Rock@0 ");

    At("Rock").SetLocalScale({});
    EXPECT_EQ(Cast({}, 0), "");
}

TEST_F(Colliders, ATurnedBoxIsNotItsBounds) {
    At("Rock").SetLocalAngles({0, 0, 45});
    At("Rock").SetPosition({2, 2, 0});
    // The bounds of the turned box begin at 2 - 1.41 = 0.59 and cover the fish's corner (1, 1),
    // but the box itself is |x - 2| + |y - 2| <= 1.41, and the corner gives 2.
    EXPECT_EQ(Cast({}, 0), "");
    EXPECT_FALSE(At("Rock").Require<Collider>().Contains({1, 1}));
    EXPECT_TRUE(At("Rock").Require<Collider>().Contains({2, 0.7f}));
}

TEST_F(Colliders, ACircleFindsTheLayersAskedFor) {
    std::array<Ref<Collider>, 2> found;
    EXPECT_EQ(Physics::CollidersInCircle({}, 6.9f, Layer::Named("Food"), found).size(), 0u);
    EXPECT_EQ(Physics::CollidersInCircle({}, 7.1f, Layer::Named("Food"), found).size(), 1u);
    EXPECT_EQ(Physics::CollidersInCircle({8, 0}, 0.1f, Layer::Named("Food"), found).size(), 1u);
    // The circle covers more than two colliders; the room in found caps the result.
    EXPECT_EQ(Physics::CollidersInCircle({}, 100, LayerSet::All(), found).size(), 2u);
}

TEST_F(Colliders, ABodyKnowsWhatItTouchesAndWhichWayIsOut) {
    const auto& bumper = At("Fish").Add<Bumper>();
    const auto& body = At("Fish").Require<KinematicBody>();
    EXPECT_FALSE(body.IsTouching(LayerSet::All()));
    At("Fish").SetPosition({4.8f, 1.9f, 0});
    EXPECT_TRUE(body.IsTouching(Layer::Named("Obstacle")));
    EXPECT_FALSE(body.IsTouching(Layer::Named("Food")));
    Step(2);
    // The overlap is 1.8 across but only 0.1 upward, so the shortest way out is up.
    EXPECT_EQ(bumper.normal, Vec2(0, 1));
}
