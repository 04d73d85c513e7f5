#pragma once

#include "engine/audio/Sound.h"
#include "engine/base/Event.h"
#include "engine/math/Curve.h"
#include "run/entities/Entity.h"

class Animator;
class BoxCollider;
class CharacterArt;
class Enemy;
class Material;
class ParticleEmitter;
class Trail;
struct CastHit;
struct GameProgressionSettings;

/// The player's fish.
///
/// Its health is also its growth bar: eating fills it and hunger drains it, a full bar raises the level and is halved,
/// and an empty one kills. The root is never turned or scaled, because it carries the collider and the camera follows
/// it; the current level's model is.
///
/// Player.cpp holds the lifecycle, PlayerSwimming.cpp steering and contacts, PlayerGrowth.cpp health, levels and death,
/// and PlayerArt.cpp the models.
class Player : public Entity {
public:
    /// Nothing enters `Boosting` or `Frenzy`. `InAir` lasts one step.
    enum class PlayerStates { InWater, InAir, Dead, Boosting, Frenzy, GameStart };

    static void Describe(TypeInfo<Player>& type);

    void Restart() override;
    void EntityUpdate(float dt) override;

    PlayerStates CurrentState() const { return m_currentState; }
    void SetCurrentState(PlayerStates state);

    float Health() const { return currentHealth; }
    float MaxHealth() const { return maxHealth; }
    /// May raise the level or kill.
    void SetHealth(float value);

    int Level() const { return level; }
    /// A level-up with all its effects. The present level and any above the cap are refused.
    void SetLevel(int value);
    int GetLevelCap() const { return levelCap; }
    /// The difficulty tier of a level: it rises by one at each major transformation.
    int TierOf(int anyLevel) const { return anyLevel / majorTransformationIntervals; }
    int Tier() const { return TierOf(level); }

    /// Total experience by level; its last key is the level cap.
    const Curve& ExperienceCurve() const { return experienceCurve; }
    int GetTotalExpRequiredForNext() const;
    void AddXP(int /*xpAmount*/) {}

    Vec2 Position() const { return Owner().Position().XY(); }
    /// The size that the model is growing to.
    Vec3 TargetScale() const { return targetScale; }
    bool InFrenzy() const { return currentFrenzyTimer > 0; }
    Ref<ParticleEmitter> EvolvePFX() const { return evolvePFX; }

    /// Steers; the speed is the top speed at this moment times the axis.
    void ModifyWantedVelocity(Vec2 axis);
    /// Adds to the velocity that the next step aims for. It counts only while the fish is swimming.
    void AddExternalForces(Vec2 force);

    void Die();
    void EndOfGame();
    void ResetGame();
    /// Hides the fish behind the menu.
    void OnEnableMenu();

    /// Wears a copy of a character's art.
    void SetNewArt(const CharacterArt& newArtObj);
    /// Takes up the speed and hunger bonuses that the selected character has earned in the tank.
    void ApplyEvoBuffs();
    int GetEvoLevel() const;
    void ResetPlayerMat();

    static inline Ref<Player> instance;
    /// The old and the new health, on every write.
    static inline Event<float, float> OnHealthChanged;
    /// A level's model was put on.
    static inline Event<> OnLevelUp;
    static inline Event<int> onEXPAdded;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override { ResetPlayerMat(); }
    void ReadDeveloperKeys();
    /// What entering and leaving a state do.
    void SetStateSpecificAttributes(PlayerStates state);
    void RemoveStateSpecificAttribes(PlayerStates state);

    void Swim(float dt);
    void Steer(float dt);
    void UpdateMouth();
    void TouchWhatIsAhead(float dt);
    void HandleContact(const CastHit& hit);
    void TouchFood(Entity* food);
    void Eat(Enemy& prey);
    void CrossSurface(Vec2 point);
    void UpdateBoost();
    void StartBoost() {}
    void StopBoost() { currentBoostTime = 0; }

    void HealthChanged(float oldHealth, float newHealth);
    void Starve(float dt);
    void FlashWhenLow(float dt);
    static void StopLowHealthSounds();
    void PlayEvolutionEffect();
    void MajorTransformation();
    void PlayDeathEffect();
    void RecordRun();
    const GameProgressionSettings& Progression(int atLevel) const;

    void Init();
    /// Gives the run display this character's forms.
    void InitArt();
    /// Jumps to level 0's model, view and sky, with the model at `startScale`, turned to its start.
    void StartAsFry(Vec3 startScale);
    void ShowFirstView();
    void UpgradeArt() { WearArtOf(level); }
    /// Puts on the model of `artLevel`, with the size, collider, view and wake of the present level.
    void WearArtOf(int artLevel);
    void GrowAndFace(float dt);

    static constexpr std::string_view kTotalFishEatenKey = "TotalFishEaten";
    static constexpr Vec3 Vec3One = Vec3::All(1);

    // Swimming. Curves are by level.
    Curve moveSpeed;                    ///< Units a second.
    float MoveSpeedTransitionRate = 1;  ///< How fast the top speed follows `moveSpeed`.
    float acceleration = 0;             ///< Top speeds a second.
    float stoppingSpeed = 0;            ///< Top speeds a second.
    float snapRotationThreshold = 0;    ///< A turn whose cosine is below 1 − this ÷ 90 is taken at once.
    float gravity = 0;
    Curve boost;  ///< Its last key is how long a finger is held before `boostPFX` plays.

    // Growth
    float maxHealth = 0;
    Curve fishValue;                        ///< Health for a fish of the player's own level; smaller ones give less.
    Curve healthDepletionRate;              ///< Health a second.
    float healthDepletionLevelUpDelay = 0;  ///< Seconds without hunger after a level-up or the start.
    float invincibleTransitionTimer = 2;    ///< Seconds without hunger after a major transformation.
    Curve experienceCurve;
    int majorTransformationIntervals = 5;
    float doublePointsChance = 0;  ///< From 0 to 1.

    // Looks
    float scaleSpeed = 1;  ///< Scale a second.
    Ref<Material> playerMat;
    Curve lowHealthFlash;          ///< Redness over time.
    float flashThreshold = 0.25f;  ///< The share of the bar below which the fish flashes.
    Ref<ParticleEmitter> bubbleTrail;
    Ref<ParticleEmitter> boostPFX;
    Ref<ParticleEmitter> evolvePFX;
    Ref<SceneObject> aboveWaterSplashPFX;
    Ref<SceneObject> deathPFX;

    PlayerStates m_currentState = PlayerStates::InWater;
    Ref<BoxCollider> col;
    Vec2 velocity;
    Vec2 wantedVelocity;
    Vec2 joyStickAxis;  ///< As the stick last reported it.
    Vec2 externalForces;
    float currentMoveSpeed = 0;
    float moveSpeedMod = 1;
    float currentBoostSpeed = 1;  ///< Nothing sets it above 1.
    float speedMultiplier = 1;
    float currentBoostTime = 0;
    float totalBoostTime = 0;  ///< The last key of `boost`.
    SoundHandle movementLoop;

    float currentHealth = 0;
    int level = 0;
    int levelCap = 0;
    int fishEaten = 0;  ///< Over all runs.
    float hungerMultiplier = 1;
    float lastLevelUpTime = 0;
    float currentInvincibilityTimer = 0;
    float currentFrenzyTimer = 0;
    float lowHealthFlashTimer = 0;
    bool godMode = false;

    Ref<CharacterArt> artContainer;
    Ref<SceneObject> rotator;  ///< The model that is on. It changes a moment after the level does.
    Ref<Animator> m_anim;
    Ref<Trail> trailRend;
    Vec3 scale = Vec3One;
    Vec3 targetScale = Vec3One;
    float defaultTrailRendererWidth = 1;
    float targetTrailRendScale = 1;
    int currentTrailLevel = 0;  ///< The level whose model is on.
    float cameraShakeMod = 1;
    float defaultCamOrtho = 1;  ///< The view's size at level 0.
};
