/*
 * Moves, turns, scores and recycles an enemy. In a step, `Wander` sets `location`,
 * `UpdateRotation` compares it with `lastPos` to choose a heading, `HandleWallHit` may reverse the
 * swim, and `ApplyPose` writes the result to the scene. Subclasses set `overridden` and call the
 * same steps in their own way. Death, despawning, fading out and restarting all end in `Recycle`,
 * which hands a spawned enemy back to `EnemyPool` and tells its spawner.
 */
#include "run/enemies/Enemy.h"

#include "core/names/GameAnimations.h"
#include "core/names/GameSounds.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Trail.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/reflect/TypeInfo.h"
#include "run/camera/CameraController.h"
#include "run/effects/PFXPool.h"
#include "run/enemies/EnemyPool.h"
#include "run/entities/Facing.h"
#include "run/entities/RunLayers.h"
#include "run/player/Player.h"
#include "run/spawners/EnemySpawner.h"
#include "state/Inventory.h"
#include "ui/hud/PointsPopupPool.h"

void Enemy::Describe(TypeInfo<Enemy>& type) {
    type.Extends<LevelBasedObject>();
    type.Field("swimCurve", &Enemy::swimCurve);
    type.Field("swimDirection", &Enemy::swimDirection);
    type.Field("swimSpeed", &Enemy::swimSpeed);
    type.Field("swimSpeedCurve", &Enemy::swimSpeedCurve);
    type.Field("swimRange", &Enemy::swimRange);
    type.Field("playerDetectionRadius", &Enemy::playerDetectionRadius);
    type.Field("playerLevelRequirement", &Enemy::playerLevelRequirement);
    type.Field("experienceForEating", &Enemy::experienceForEating);
    type.Field("points", &Enemy::points);
    type.Field("killsPlayer", &Enemy::killsPlayer);
    type.Field("m_anim", &Enemy::m_anim);
    type.Field("rotationObj", &Enemy::rotationObj);
    type.Field("deathPFX", &Enemy::deathPFX);
    type.Field("pfxColours", &Enemy::pfxColours);
    type.Field("warningObjects", &Enemy::warningObjects);
    type.Field("warningAudio", &Enemy::warningAudio);
}

void Enemy::OnWake() {
    LevelBasedObject::OnWake();
    m_rigidbody = Owner().Find<KinematicBody>();
    trail = Owner().FindBelow<Trail>();
    for (const auto& collider : Owner().FindAllBelow<Collider>()) {
        // The authored offset is kept because `UpdateRotation` mirrors from it each time.
        m_cols.push_back({.collider = collider, .colliderOffset = collider->Offset()});
    }
}

void Enemy::OnEnable() {
    LevelBasedObject::OnEnable();
    // The flag lets an enemy count once in `activeEnemies`, and `OnDisable` subtracts it just
    // once.
    if (!std::exchange(fishOn, true)) ++activeEnemies;
    TakePlace();
    if (const auto upOffset = EnemyPool::instance->RandomSwimUpOffset()) RandomiseDirection(*upOffset);
}

void Enemy::OnDisable() {
    LevelBasedObject::OnDisable();
    if (std::exchange(fishOn, false)) --activeEnemies;
}

void Enemy::TakePlace() {
    location = Owner().Position();
    WanderFrom(location);
    // Otherwise a reused enemy could draw a streak from its last place to this one.
    if (trail) trail->Clear();
}

void Enemy::RandomiseDirection(float upOffset) {
    const Vec2 direction = Random::InUnitDisc().Normalised();
    // Turns courses that are too near vertical. With an `upOffset` of 45 the limit is 0.75, so a
    // direction with y at 0.8 or -0.8 is turned and one at 0.5 is kept.
    const bool steep = std::abs(direction.y) > 1 - upOffset / 180;
    swimDirection = Vec3(steep ? direction.Turned(upOffset) : direction);
}

void Enemy::Restart() {
    Recycle();
    WanderFrom(Owner().Position());
    LevelBasedObject::Restart();
}

void Enemy::EntityUpdate(float dt) {
    // Off screen or fading, it stops swimming, but the despawn check below still runs.
    if (!overridden && !IsFading() && CameraController::instance->CheckPointInCamera(Owner().Position().XY())) {
        // Where the curve gives 0 or less for the player's level, the present speed stays.
        if (const float speed = swimSpeedCurve(Player::instance->Level()); speed > 0) swimSpeed = speed;
        Wander(dt);
        UpdateRotation(true);
        UpdateAnimations();
        HandleWallHit(dt);
        ApplyPose(*rotationObj);
    }
    CheckDespawn();
    LevelBasedObject::EntityUpdate(dt);
}

void Enemy::WanderFrom(Vec3 centre) {
    startPos = centre;
    timer = 0;
    timerDir = 1;
}

// The place aimed for depends on `timer` alone, so running the timer backwards retraces the path.
// At speed 2 and range 6 it turns when the timer passes 3, swims back through `startPos`, and
// turns again past -3.
void Enemy::Wander(float dt) {
    timer += timerDir * dt;
    const float travelled = swimSpeed * timer;
    const Vec2 ahead = swimDirection.XY().Normalised();
    // Picks the perpendicular that does not point down, so the curve is not upside down when
    // swimming left: (-1, 0) and (1, 0) both give (0, 1).
    const Vec2 up = ahead.x < 0 ? Vec2(ahead.y, -ahead.x) : Vec2(-ahead.y, ahead.x);
    location = MoveToward(location, startPos + Vec3(ahead * travelled + up * swimCurve(timer)), swimSpeed * dt);
    // The sign matters: once turned, an enemy still beyond the range is heading back and must not
    // turn again.
    if (travelled * timerDir > swimRange) timerDir = -timerDir;
}

bool Enemy::IsTouchingWall() const {
    return m_rigidbody && m_rigidbody->IsTouching(RunLayers::Get().obstacle);
}

void Enemy::HandleWallHit(float dt) {
    const bool touching = IsTouchingWall();
    // Turns on the first frame of contact only; turning on each one would leave it jittering
    // against the wall.
    if (touching && !collidedLastFrame) {
        timerDir = -timerDir;
        // `Wander` has already added this step, so two are taken off: from 1.0 with steps of 0.1
        // the timer went to 1.1, and is now 0.9.
        timer += 2 * dt * timerDir;
    }
    collidedLastFrame = touching;
}

void Enemy::UpdateRotation(bool clampedRot) {
    const Vec3 moveDir = location - lastPos;
    // Without movement there is no course, so the old heading stays.
    if (moveDir == Vec3()) return;
    const float course = moveDir.Normalised().XY().Heading();
    if (!clampedRot) return Face(course);

    const bool left = HeadsLeft(course);
    const float level = left ? 180 : 0;
    // Colliders and scale need changing just when it switches sides.
    if (heading == level) return;
    for (const auto& [collider, colliderOffset] : m_cols) {
        collider->SetOffset({left ? -colliderOffset.x : colliderOffset.x, colliderOffset.y});
    }
    Face(level);
}

void Enemy::UpdateRotation(Vec3 forward) {
    if (forward != Vec3()) Face(forward.XY().Heading());
}

void Enemy::Face(float degrees) {
    heading = degrees;
    rotationObj->SetLocalScale(UprightScale(rotationObj->LocalScale(), heading));
}

void Enemy::ApplyPose(SceneObject& turned) {
    Owner().SetPosition(location);
    if (turned.LocalAngles().z != heading) turned.SetLocalAngles({0, 0, heading});
    // The next `UpdateRotation` then measures from here.
    lastPos = location;
}

Vec3 Enemy::ToPlayer() const {
    return Player::instance->Owner().Position() - Owner().Position();
}

bool Enemy::IsThreateningPlayer() const {
    // Being equal is enough for the player to be left alone. For a requirement of 5, a level 4
    // player is hunted, a level 5 player is not, and at level 6 `CheckFadeCondition` holds.
    return Player::instance->Level() < playerLevelRequirement &&
           ToPlayer().XY().SquaredLength() < playerDetectionRadius * playerDetectionRadius;
}

void Enemy::ToggleWarningObjects(bool status) {
    // Repeating a call with the same status does not replay the sounds.
    if (status == warningEnabled) return;
    if (m_anim) m_anim->SetFloat(EnemyAnimation::Parameter::MouthOpen, status ? 0.5f : 0);
    for (const auto& object : warningObjects) object->SetActive(status);
    Sound::Play(warningAudio);
    if (Player::instance->Tier() < Player::instance->TierOf(playerLevelRequirement))
        Sound::Play(GameSound::Enemy_Large_Warning);
    warningEnabled = status;
}

void Enemy::OnKilled(bool doublePoints) {
    Recycle();
    Inventory::Currencies.Add(CurrencyTypes::FishEaten, 1, false);

    const Vec3 position = Owner().Position();
    if (deathPFX && !pfxColours.empty()) {
        PFXPool::instance->PlayColouredPFX(*deathPFX, position, pfxColours);
    } else if (deathPFX) {
        PFXPool::instance->PlayPFX(*deathPFX, position);
    }

    // The two bonuses multiply: 10 points in a frenzy with `doublePoints` score 40.
    const int score = points * (Player::instance->InFrenzy() ? 2 : 1) * (doublePoints ? 2 : 1);
    Inventory::Currencies.Add(CurrencyTypes::CurrentScore, score, false);
    PointsPopupPool::instance->ShowPointsPopup(score,
                                               CameraController::instance->GetCamera().WorldToScreen(position).XY());
    Sound::Play(GameSound::Bite);
    Sound::Play(GameSound::Enemy_Death);
}

void Enemy::OnKillPlayer() {
    Log::Info("Player killed by: {}", Owner().Name());
    if (m_anim) m_anim->SetTrigger(EnemyAnimation::Parameter::Bite);
}

void Enemy::SetSpawner(EnemySpawner* spawner) {
    mySpawner = spawner;
}

void Enemy::CheckDespawn() {
    if (mySpawner && mySpawner->ShouldDespawn()) Recycle();
}

void Enemy::Recycle() {
    // An enemy without a spawner is just switched off and does not enter the pool.
    if (!mySpawner) return Owner().SetActive(false);
    EnemyPool::instance->Recycle(playerLevelRequirement, Owner());
    // Clearing the spawner as it is told means that a second `Recycle` cannot report the same
    // enemy twice.
    std::exchange(mySpawner, nullptr)->RemoveSpawnedObject();
}

bool Enemy::CheckFadeCondition() const {
    return playerLevelRequirement < Player::instance->Level();
}

void Enemy::StartFade(float fadeTime, Listener<> fadeEndCall) {
    // A fading enemy is no longer a threat, so its warning ends before the fade starts.
    ToggleWarningObjects(false);
    LevelBasedObject::StartFade(fadeTime, std::move(fadeEndCall));
}

void Enemy::OnFadeEnd() {
    Recycle();
    LevelBasedObject::OnFadeEnd();
}
