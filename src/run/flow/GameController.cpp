/*
 * Holds the game state with its history, starts runs through `ResetGame`, and blends the sky.
 * `OnStart` subscribes the listeners that rebuild a run, and this component's own `Reset` is the
 * one that switches to `Game`. State, history and run time are static, so they outlive the
 * component until `ResetStaticFields`. Each frame advances the run's clock only in `Game`, while
 * the sky and the debug keys go on in every state.
 */
#include "run/flow/GameController.h"

#include <algorithm>

#include "core/names/GameSounds.h"
#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/overlay/Overlay.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "run/chunks/KitManager.h"
#include "run/enemies/Enemy.h"
#include "run/entities/EntityManager.h"
#include "run/player/Player.h"
#include "run/settings/SkyboxScriptable.h"
#include "run/spawners/EnemySpawner.h"
#include "services/AdController.h"
#include "services/time/TimeValidator.h"
#include "state/Inventory.h"
#include "state/MetaSystem.h"
#include "state/StaticStrings.h"
#include "ui/panels/PanelManager.h"
#include "ui/tutorial/FTUEManager.h"

void GameController::Describe(TypeInfo<GameController>& type) {
    type.Field("skyboxTransitionTime", &GameController::skyboxTransitionTime);
    type.Field("shootingEnemyTemplate", &GameController::shootingEnemyTemplate);
    type.Method("SpawnShootingEnemy", &GameController::SpawnShootingEnemy);
}

namespace {

// `EOR` and `FTUEPanel` have no branch, so whatever was playing carries on behind those screens.
void PlaySoundsOf(GameStates state) {
    if (state == GameStates::Pause) {
        Sound::Stop(GameSound::Ambience);
        Sound::PauseCategory(GameSoundCategory::Move);
    } else if (state == GameStates::Game) {
        // The menu music is turned down rather than stopped, so a return to the menu can find it
        // playing and just raise the volume.
        Sound::SetCategoryVolume(GameSoundCategory::Music, 0);
        Sound::Play(GameSound::Ambience);
        Sound::Stop(GameSound::Ambience_Breach);
    } else if (state == GameStates::Menu) {
        if (Sound::IsPlaying(GameSound::Music_Menu)) {
            Sound::SetCategoryVolume(GameSoundCategory::Music, 1);
        } else {
            Sound::Play(GameSound::Music_Menu);
        }
        Sound::Stop(GameSound::Ambience);
        Sound::Play(GameSound::Ambience_Breach);
    }
}

bool AskedForDebugInfo() {
    using enum Touch::Phase;
    // Two fingers at rest and a third that lands in this frame. The comparison covers the length
    // too, so a fourth finger, or one of the two moving, does not count.
    constexpr std::array kThirdFingerDown{Stationary, Stationary, Began};
    return (Application::IsDebugBuild() && Input::KeyWentDown(Key::P)) ||
           std::ranges::equal(Input::Touches(), kThirdFingerDown, {}, &Touch::phase);
}

/// What a run earns is only in memory until the next one starts.
void StoreEarnings() {
    // Skipped until the inventory has loaded, as there is nothing of it to write before then; the
    // preferences are committed either way.
    if (Inventory::IsLoaded()) Inventory::Save();
    Preferences::Commit();
}

}  // namespace

GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::SetCurrentState(GameStates state) {
    PlaySoundsOf(state);
    if (state == GameStates::Menu) AdController::CloseBannerAd();
    // Compared before `m_currentState` changes, since it is the old state that is noted. At
    // startup `Menu` is set over `Menu` and pushed, because the history is empty. `Menu` to `Game`
    // pushes nothing, as `Menu` is already on top. `Game` to `Pause` pushes `Game`, which is what
    // `PopState` then takes.
    if (stateStack.empty() || (stateStack.back() != m_currentState && state != m_currentState)) {
        stateStack.push_back(m_currentState);
    }
    Sound::SetMuted(false);
    m_currentState = state;
}

void GameController::PopState() {
    Log::Info("Popping state!");
    if (stateStack.empty()) return;
    const GameStates state = stateStack.back();
    // Taken off before `SetCurrentState`, which compares the top of the history with the current
    // state.
    stateStack.pop_back();
    SetCurrentState(state);
}

void GameController::OnWake() {
    instance = this;
    RenderSettings& settings = RenderSettings::Current();
    if (settings.sky) {
        // Blending writes into the material, so the scene gets a copy of its own and the shared
        // sky keeps its authored colours. Without a sky `skyboxMat` stays empty and `BlendSky`
        // does nothing.
        skyboxMat = Resources::Copy(*settings.sky);
        settings.sky = skyboxMat.get();
    }
    TimeValidator::Instance().CheckTime(*this);
}

void GameController::OnStart() {
    // Entities are restarted before the spawners refill, so that respawned objects are not reset
    // again afterwards. `ResetStaticFields` drops these listeners, and a later start adds them
    // anew.
    ResetGame.Add(&EntityManager::ResetAllEntities);
    ResetGame.Add(&Spawner::RespawnAllObjects);
    ResetGame.Add(this, &GameController::Reset);
    ResetGame.Add(&*KitManager::instance, &KitManager::Restart);
    SetCurrentState(GameStates::Menu);
    FTUEManager::instance->ShowAppropriateChapter();
    MetaSystem::Load();
}

void GameController::Reset() {
    Log::Info("Resetting game");
    currentGameTime = 0;
    // Only the counts that belong to one run go back to 0; other currencies, such as coins, are
    // left alone.
    for (const auto count : {CurrencyTypes::CurrentScore, CurrencyTypes::RoundScore, CurrencyTypes::FishEaten}) {
        Inventory::Currencies.Set(count, 0, false);
    }
    SetCurrentState(GameStates::Game);
    // The sum saturates, so a count at the largest integer stays there instead of wrapping to a
    // negative number.
    Preferences::SetInt(StaticStrings::roundsPlayed,
                        SaturatingAdd(Preferences::GetInt(StaticStrings::roundsPlayed), 1));
    // Written for the next commit, which loss of focus and quitting make.
    Inventory::Save();
    Player::instance->ResetPlayerMat();
}

void GameController::OnFrame() {
    // Time spent in `Pause` or on a tutorial screen is not added to the run.
    if (m_currentState == GameStates::Game) currentGameTime += Clock::FrameTime();
    if (AskedForDebugInfo()) showDebugInfo = !showDebugInfo;
    BlendSky();
    if (Input::KeyWentDown(Key::C)) SpawnShootingEnemy();
}

void GameController::OnOverlay() {
    if (!showDebugInfo) return;
    Overlay::Label({50, 200, 200, 50}, fmt::format("FPS: {}", 1 / Clock::SmoothedFrameTime()));
    Overlay::Label({50, 250, 200, 50}, fmt::format("Active enemies: {}", Enemy::ActiveEnemies()));
    Overlay::Label({50, 300, 200, 50}, fmt::format("Active Spanwers: {}", EnemySpawner::EnabledSpawners()));
}

// The player's fish cannot see to this: it is switched off during the intro.
void GameController::OnFocus(bool focused) {
    if (!focused) StoreEarnings();
}

void GameController::OnQuit() {
    StoreEarnings();
}

void GameController::OnPause(bool paused) {
    if (paused) return;
    // Coming back to the app in the middle of a run opens the pause screen, so the fish does not
    // swim on before the player is ready. Other states are kept as they were.
    if (m_currentState == GameStates::Game) {
        SetCurrentState(GameStates::Pause);
        PanelManager::Instance->EnableOnlyScreen(PanelID::Pause);
    }
    TimeValidator::Instance().CheckTime(
        *this, [] { Log::Info("Successful Time Check"); }, [] { Log::Info("Failed Time Check"); });
}

void GameController::SpawnShootingEnemy() {
    Scene::Copy(*shootingEnemyTemplate);
}

void GameController::ForceUpdateSkybox(Ref<SkyboxScriptable> skybox) {
    // With the target set first, `UpdateSkybox` moves this same sky into `previousSkybox`. Both
    // ends of the blend are then equal, and the next `BlendSky` shows the new sky at once.
    targetSkybox = skybox;
    UpdateSkybox(skybox);
}

void GameController::UpdateSkybox(Ref<SkyboxScriptable> skybox) {
    // The old target becomes the starting point, so a request made during a blend starts from that
    // sky's full values, not from the mixture on screen.
    previousSkybox = std::exchange(targetSkybox, skybox);
    lastSkyBoxUpdate = Clock::Now();
}

void GameController::BlendSky() {
    const float elapsed = Clock::Now() - lastSkyBoxUpdate;
    // Either sky may be null, for instance after the first `UpdateSkybox`, when there is no
    // earlier sky to blend from.
    if (elapsed >= skyboxTransitionTime || !previousSkybox || !targetSkybox || !skyboxMat) return;
    const auto blend = [&](auto member) {
        // One second into a transition of four, a `topExponent` going from 2 to 6 is 2 + (6 - 2) *
        // 0.25 = 3.
        return Lerp((*previousSkybox).*member, (*targetSkybox).*member, elapsed / skyboxTransitionTime);
    };
    skyboxMat->SetColor(Material::ColorProperty::Color1, blend(&SkyboxScriptable::topCol));
    skyboxMat->SetColor(Material::ColorProperty::Color3, blend(&SkyboxScriptable::bottomCol));
    skyboxMat->SetFloat(Material::FloatProperty::Exponent1, blend(&SkyboxScriptable::topExponent));
    skyboxMat->SetFloat(Material::FloatProperty::Exponent2, blend(&SkyboxScriptable::bottomExponent));
    skyboxMat->SetFloat(Material::FloatProperty::Intensity, blend(&SkyboxScriptable::intensityAmplifier));
}
