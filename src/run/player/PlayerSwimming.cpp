/*
 * Moves the fish one step at a time and settles what it runs into. Input and outside pushes are
 * only stored until Steer turns them into velocity. Swim then casts along that velocity, moves the
 * root, turns the model and applies hunger, in that order. Contacts change health through
 * SetHealth, so a level-up or a death can happen in the middle of a step.
 */
#include <algorithm>
#include <array>

#include "core/names/GameAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/Physics.h"
#include "engine/time/Clock.h"
#include "run/camera/CameraController.h"
#include "run/effects/PFXPool.h"
#include "run/enemies/Enemy.h"
#include "run/entities/RunLayers.h"
#include "run/flow/GameController.h"
#include "run/levelobjects/Pickup.h"
#include "run/player/Player.h"

namespace {

constexpr float kFullSwimVolume = 0.15f;
/// In multiples of the fish's scale.
constexpr float kSmellRadius = 5;
/// The mouth begins to open at this distance from food, in world units.
constexpr float kGapeDistance = 10;

// Looks on the object that holds the body, which need not be the collider's own; null if the
// collider has no body.
template <class T>
T* OnBodyOf(const Collider& collider) {
    const KinematicBody* body = collider.Body();
    return body ? body->Owner().Find<T>() : nullptr;
}

}  // namespace

// The top speed is taken as it is now, so a later change counts only from the next call. An axis
// of (0.5, 0) at speed 8, with both modifiers at 1, asks for (4, 0).
void Player::ModifyWantedVelocity(Vec2 axis) {
    joyStickAxis = axis;
    wantedVelocity = axis * currentMoveSpeed * moveSpeedMod * currentBoostSpeed;
}

void Player::AddExternalForces(Vec2 force) {
    // Pushes that no step uses up would fling the fish when play resumes.
    const bool swims = m_currentState == PlayerStates::InWater || m_currentState == PlayerStates::InAir;
    if (swims && IsActiveAndEnabled() && GameController::CurrentState() == GameStates::Game) externalForces += force;
}

void Player::Swim(float dt) {
    if (m_currentState == PlayerStates::InWater) {
        FlashWhenLow(dt);
        Steer(dt);
    } else if (m_currentState == PlayerStates::InAir) {
        // The step in air takes gravity but no steering, and the fish is back in the water before
        // contacts are tested.
        SetCurrentState(PlayerStates::InWater);
        velocity.y -= gravity * dt;
    }
    if (m_currentState == PlayerStates::InWater) UpdateMouth();
    movementLoop.SetVolume(kFullSwimVolume * Clamp01(Ratio(velocity.Length(), currentMoveSpeed)));
    // A fish that dies here still finishes the step; Die's own check keeps Starve from ending the
    // run twice.
    TouchWhatIsAhead(dt);
    Owner().Move(Vec3(velocity * dt * speedMultiplier));
    GrowAndFace(dt);
    Starve(dt);
}

void Player::Steer(float dt) {
    currentBoostSpeed = 1;
    currentMoveSpeed = MoveToward(currentMoveSpeed, moveSpeed(level) * currentBoostSpeed,
                                  currentBoostSpeed * MoveSpeedTransitionRate * dt);
    // Taking the forces clears them, so each push counts for one step.
    const Vec2 aim = std::exchange(externalForces, {}) + wantedVelocity;

    const float alignment = Dot(velocity.Normalised(), wantedVelocity.Normalised());
    // A threshold of 45 puts the limit at a cosine of 0.5, so turns wider than 60 degrees skip the
    // acceleration.
    if (wantedVelocity != Vec2() && alignment < 1 - snapRotationThreshold / 90) {
        velocity = aim;
        return;
    }
    // Outside pushes are left out of this comparison. With a rate of 2, a top speed of 5 and a dt
    // of 0.02, velocity changes by at most 0.2.
    const float rate = velocity.SquaredLength() > wantedVelocity.SquaredLength() ? stoppingSpeed : acceleration;
    velocity = MoveToward(velocity, aim, rate * currentMoveSpeed * dt);
}

void Player::UpdateMouth() {
    std::array<Ref<Collider>, 16> circleCastBuffer;
    const float radius = kSmellRadius * targetScale.x;
    float open = 0;
    for (const auto& collider :
         Physics::CollidersInCircle(Position(), radius, RunLayers::Get().food, circleCastBuffer)) {
        const Enemy* enemy = OnBodyOf<Enemy>(*collider);
        if (!enemy || enemy->LevelRequirement() > level) continue;
        const float squaredDistance = (collider->Owner().Position().XY() - Position()).SquaredLength();
        // Falls with the square of the distance: 0.75 open at 5 units, shut from 10 on. With
        // nothing edible near, open stays 0 and the mouth closes.
        open = 1 - std::min(1.0f, squaredDistance / (kGapeDistance * kGapeDistance));
    }
    m_anim->SetFloat(CharacterMouthAnimation::Parameter::MouthOpen, open);
}

// The cast is as long as velocity times dt: 0.12 units at speed 6 and a dt of 0.02. The buffer
// holds eight hits.
void Player::TouchWhatIsAhead(float dt) {
    std::array<CastHit, 8> hits;
    const LayerSet touchable = LayerSet::TouchedBy(Owner().OwnLayer());
    for (const CastHit& hit : col->Cast(velocity.Normalised(), velocity.Length() * dt, hits)) {
        // An earlier hit may have killed the fish, or eaten or faded what this one met.
        if (m_currentState == PlayerStates::Dead) return;
        const Collider* met = hit.collider.Get();
        if (met && met->IsActiveAndEnabled() && touchable.Contains(met->Owner().OwnLayer())) HandleContact(hit);
    }
}

// The first match decides, so the Food tag outranks the layers. The collider must still exist,
// which the caller checks.
void Player::HandleContact(const CastHit& hit) {
    const SceneObject& met = hit.collider->Owner();
    if (met.Tag() == "Food") {
        TouchFood(OnBodyOf<Entity>(*hit.collider));
    } else if (met.OwnLayer() == RunLayers::Get().water) {
        CrossSurface(hit.point);
    } else if (met.Tag() == "Obstacle") {
        SetHealth(0);
    } else if (met.OwnLayer() == RunLayers::Get().pickup) {
        met.Require<Pickup>().Collect();
    }
}

// A larger fish that does not kill is passed without a bite. Food that is no Enemy is switched off
// and gives no health.
void Player::TouchFood(Entity* food) {
    if (auto* enemy = dynamic_cast<Enemy*>(food)) {
        if (enemy->LevelRequirement() <= level || godMode) {
            Eat(*enemy);
        } else if (enemy->KillsPlayer()) {
            SetHealth(0);
            enemy->OnKillPlayer();
        } else {
            return;
        }
    } else if (food) {
        food->Owner().SetActive(false);
    }
    m_anim->Restart(CharacterMouthAnimation::State::Bite);
    CameraController::instance->StartScreenShake(0.1f, cameraShakeMod * 0.3f);
}

void Player::Eat(Enemy& prey) {
    prey.OnKilled(Random::Fraction() <= doublePointsChance);
    // With a fishValue of 10 at level 4, prey of level 1 gives 10 * 2 / 5 = 4 and prey of level 4
    // the full 10. Adding 1 keeps the divisor above zero at level 0.
    SetHealth(currentHealth + fishValue(level) * (prey.LevelRequirement() + 1) / (level + 1));
    ++fishEaten;
}

// The vertical speed tells leaving from entering; a touch that fits neither makes no splash.
void Player::CrossSurface(Vec2 point) {
    if (m_currentState == PlayerStates::InAir && velocity.y <= 0) {
        SetCurrentState(PlayerStates::InWater);
    } else if (m_currentState == PlayerStates::InWater && velocity.y >= 0) {
        SetCurrentState(PlayerStates::InAir);
    } else {
        return;
    }
    PFXPool::instance->PlayPFX(*aboveWaterSplashPFX, Vec3(point));
}

void Player::UpdateBoost() {
    // Capped at the total, so the test below holds until StopBoost and the effect starts again
    // whenever it has ended.
    currentBoostTime = std::min(currentBoostTime + Clock::FrameTime(), totalBoostTime);
    if (currentBoostTime >= totalBoostTime && !boostPFX->IsPlaying()) boostPFX->Play();
}
