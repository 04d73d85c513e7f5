/*
 * Runs a dash in three states: a warning icon slides along the screen edge, the fish enters there
 * and swims left, and after a spell out of view it is recycled. `OnEnable` sets up all of this
 * again, so a reused fish starts like a new one. The body stays hidden and its collider off until
 * the warning ends.
 */
#include "run/enemies/ShootingEnemy.h"

#include "core/names/GameSounds.h"
#include "engine/device/Display.h"
#include "engine/graphics/Trail.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/AnchoredRect.h"
#include "run/camera/CameraController.h"
#include "run/entities/Facing.h"
#include "run/player/Player.h"
#include "ui/hud/WarningIconManager.h"

void ShootingEnemy::Describe(TypeInfo<ShootingEnemy>& type) {
    type.Extends<Enemy>();
    type.Field("artContainer", &ShootingEnemy::artContainer);
    type.Field("dashDelay", &ShootingEnemy::dashDelay);
}

namespace {

/// As fractions of the screen: where it is announced, and how far up or down from there the icon can slide.
constexpr Vec2 kAnnouncedAt{0.875f, 0.5f};
constexpr float kIconSlide = 0.375f;
/// Seconds out of view after which it is done.
constexpr float kLinger = 5;

}  // namespace

void ShootingEnemy::OnWake() {
    Enemy::OnWake();
    m_col = Owner().Require<Collider>();
    // The authored values are kept because `OnEnable` overwrites the working ones; scaling from
    // these keeps a reused fish from compounding its size.
    defaultSwimSpeed = swimSpeed;
    if (trail) defaultTrailWidth = trail->WidthMultiplier();
}

void ShootingEnemy::OnEnable() {
    // In place of the enemy's own step: a dashing fish is not counted among the enemies, and takes its own course.
    LevelBasedObject::OnEnable();  // NOLINT(bugprone-parent-virtual-call)
    ShowBody(false);
    currentState = shootingstates::DisplayingWarning;
    currentDelay = dashDelay;
    recycleDelay = kLinger;

    // An icon still held from a warning that was cut short goes back first, or the next line would
    // lose track of it.
    ReturnIcon();
    myWarningIcon = WarningIconManager::instance->GetIcon();
    PlaceIcon(kAnnouncedAt);
    Sound::Play(GameSound::Enemy_Warning);
    worldSpawnPos = CameraController::instance->GetWorldPos(kAnnouncedAt * Display::Size());

    // A player scale of (2, 2, 2) doubles speed and trail width, and gives the body the scale (2,
    // -2, 2) for its heading of 180 degrees.
    const Vec3 size = Player::instance->TargetScale();
    swimDirection = {-1, 0, 0};
    swimSpeed = defaultSwimSpeed * size.x;
    if (trail) trail->SetWidthMultiplier(defaultTrailWidth * size.x);
    Owner().SetAngles({0, 0, 180});
    Owner().SetLocalScale(UprightScale(size, 180));
}

void ShootingEnemy::EntityUpdate(float dt) {
    currentState == shootingstates::DisplayingWarning ? Warn(dt) : Dash(dt);
}

void ShootingEnemy::Warn(float dt) {
    currentDelay -= dt;
    // The height stays within 0.125 and 0.875. With the spawn point 3 to the right of the player
    // and 4 above, at equal depth, the normalised y is 0.8 and the height 0.5 + 0.8 * 0.375 = 0.8.
    const float height = 0.5f + (worldSpawnPos - Player::instance->Owner().Position()).Normalised().y * kIconSlide;
    if (currentDelay >= 0) return PlaceIcon({0.9f, height});

    // Worked out from the camera as it stands now, at the icon's last height but on the very edge
    // of the screen.
    location = Vec3(CameraController::instance->GetWorldPos(Vec2(1, height) * Display::Size()).XY());
    Owner().SetPosition(location);
    currentState = shootingstates::Shooting;
    ShowBody(true);
    ReturnIcon();
}

void ShootingEnemy::Dash(float dt) {
    location += swimDirection * swimSpeed * dt;
    Owner().SetPosition(location);
    // The state does not go back to `Shooting`, but each frame in view refills the delay, so only
    // an unbroken stretch out of view uses it up.
    if (CameraController::instance->CheckPointInCamera(location.XY())) {
        recycleDelay = kLinger;
    } else {
        currentState = shootingstates::RecycleDelay;
    }
    if (currentState != shootingstates::RecycleDelay) return;
    recycleDelay -= dt;
    if (recycleDelay < 0) Recycle();
}

void ShootingEnemy::Recycle() {
    ReturnIcon();
    ShowBody(false);
    Enemy::Recycle();
}

void ShootingEnemy::ShowBody(bool shown) {
    artContainer->SetActive(shown);
    m_col->SetEnabled(shown);
    // Cleared on showing as well as hiding, so that no streak joins the old place to the new one.
    if (trail) trail->Clear();
}

void ShootingEnemy::PlaceIcon(Vec2 anchor) {
    myWarningIcon->Require<AnchoredRect>().SetAnchors(anchor, anchor);
}

void ShootingEnemy::ReturnIcon() {
    // The member is emptied as the icon is handed back, so `Warn` followed by `Recycle` returns it
    // once.
    if (const auto icon = std::exchange(myWarningIcon, nullptr)) WarningIconManager::instance->RecycleIcon(*icon);
}
