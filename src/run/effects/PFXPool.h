#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "core/pools/RecycleStack.h"
#include "engine/scene/Component.h"
#include "run/effects/PFXColours.h"

class ParticleEmitter;

/// Plays one-shot particle effects from pooled copies of their templates, and takes each back once its particles are
/// gone. An effect is a template with a `ParticleEmitter` on its top object.
class PFXPool : public Component {
public:
    static void Describe(TypeInfo<PFXPool>& type);

    /// A copy keeps its parent and its layer when it goes back to the pool.
    void PlayPFX(const SceneObject& effect, Vec3 position, SceneObject* parent = nullptr);
    void PlayPFX(const SceneObject& effect, Vec3 position, Layer layer, SceneObject* parent = nullptr);
    /// The colours go to the entries of the effect's `PFXRecolour` in order, if it has one.
    void PlayColouredPFX(const SceneObject& effect, Vec3 position, std::span<const PFXColours> pfxCols);

    static inline Ref<PFXPool> instance;

private:
    void OnWake() override;

    SceneObject& Take(const SceneObject& effect, Vec3 position);
    void Play(SceneObject& copy, const SceneObject& effect, SceneObject* parent);
    Routine RecyclePFX(Ref<ParticleEmitter> system, RecycleStack* pool);

    /// Copied ahead of their first use.
    std::vector<Ref<SceneObject>> pfxTemplates;
    std::unordered_map<const SceneObject*, RecycleStack> pfxPools;
};
