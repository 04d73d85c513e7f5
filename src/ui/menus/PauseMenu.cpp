/*
 * Leaves the pause screen in one of three ways. Resume and Restart share ReturnToRun, which
 * navigates back and sets the state to Game, and Restart raises ResetGame before that. Exit raises
 * the same event but sets the state to Menu and brings back the tank, the navigation bar and the
 * main menu page itself.
 */
#include "ui/menus/PauseMenu.h"

#include "core/names/GameSounds.h"
#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "fishtank/tank/FishTank.h"
#include "run/flow/GameController.h"
#include "ui/pages/ScreenScroller.h"
#include "ui/panels/PanelManager.h"

namespace {

void ReturnToRun(std::string_view logLine) {
    PanelManager::Instance->NavigateBack();
    Log::Info(logLine);
    GameController::SetCurrentState(GameStates::Game);
    Sound::UnpauseCategory(GameSoundCategory::Move);
    Sound::Play(GameSound::UI_Select_T);
}

}  // namespace

void PauseMenu::Describe(TypeInfo<PauseMenu>& type) {
    type.Method("Resume", &PauseMenu::Resume);
    type.Method("Restart", &PauseMenu::Restart);
    type.Method("Exit", &PauseMenu::Exit);
    type.Method("SoundButtonOn", &PauseMenu::SoundButtonOn);
    type.Method("SoundButtonOff", &PauseMenu::SoundButtonOff);
    type.Method("MusicButtonOn", &PauseMenu::MusicButtonOn);
    type.Method("MusicButtonOff", &PauseMenu::MusicButtonOff);
}

void PauseMenu::Resume() {
    ReturnToRun("Starting game from Pause Menu resume");
}

void PauseMenu::Restart() {
    // Raised while the state is not yet Game, so that the reset comes before play goes on.
    GameController::ResetGame.Raise();
    ReturnToRun("Restarting game from Pause Menu restart");
    // The warning belongs to the run given up and would sound on into the new one. Resume leaves
    // it alone, as the same run continues.
    Sound::Stop(GameSound::UI_TimeWarning);
}

void PauseMenu::Exit() {
    GameController::ResetGame.Raise();
    GameController::SetCurrentState(GameStates::Menu);

    // The tank is back before the pause screen starts to leave.
    FishTank::instance->Toggle(true);
    PanelManager::Instance->DisableScreen(PanelID::Pause);
    FishTank::instance->SetFishtankCamera(CameraPositions::MainMenu);
    PanelManager::Instance->EnableScreen(PanelID::MainNav);
    ScreenScroller::Instance->SetCurrentPanel(PanelID::MainMenu);
    // Undoes MenuFlow::StartRun, which switched scrolling off for the run.
    ScreenScroller::Instance->scrollEnabled = true;
    // Needed on this way out too, or the category would still be paused when the next run starts.
    Sound::UnpauseCategory(GameSoundCategory::Move);
    Sound::Play(GameSound::UI_Back);
    Sound::Stop(GameSound::UI_TimeWarning);
}
