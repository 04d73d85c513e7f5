/*
 * Plays effects from pools keyed by the address of their template. Each public method takes a
 * copy, adjusts its layer or colours if asked, and hands it to `Play`, which starts the emitter
 * and a routine that waits for its particles to end before recycling it.
 */
#include "run/effects/PFXPool.h"

#include "core/utility/TeskUtils.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/reflect/TypeInfo.h"
#include "run/effects/PFXRecolour.h"

namespace {

constexpr int kCopiesMadeAhead = 3;

}  // namespace

void PFXPool::Describe(TypeInfo<PFXPool>& type) {
    type.Field("pfxTemplates", &PFXPool::pfxTemplates);
}

void PFXPool::PlayPFX(const SceneObject& effect, Vec3 position, SceneObject* parent) {
    Play(Take(effect, position), effect, parent);
}

void PFXPool::PlayPFX(const SceneObject& effect, Vec3 position, Layer layer, SceneObject* parent) {
    SceneObject& copy = Take(effect, position);
    TeskUtils::ChangeLayersRecursively(copy, layer);
    Play(copy, effect, parent);
}

void PFXPool::PlayColouredPFX(const SceneObject& effect, Vec3 position, std::span<const PFXColours> pfxCols) {
    SceneObject& copy = Take(effect, position);
    if (PFXRecolour* recolour = copy.Find<PFXRecolour>()) {
        // A longer list does no harm, since `SetColours` ignores the surplus. The colours are
        // applied before `Play`, so the first particles have them too.
        for (std::size_t i = 0; i < pfxCols.size(); ++i) recolour->SetColours(pfxCols[i].minCol, pfxCols[i].maxCol, i);
        recolour->Recolour();
    }
    Play(copy, effect, nullptr);
}

void PFXPool::OnWake() {
    instance = this;
    for (const Ref<SceneObject> effect : pfxTemplates) {
        RecycleStack& pool = pfxPools[effect.Get()];
        for (int i = 0; i < kCopiesMadeAhead; ++i) pool.Recycle(RecycleStack::ForceCreate(*effect));
    }
}

SceneObject& PFXPool::Take(const SceneObject& effect, Vec3 position) {
    // An effect missing from `pfxTemplates` works as well: the lookup makes an empty pool for it.
    return pfxPools[&effect].RetrieveOrCreate(effect, position);
}

void PFXPool::Play(SceneObject& copy, const SceneObject& effect, SceneObject* parent) {
    if (parent) copy.SetParent(parent, Keep::World);
    auto& system = copy.Require<ParticleEmitter>();
    system.Play();
    // The routine keeps this pointer over many frames. That holds because an `unordered_map` does
    // not move its elements when it grows.
    StartRoutine(RecyclePFX(system, &pfxPools[&effect]));
}

Routine PFXPool::RecyclePFX(Ref<ParticleEmitter> system, RecycleStack* pool) {
    while (system && system->IsAlive()) co_await Wait::NextFrame();
    // If the emitter went away while playing, the wait ends and there is nothing to give back.
    if (system) pool->Recycle(system->Owner());
}
