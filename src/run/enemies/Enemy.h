#pragma once

#include <vector>

#include "engine/audio/SoundId.h"
#include "engine/math/Curve.h"
#include "run/effects/PFXColours.h"
#include "run/levelobjects/LevelBasedObject.h"

class Animator;
class Collider;
class EnemySpawner;
class KinematicBody;
class Trail;

/// Any fish or hazard of a run but the player. This class swims to and fro, turns at obstacles, warns a smaller player
/// who comes near, and rewards a larger one who eats it.
class Enemy : public LevelBasedObject {
public:
    static void Describe(TypeInfo<Enemy>& type);

    void Restart() override;
    void EntityUpdate(float dt) override;

    /// Only what the player has outgrown fades.
    bool CheckFadeCondition() const override;
    void StartFade(float fadeTime, Listener<> fadeEndCall) override;
    void OnFadeEnd() override;

    /// The player's level that it takes to eat it.
    int LevelRequirement() const { return playerLevelRequirement; }
    /// Whether its touch kills a player below that level.
    bool KillsPlayer() const { return killsPlayer; }
    virtual int ExperienceForEating() const { return experienceForEating; }

    /// The player ate it.
    virtual void OnKilled(bool doublePoints);
    void OnKillPlayer();

    /// Goes back to its pool and frees its spawn point. With no spawn point it is only deactivated.
    virtual void Recycle();
    void DisableEnemy() { Recycle(); }
    /// Recycles it once the player has left it behind.
    void CheckDespawn();
    void SetSpawner(EnemySpawner* spawner);

    static int ActiveEnemies() { return activeEnemies; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Shows the warning while a player that it could eat is near.
    virtual void UpdateAnimations() { ToggleWarningObjects(IsThreateningPlayer()); }
    virtual void ToggleWarningObjects(bool status);
    bool IsThreateningPlayer() const;
    bool IsWarning() const { return warningEnabled; }

    /// Starts afresh from where the object stands.
    void TakePlace();
    /// Makes a point the middle of its to and fro, and heads out from there.
    void WanderFrom(Vec3 centre);
    /// Moves `location` one step along its path; the object follows when the caller says.
    void Wander(float dt);
    /// Turns it round as it first touches an obstacle.
    void HandleWallHit(float dt);
    bool IsTouchingWall() const;

    /// Faces the way `location` moved from `lastPos`; clamped, only left or right.
    void UpdateRotation(bool clampedRot);
    void UpdateRotation(Vec3 forward);
    /// Moves the object to `location` and gives `turned` the heading.
    void ApplyPose(SceneObject& turned);
    Vec3 ToPlayer() const;

    Vec3 swimDirection{-1, 0, 0};
    float swimSpeed = 0;  ///< Units a second.
    /// The child that carries the art and is mirrored.
    Ref<SceneObject> rotationObj;

    Vec3 location;
    Vec3 lastPos;
    float timer = 0;  ///< Seconds along its path; negative behind the start.
    Ref<EnemySpawner> mySpawner;
    Ref<Trail> trail;
    /// Set by the kinds that move themselves.
    bool overridden = false;

private:
    struct MirroredCollider {
        Ref<Collider> collider;
        Vec2 colliderOffset;  ///< As it was authored.
    };

    void RandomiseDirection(float upOffset);
    void Face(float degrees);

    static inline int activeEnemies = 0;

    Curve swimCurve;       ///< The sideways wave, over `timer`.
    Curve swimSpeedCurve;  ///< By the player's level; replaces `swimSpeed` where it is above 0.
    float swimRange = 0;   ///< How far it swims each way from its start.
    float playerDetectionRadius = 5;
    int playerLevelRequirement = 0;
    int experienceForEating = 0;
    int points = 0;
    bool killsPlayer = true;
    Ref<Animator> m_anim;  ///< Optional; has the float "MouthOpen" and the trigger "Bite".
    Ref<SceneObject> deathPFX;
    std::vector<PFXColours> pfxColours;
    std::vector<Ref<SceneObject>> warningObjects;
    SoundId warningAudio;  ///< Played as the warning comes and as it goes.

    Ref<KinematicBody> m_rigidbody;
    std::vector<MirroredCollider> m_cols;
    float heading = 0;
    int timerDir = 1;
    bool warningEnabled = true;
    bool collidedLastFrame = false;
    bool fishOn = false;  ///< It is counted in `activeEnemies`.
};
