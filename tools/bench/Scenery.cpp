// One iteration is a whole frame with its draw list: a sea of sprites spread over four layers, of which each of four
// cameras sees one or two, and a screen's worth of them in view. Most of a camera's drawables are out of sight, as in
// the game, where a sea's tiles reach far beyond the screen.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteDrawable.h"
#include "engine/math/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "platform/Desktop.h"
#include "playtest/Allocations.h"

namespace {

constexpr float kDrawnFrame = 1.0f / 60;
constexpr float kReach = 60;

void AddCamera(LayerSet layers) {
    auto& camera = Scene::Create("Camera").Add<Camera>();
    camera.Owner().SetPosition({0, 0, -100});
    camera.SetSize(10);
    camera.SetCullingMask(layers);
}

void Scenery(benchmark::State& state) {
    Engine engine(Desktop::DefaultSettings());
    Random::Seed(1);
    const Layer back = Layer::Named("BG"), rays = Layer::Named("Rays"), play = Layer::Named("Default"),
                water = Layer::Named("Water");
    AddCamera(back);
    AddCamera(rays);
    AddCamera(LayerSet(play).With(water));
    AddCamera(Layer::Named("UI"));

    const Ref<Sprite> dot = Resources::Load<Sprite>("effects/particles/dot");
    const Layer layers[] = {back, back, rays, play, water};
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        // Groups of five, as a tile's or a fish's pieces are.
        SceneObject& group = Scene::Create("Group");
        group.SetPosition({Random::Range(-kReach, kReach), Random::Range(-kReach, kReach), 0});
        group.SetLayer(layers[i % 5]);
        for (int piece = 0; piece < 5; ++piece) {
            SceneObject& object = Scene::Create("Piece", &group);
            object.SetLocalPosition({Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0});
            object.Add<SpriteDrawable>().SetSprite(dot);
        }
    }
    for (int frame = 0; frame < 3; ++frame) engine.RunFrame(kDrawnFrame);

    const std::uint64_t before = AllocationCount();
    for ([[maybe_unused]] const auto iteration : state) engine.RunFrame(kDrawnFrame);
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
}

BENCHMARK(Scenery)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
