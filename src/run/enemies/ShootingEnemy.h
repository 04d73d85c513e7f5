#pragma once

#include "run/enemies/Enemy.h"

/// The dashing fish. Switching it on shows a warning icon at the right edge of the screen, level with where the player
/// is then; a moment later it crosses the screen from there. It takes the player's size.
class ShootingEnemy : public Enemy {
public:
    static void Describe(TypeInfo<ShootingEnemy>& type);

    void EntityUpdate(float dt) override;
    bool CheckFadeCondition() const override { return false; }
    void Recycle() override;

private:
    enum class shootingstates { DisplayingWarning, Shooting, RecycleDelay };

    void OnWake() override;
    void OnEnable() override;

    void Warn(float dt);
    void Dash(float dt);
    void ShowBody(bool shown);
    void PlaceIcon(Vec2 anchor);
    void ReturnIcon();

    Ref<SceneObject> artContainer;
    float dashDelay = 0;  ///< Seconds of warning.

    shootingstates currentState = shootingstates::DisplayingWarning;
    Ref<Collider> m_col;
    Ref<SceneObject> myWarningIcon;
    Vec3 worldSpawnPos;
    float currentDelay = 0;
    float recycleDelay = 0;
    float defaultSwimSpeed = 0;
    float defaultTrailWidth = 1;
};
