/*
 * Ties the player's fish to its input, its states and the course of a run. `OnStart` hooks it up
 * to the joystick, the touch events and the health event, and sets it up for the first run;
 * `Restart` brings the same object back to the beginning for later ones. In between,
 * `EntityUpdate` swims while the fish lives and waits for a tap once it is dead. That tap raises
 * `GameController::ResetGame`, the event that other parts of the run listen to as well.
 */
#include "run/player/Player.h"

#include "core/names/GameSounds.h"
#include "engine/device/Application.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"
#include "fishtank/catalogue/CharacterArt.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/catalogue/CharacterLoaderScriptable.h"
#include "run/flow/GameController.h"
#include "run/input/InputHandler.h"
#include "run/input/JoyStick.h"
#include "run/settings/SettingsContainer.h"
#include "services/AdController.h"
#include "state/Inventory.h"
#include "ui/hud/HUD.h"
#include "ui/tutorial/FTUEManager.h"

void Player::Describe(TypeInfo<Player>& type) {
    type.Field("moveSpeed", &Player::moveSpeed);
    type.Field("MoveSpeedTransitionRate", &Player::MoveSpeedTransitionRate);
    type.Field("acceleration", &Player::acceleration);
    type.Field("stoppingSpeed", &Player::stoppingSpeed);
    type.Field("snapRotationThreshold", &Player::snapRotationThreshold);
    type.Field("gravity", &Player::gravity);
    type.Field("boost", &Player::boost);
    type.Field("maxHealth", &Player::maxHealth);
    type.Field("fishValue", &Player::fishValue);
    type.Field("healthDepletionRate", &Player::healthDepletionRate);
    type.Field("healthDepletionLevelUpDelay", &Player::healthDepletionLevelUpDelay);
    type.Field("invincibleTransitionTimer", &Player::invincibleTransitionTimer);
    type.Field("experienceCurve", &Player::experienceCurve);
    type.Field("majorTransformationIntervals", &Player::majorTransformationIntervals);
    type.Field("doublePointsChance", &Player::doublePointsChance);
    type.Field("scaleSpeed", &Player::scaleSpeed);
    type.Field("playerMat", &Player::playerMat);
    type.Field("lowHealthFlash", &Player::lowHealthFlash);
    type.Field("flashThreshold", &Player::flashThreshold);
    type.Field("bubbleTrail", &Player::bubbleTrail);
    type.Field("boostPFX", &Player::boostPFX);
    type.Field("evolvePFX", &Player::evolvePFX);
    type.Field("aboveWaterSplashPFX", &Player::aboveWaterSplashPFX);
    type.Field("deathPFX", &Player::deathPFX);
    type.Method("OnEnableMenu", &Player::OnEnableMenu);
}

void Player::OnWake() {
    instance = this;
    col = Owner().Require<BoxCollider>();
    fishEaten = Preferences::GetInt(kTotalFishEatenKey);
    // The end of the `boost` curve doubles as the length of a boost.
    totalBoostTime = boost.EndTime();
    Input::SetMultiTouch(false);
    Entity::OnWake();
}

void Player::OnStart() {
    JoyStick::OnAxisChange.Add(this, &Player::ModifyWantedVelocity);
    // The gauge learns the size of a full bar from this first write.
    SetHealth(maxHealth);
    SetHealth(maxHealth * 0.5f);
    // The experience curve is read over levels, so its end gives the last one: an end at 9.7 makes
    // the cap 9.
    levelCap = static_cast<int>(std::floor(experienceCurve.EndTime()));
    // Added after the two writes above, so `HealthChanged` hears neither of them.
    OnHealthChanged.Add(this, &Player::HealthChanged);
    currentMoveSpeed = moveSpeed(0);
    // The boost belongs to letting go: lifting the finger starts it and putting it down again
    // stops it.
    InputHandler::onTouchUp.Add(this, &Player::StartBoost);
    InputHandler::onTouchPersist.Add(this, &Player::UpdateBoost);
    InputHandler::onTouchDown.Add(this, &Player::StopBoost);
    SetNewArt(*CharacterArtLoader::GetSelectedCharacter()->artObj);
    // The new form set itself up, and the start sets the fish up once more; every seeded run draws its chances so.
    Init();
    // Its item is silent until the fish swims.
    movementLoop = Sound::Play(GameSound::Move_Loop);
}

void Player::Restart() {
    // An art upgrade still pending from the last run would otherwise change the new run's fry.
    CancelCalls(&Player::UpgradeArt);
    Entity::Restart();
    SetHealth(maxHealth * 0.5f);
    SetCurrentState(PlayerStates::InWater);
    velocity = {};
    externalForces = {};
    currentMoveSpeed = moveSpeed(0);
    lastLevelUpTime = 0;
    StopBoost();
    // The menu or the intro may follow, and no step of the fish would quiet it.
    movementLoop.SetVolume(0);

    // The icon is updated while `level` still holds the level reached in the last run, so this has
    // to come before the reset to 0.
    HUD::instance->UpdateFishIcon(level + 1, 1);
    level = 0;
    ResetPlayerMat();
    // A new run's fry grows into its size from 1.
    StartAsFry(Vec3One);

    AdController::LoadBannerAd();
    Sound::UnpauseCategory(GameSoundCategory::Move);
}

void Player::EntityUpdate(float dt) {
    if (m_currentState != PlayerStates::Dead) {
        // A dead fish does not swim. The tap counts only when the game has run for more than 0.1
        // seconds and is in the `Game` state, so a tap on a menu or the pause screen does not
        // restart the run.
        Swim(dt);
    } else if (Input::PointerWentDown() && GameController::GetGameTime() > 0.1f &&
               GameController::CurrentState() == GameStates::Game) {
        // A pending call of `ResetGame` is dropped first, or the run would be reset a second time
        // shortly after the tap.
        CancelCalls(&Player::ResetGame);
        ResetGame();
    }
}

// The old state is left before the new one is entered, and `m_currentState` changes last, so both
// helpers still see the old value in it. Going from `InAir` to `InWater` thus starts the bubbles
// again, and going to `InAir` stops them.
void Player::SetCurrentState(PlayerStates state) {
    RemoveStateSpecificAttribes(m_currentState);
    SetStateSpecificAttributes(state);
    m_currentState = state;
}

void Player::SetStateSpecificAttributes(PlayerStates state) {
    if (state == PlayerStates::InAir && bubbleTrail->IsPlaying()) bubbleTrail->Stop();
}

void Player::RemoveStateSpecificAttribes(PlayerStates state) {
    if (state == PlayerStates::InAir && bubbleTrail->IsStopped()) bubbleTrail->Play();
}

void Player::ResetGame() {
    GameController::ResetGame.Raise();
}

void Player::OnEnableMenu() {
    SetCurrentState(PlayerStates::GameStart);
    // A scale of zero makes everything below the rotator vanish without switching the player off.
    rotator->SetLocalScale({});
}

const GameProgressionSettings& Player::Progression(int atLevel) const {
    return SettingsContainer::Get()->progressionSettings.at(atLevel);
}

void Player::OnFrame() {
    // The keys hand out currency and invulnerability, so they are read in debug builds only.
    if (Application::IsDebugBuild()) ReadDeveloperKeys();
}

void Player::ReadDeveloperKeys() {
    const auto touches = Input::Touches();
    const bool fourthFingerDown = touches.size() == 4 && touches.back().phase == Touch::Phase::Began;
    if (Input::KeyWentDown(Key::G) || fourthFingerDown) godMode = !godMode;

    // The speed falls back to 1 as soon as F is let go, but `godMode` stays on until it is
    // toggled. While F is held, the line below also overrules a toggle made in the same frame.
    moveSpeedMod = Input::KeyIsHeld(Key::F) ? 5 : 1;
    if (Input::KeyIsHeld(Key::F)) godMode = true;

    if (Input::KeyWentDown(Key::D)) Die();
    // The gain scales with the level's own depletion rate, and with the frame time so that it does
    // not depend on the frame rate. At a rate of 2 it adds 5 health a second.
    if (Input::KeyIsHeld(Key::E)) SetHealth(currentHealth + healthDepletionRate(level) * 2.5f * Clock::FrameTime());

    if (Input::KeyWentDown(Key::Digit1)) Inventory::Currencies.Add(CurrencyTypes::Coins, 100, true);
    if (Input::KeyWentDown(Key::Digit2)) Inventory::Currencies.Add(CurrencyTypes::FishFood, 100, true);
    if (Input::KeyWentDown(Key::Digit3)) Inventory::Currencies.Add(CurrencyTypes::EggEXP, 100000, true);

    if (touches.size() > 1 || Input::KeyWentDown(Key::S)) FTUEManager::instance->SkipAll();
}
