/*
 * Plays the entrance of the selected character with a copy of its body, while the player's own
 * fish is switched off. `Init` starts the animation, and `EnterGame` removes the copy, opens the
 * run display and switches the player on. If something covers the run at that moment, the phase
 * becomes `WaitingToEnter` and `OnFrame` tries again each frame. A reset takes the short way out
 * through `Cancel`, which brings the player back without entering the game.
 */
#include "run/intro/IntroSequence.h"

#include "core/names/GameAnimations.h"
#include "core/names/GameSounds.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "fishtank/catalogue/CharacterArt.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/catalogue/CharacterLoaderScriptable.h"
#include "run/flow/GameController.h"
#include "run/intro/WhiteFlash.h"
#include "run/player/Player.h"
#include "ui/panels/PanelManager.h"
#include "ui/popups/PopupWindowUI.h"

namespace {

// The state alone does not tell: the tutorial leaves it at `FTUEPanel` for the first run's intro.
bool IsRunCovered() {
    const GameStates state = GameController::CurrentState();
    return state == GameStates::Pause || state == GameStates::Menu || PopupWindowUI::instance->CurrentLayout();
}

}  // namespace

void IntroSequence::Describe(TypeInfo<IntroSequence>& type) {
    type.Field("playerArtLocator", &IntroSequence::playerArtLocator);

    type.Method("PlayWhiteFlash", &IntroSequence::PlayWhiteFlash);
    type.Method("EnterGame", &IntroSequence::EnterGame);
}

void IntroSequence::OnWake() {
    instance = this;
    m_anim = Owner().Require<Animator>();
    GameController::ResetGame.Add(this, &IntroSequence::Cancel);
}

void IntroSequence::OnFrame() {
    if (phase == Phase::WaitingToEnter) EnterGame();
    // The animation stands still under a cover, so its calls cannot come while the run is hidden.
    // In `Idle` the speed is put back to 1, also in the frame where the line above has just
    // entered the game.
    m_anim->SetSpeed(phase != Phase::Idle && IsRunCovered() ? 0 : 1);
}

void IntroSequence::Init() {
    // A copy left by an earlier entrance has to go first, since `spawnedObj` holds only one and is
    // overwritten next.
    RemoveFish();
    spawnedObj = CharacterArtLoader::GetSelectedCharacter()->artObj->CopyBody(0, *playerArtLocator, 1);

    Owner().SetActive(true);
    Player::instance->Owner().SetActive(false);
    Sound::Play(GameSound::Spawn_Generic);
    m_anim->Restart(IntroAnimation::State::ANM_IntroSequence);
    phase = Phase::Playing;

    // Should the pause screen come up before the run display has, going back must still lead to the run.
    PanelManager::Instance->AddScreenToNavHistory(PanelID::Game);
}

void IntroSequence::PlayWhiteFlash(const AnimationName& animName) {
    WhiteFlash::instance->PlayFlashAnim(animName);
}

void IntroSequence::EnterGame() {
    // The animation makes its call once, so the wish to enter is kept in `phase` for `OnFrame` to
    // repeat.
    if (IsRunCovered()) {
        phase = Phase::WaitingToEnter;
        return;
    }
    Log::Info("Intro sequence enter game!");
    phase = Phase::Idle;
    RemoveFish();
    PanelManager::Instance->EnableScreen(PanelID::Game);
    GameController::SetCurrentState(GameStates::Game);
    Player::instance->Owner().SetActive(true);
    Sound::Play(CharacterArtLoader::GetSelectedCharacter()->VOSpawn);
}

void IntroSequence::Cancel() {
    // The exchange ends the entrance and tells whether there was one. A reset in `Idle` stops here
    // and does not touch the player's fish or this object.
    if (std::exchange(phase, Phase::Idle) == Phase::Idle) return;
    RemoveFish();
    Owner().SetActive(false);
    Player::instance->Owner().SetActive(true);
}

void IntroSequence::RemoveFish() {
    if (spawnedObj) spawnedObj->Destroy();
}
