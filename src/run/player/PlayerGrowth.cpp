/*
 * Turns health into levels and death, and carries out what each of them sets off. Hunger here and
 * contacts in PlayerSwimming.cpp write health through SetHealth, which calls SetLevel when the bar
 * fills and reports through OnHealthChanged. SetLevel changes the level at once but the model only
 * after kArtChangeDelay, so the two differ in between. Die records the run first and opens the
 * results from a delayed call to EndOfGame.
 */
#include <algorithm>

#include "core/names/GameSounds.h"
#include "engine/base/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/Trail.h"
#include "engine/preferences/Preferences.h"
#include "fishtank/catalogue/CharacterArt.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/catalogue/CharacterLoaderScriptable.h"
#include "run/background/BackgroundParallax.h"
#include "run/camera/CameraController.h"
#include "run/chunks/KitManager.h"
#include "run/effects/PFXPool.h"
#include "run/flow/GameController.h"
#include "run/levelobjects/LevelBasedObject.h"
#include "run/player/Player.h"
#include "run/settings/SettingsContainer.h"
#include "services/AdController.h"
#include "services/achievements/Leaderboards.h"
#include "state/Inventory.h"
#include "ui/hud/HUD.h"
#include "ui/hud/HealthBar.h"
#include "ui/panels/PanelManager.h"
#include "ui/results/EOR_UI.h"
#include "ui/tutorial/FTUEManager.h"

namespace {

/// Seconds between a level-up and the change of model, which its effect covers.
constexpr float kArtChangeDelay = 0.3f;
/// What a new player's first run counts as, so that it earns the first egg.
constexpr int kTutorialScore = 500;

// May repeat for the same achievement: RecordRun posts again after each run that meets its
// threshold.
void Achieve(Achievement achievement) {
    Leaderboards::PostAchievement(achievement, 100);
}

void ShowEndOfRound(bool fromTutorial) {
    EOR_UI::instance->Init(fromTutorial);
    PanelManager::Instance->SwitchToScreen(PanelID::Game, PanelID::EOR);
}

}  // namespace

// With maxHealth 100, a write of 110 is clamped to 100, raises the level and leaves 50. At the
// level cap SetLevel refuses, yet the bar is still halved. Outside the Game state a full bar stays
// full.
void Player::SetHealth(float value) {
    value = std::clamp(value, 0.0f, maxHealth);
    if (value == maxHealth && GameController::CurrentState() == GameStates::Game) {
        SetLevel(level + 1);
        value /= 2;
    }
    // Raised before the field is written, so a listener that calls Health() still reads the old
    // value.
    OnHealthChanged.Raise(currentHealth, value);
    currentHealth = value;
}

// Die turns away a fish that is already dead, so repeated writes of zero end the run once.
void Player::HealthChanged(float /*oldHealth*/, float newHealth) {
    if (newHealth > 0) return;
    Die();
    StopLowHealthSounds();
}

// Hunger waits for both delays to pass. At a depletion of 2 a second, a multiplier of 0.5 and a dt
// of 0.02, one step takes 0.02 health.
void Player::Starve(float dt) {
    currentInvincibilityTimer -= dt;
    if (currentInvincibilityTimer > 0) return;
    if (GameController::GetGameTime() <= lastLevelUpTime + healthDepletionLevelUpDelay) return;
    SetHealth(currentHealth - (godMode ? 0 : healthDepletionRate(level) * dt * hungerMultiplier));
}

void Player::FlashWhenLow(float dt) {
    const bool warning = Sound::IsPlaying(GameSound::UI_TimeWarning);
    if (currentHealth / maxHealth >= flashThreshold) {
        ResetPlayerMat();
        if (warning) StopLowHealthSounds();
        return;
    }
    lowHealthFlashTimer += dt;
    // A curve value of 0.3 gives the colour (1, 0.7, 0.7); green and blue fall together, so the
    // tint goes towards red.
    const float pale = 1 - Clamp01(lowHealthFlash(lowHealthFlashTimer));
    playerMat->color = {1, pale, pale};
    if (!warning) {
        Sound::Play(GameSound::UI_TimeWarning);
        Sound::Play(GameSound::UI_TimeWarning_Bell);
    }
}

void Player::StopLowHealthSounds() {
    Sound::Stop(GameSound::UI_TimeWarning);
    Sound::Stop(GameSound::UI_TimeWarning_Bell);
}

// The flash tints playerMat in place, so death and quitting must undo it too.
void Player::ResetPlayerMat() {
    playerMat->color = Color::White();
}

// Rounded up: from 100 to 250.5 experience takes 151.
int Player::GetTotalExpRequiredForNext() const {
    return static_cast<int>(std::ceil(experienceCurve(level + 1) - experienceCurve(level)));
}

void Player::SetLevel(int value) {
    if (value == level || value > levelCap) return;
    if (value == 5) Achieve(Achievement::Evolve);
    lastLevelUpTime = GameController::GetGameTime();
    // Runs before the level changes, so the effect is the one set for the level being left.
    PlayEvolutionEffect();

    // A second level-up within the delay puts the waiting model on now. This must come before the
    // level is written, because UpgradeArt wears the model of the present level.
    if (IsCallPending(&Player::UpgradeArt)) {
        UpgradeArt();
        CancelCalls(&Player::UpgradeArt);
    }
    CallLater(&Player::UpgradeArt, kArtChangeDelay);
    level = value;

    CameraController::instance->StartScreenShake(0.5f, cameraShakeMod * 0.25f);
    // Comes after any UpgradeArt above, which aims the camera at the old level's view.
    CameraController::instance->SetTargetOrtho(Progression(level).cameraOrthoSize);
    HealthBar::instance->PlayEvolvePFX();
    if (level % majorTransformationIntervals == 0) MajorTransformation();
    if (const auto sky = Progression(level).skyboxOverride) GameController::instance->UpdateSkybox(sky);
    HUD::instance->UpdateFishIcon(level, level + 1);
}

void Player::PlayEvolutionEffect() {
    if (const auto effect = Progression(level).evolutionPFX) {
        PFXPool::instance->PlayPFX(*effect, Owner().Position(), Owner().OwnLayer(), &Owner());
        Sound::Play(GameSound::Level_Up);
    } else {
        evolvePFX->Play();
    }
}

// The fade and the pause in hunger share one length, so the fish does not starve while the old
// surroundings go.
void Player::MajorTransformation() {
    LevelBasedObject::FadeOut(invincibleTransitionTimer, {&*KitManager::instance, &KitManager::SpawnLeveledUpKits});
    currentInvincibilityTimer = invincibleTransitionTimer;
    CameraController::instance->StartScreenShake(1, cameraShakeMod * 0.75f);
    BackgroundParallax::instance->UpgradeBackgroundkits();
}

void Player::Die() {
    if (godMode || m_currentState == PlayerStates::Dead) return;
    // Set first, so that a further call to Die returns at the check above.
    SetCurrentState(PlayerStates::Dead);
    PlayDeathEffect();
    rotator->SetActive(false);
    // A model change still waiting would switch a model on again after the death.
    CancelCalls(&Player::UpgradeArt);

    Sound::Play(GameSound::Death_Impact);
    Sound::Play(GameSound::Death_Generic);
    Sound::PauseCategory(GameSoundCategory::Move);
    // Choosing a character lets the category go on, in the menu.
    movementLoop.SetVolume(0);
    StopLowHealthSounds();

    GameController::SetCurrentState(GameStates::EOR);
    // Must come before EndOfGame, which may replace the current score with kTutorialScore; the
    // high score is judged by the real one.
    RecordRun();
    ResetPlayerMat();
    Sound::Play(CharacterArtLoader::GetSelectedCharacter()->VODeath);
    // WearArtOf takes the width it finds on a model as that model's own, so the grown width is not
    // left here.
    if (trailRend) trailRend->SetWidthMultiplier(defaultTrailRendererWidth);
    CallLater(&Player::EndOfGame, 0);
}

// The level's own effect comes before the general deathPFX, and it is coloured only if the
// character lists colours.
void Player::PlayDeathEffect() {
    const auto ofLevel = Progression(level).deathPFX;
    SceneObject& effect = ofLevel ? *ofLevel : *deathPFX;
    if (artContainer->deathCols.empty()) {
        PFXPool::instance->PlayPFX(effect, Owner().Position());
    } else {
        PFXPool::instance->PlayColouredPFX(effect, Owner().Position(), artContainer->deathCols);
    }
}

void Player::RecordRun() {
    const int score = Inventory::Currencies.Get(CurrencyTypes::CurrentScore);
    if (score >= 100) Achieve(Achievement::Score100);
    Preferences::SetInt(kTotalFishEatenKey, fishEaten);
    if (fishEaten >= 45) Achieve(Achievement::EatingFish);
    // An equal score writes nothing.
    if (score > Inventory::Currencies.Get(CurrencyTypes::HiScore)) {
        Inventory::Currencies.Set(CurrencyTypes::HiScore, score, false);
    }
}

void Player::EndOfGame() {
    AdController::CloseBannerAd();
    if (!FTUEManager::instance->ShowScreenIfNecessary(FTUEScreens::kEggsperience)) {
        ShowEndOfRound(false);
        return;
    }
    // The results wait until the player confirms, and the score is replaced before they open.
    FTUEManager::instance->SetConfirmCallback([] {
        Inventory::Currencies.Set(CurrencyTypes::CurrentScore, kTutorialScore, false);
        ShowEndOfRound(true);
    });
}

int Player::GetEvoLevel() const {
    return Preferences::GetInt(CharacterArtLoader::GetSelectedCharacter()->LevelKey());
}

// Evolution 4 brings the speed bonus alone, 6 brings both. Falling back to 1 clears what the
// character chosen before had earned.
void Player::ApplyEvoBuffs() {
    const int evolution = GetEvoLevel();
    speedMultiplier = evolution >= 3 ? SettingsContainer::Get()->swimSpeedMultiplier : 1;
    hungerMultiplier = evolution >= 6 ? SettingsContainer::Get()->hungerDepletionMultiplier : 1;
    Log::Info("Evo buff applying to {}: Current level is: {}", CharacterArtLoader::GetSelectedCharacter()->name,
              evolution);
}
