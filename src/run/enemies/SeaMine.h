#pragma once

#include "run/enemies/Enemy.h"

/// A hazard that kills on any touch, whatever the player's level.
class SeaMine : public Enemy {
public:
    static void Describe(TypeInfo<SeaMine>& type);

    void EntityUpdate(float /*dt*/) override {}
    void OnKilled(bool doublePoints) override;
    void Recycle() override;

private:
    // A mine never moves or fades, so it stays out of the entity list.
    void OnWake() override {}
    void OnDestroy() override {}

    Ref<SceneObject> explosionPFX;
};
