// One iteration is a whole frame without drawing: fish with a collider and three pieces each swim to and fro and flip
// to face their way, while one of them casts its collider and looks around.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "platform/Desktop.h"
#include "playtest/Allocations.h"

namespace {

constexpr Vec2 kArea{1920, 1080};
constexpr float kFrameTime = 1.0f / 60;

class Swimmer final : public Component {
    void OnFrame() override {
        phase += Clock::FrameTime();
        x += speed * Clock::FrameTime();
        // The sign of the speed is tested too, so a fish that is still outside on the next frame
        // isn't turned round again: at x = 1921.5 a speed of 60 becomes -60, and at 1920.5 it
        // stays -60.
        if ((x > kArea.x && speed > 0) || (x < 0 && speed < 0)) speed = -speed;
        Owner().SetLocalPosition({x, y + 20 * std::sin(phase), 0});
        Owner().SetLocalScale({speed > 0 ? 1.0f : -1.0f, 1, 1});
    }

    // These initializers draw from Random as each fish is made, so the seed has to be set before
    // the first AddFish for runs to be alike.
    float x = Random::Range(0.0f, kArea.x);
    float y = Random::Range(0.0f, kArea.y);
    float speed = Random::Range(-120.0f, 120.0f);
    float phase = Random::Range(0.0f, 2 * kPi);
};

class Hunter final : public Component {
    void OnLateFrame() override {
        // DoNotOptimize keeps the compiler from dropping queries whose results nobody reads.
        benchmark::DoNotOptimize(Owner().Require<BoxCollider>().Cast({1, 0}, 4, hits));
        benchmark::DoNotOptimize(Physics::CollidersInCircle(Owner().Position().XY(), 120, LayerSet::All(), nearby));
    }

    std::array<CastHit, 8> hits;
    std::array<Ref<Collider>, 16> nearby;
};

SceneObject& AddFish() {
    SceneObject& fish = Scene::Create("Fish");
    for (const char* piece : {"Body", "Tail", "Eye"}) Scene::Create(piece, &fish);
    fish.Add<BoxCollider>().SetSize({48, 24});
    fish.Add<Swimmer>();
    return fish;
}

// The hunter counts as one of the active fish: 500 makes one hunter and, through the
// pre-decrement, 499 others. The post-decrement makes exactly `inactive` more.
void RunSwarm(benchmark::State& state, std::int64_t active, std::int64_t inactive) {
    Engine engine(Desktop::DefaultSettings());
    Random::Seed(1);
    AddFish().Add<Hunter>();
    while (--active > 0) AddFish();
    while (inactive-- > 0) AddFish().SetActive(false);
    // A few frames run before the count is read, so that what happens only in a scene's first
    // frames stays out of the measurement.
    for (int frame = 0; frame < 3; ++frame) engine.RunFrame(kFrameTime);

    const std::uint64_t before = AllocationCount();
    for ([[maybe_unused]] const auto iteration : state) engine.RunFrame(kFrameTime);
    const std::uint64_t allocations = AllocationCount() - before;
    // A total over all the iterations, not a figure per frame.
    state.counters["allocations"] = static_cast<double>(allocations);
}

void Swarm(benchmark::State& state) {
    RunSwarm(state, state.range(0), 0);
}

void SwarmOf500AmongInactive(benchmark::State& state) {
    RunSwarm(state, 500, state.range(0));
}

BENCHMARK(Swarm)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SwarmOf500AmongInactive)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
