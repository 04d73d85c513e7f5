#pragma once

#include "engine/scene/Component.h"

class Animator;
class ParticleEmitter;

/// The growth gauge: a dial that eases toward the player's health, measured against the most it has ever been.
class HealthBar : public Component {
public:
    static inline Ref<HealthBar> instance;

    static void Describe(TypeInfo<HealthBar>& type);

    void PlayEvolvePFX();

    void OnHealthChanged(float oldHealth, float newHealth);
    void resetValues() { targetVal = 0; }

private:
    void OnWake() override;
    void OnFrame() override;

    Ref<SceneObject> barRect;

    /// The hand that turns.
    Ref<SceneObject> fillRectTransform;

    /// The first is given the float "Health", from 0 to 1; the second plays "Add" at each gain.
    Ref<Animator> bgAnimator;
    Ref<Animator> fillAnimator;
    Ref<ParticleEmitter> evolvePFX;

    /// The gauge's scale at level 0 and at the level cap.
    float minScale = 1.4f;
    float maxScale = 2.2f;
    Vec3 barScale;

    /// The hand's angles, in degrees.
    float emptyRot = -124;
    float fullRot = 0;

    /// The hand's angles when the gauge woke; only z changes.
    Vec3 fillRot;

    float currentValue = 0;
    float targetVal = 0;
    float maxValue = 0;
};
