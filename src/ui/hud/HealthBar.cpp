/*
 * Drives a dial from the player's health events. An event sets the target and, at a new peak,
 * rescales the gauge; OnFrame then eases the hand toward that target. The hand's angle is a share
 * of the peak, so raising the peak moves the hand even when the eased value has not changed. A
 * reset zeroes the target alone, and the hand glides back.
 */
#include "ui/hud/HealthBar.h"

#include <algorithm>

#include "core/names/GameAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"
#include "run/flow/GameController.h"
#include "run/player/Player.h"

namespace {

/// How many times the gap to the player's health the hand covers in a second.
constexpr float kEasingRate = 10;

}  // namespace

void HealthBar::Describe(TypeInfo<HealthBar>& type) {
    type.Field("barRect", &HealthBar::barRect);
    type.Field("fillRectTransform", &HealthBar::fillRectTransform);
    type.Field("bgAnimator", &HealthBar::bgAnimator);
    type.Field("fillAnimator", &HealthBar::fillAnimator);
    type.Field("evolvePFX", &HealthBar::evolvePFX);
    type.Field("minScale", &HealthBar::minScale);
    type.Field("maxScale", &HealthBar::maxScale);
    type.Field("emptyRot", &HealthBar::emptyRot);
    type.Field("fullRot", &HealthBar::fullRot);
}

void HealthBar::OnWake() {
    instance = this;
    Player::OnHealthChanged.Add(this, &HealthBar::OnHealthChanged);
    GameController::ResetGame.Add(this, &HealthBar::resetValues);
    fillRot = fillRectTransform->LocalAngles();
}

void HealthBar::OnFrame() {
    // The step shrinks with the gap: a gap of 30 in a frame of 0.02 s gives 6. A frame longer than
    // 0.1 s gives a step beyond the gap, so a plain addition would overshoot.
    const float step = Clock::FrameTime() * std::abs(currentValue - targetVal) * kEasingRate;
    currentValue = MoveToward(currentValue, targetVal, step);

    // With the default angles, half of the peak stands at -62 degrees.
    fillRot.z = Lerp(emptyRot, fullRot, Ratio(currentValue, maxValue));
    fillRectTransform->SetLocalAngles(fillRot);
}

void HealthBar::PlayEvolvePFX() {
    if (evolvePFX) evolvePFX->Play();
}

void HealthBar::OnHealthChanged(float, float newHealth) {
    // Compared before the target is replaced; afterwards no gain could be seen.
    if (newHealth > targetVal) fillAnimator->Restart(GaugeDialAnimation::State::Add);
    targetVal = newHealth;

    // The peak starts at 0, so the first health above 0 also counts as a new peak and plays the
    // effect.
    if (newHealth > maxValue) {
        maxValue = newHealth;
        const Player& player = *Player::instance;
        // The floor of 1 keeps a cap of 0 from being the divisor. Level 5 of 10 gives 0.5, which
        // is a scale of 1.8 by default.
        const float growth = Ratio(player.Level(), std::max(player.GetLevelCap(), 1));
        barScale = Vec3::All(Lerp(minScale, maxScale, growth));
        barRect->SetLocalScale(barScale);
        PlayEvolvePFX();
    }
    // Comes after the peak is raised, so a new peak is passed on as 1.
    bgAnimator->SetFloat(GaugeHealthAnimation::Parameter::Health, Ratio(targetVal, maxValue));
}
