#include "ui/menus/PauseMenu.h"

#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "run/flow/GameController.h"
#include "ui/menus/MenuFlow.h"
#include "ui/panels/PanelManager.h"

namespace {

void ReturnToRun(std::string_view logLine) {
    PanelManager::Instance->NavigateBack();
    Log::Info(logLine);
    GameController::SetCurrentState(GameStates::Game);
    Sound::UnpauseCategory("Move");
    Sound::Play("UI_Select_T");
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
    GameController::ResetGame.Raise();
    ReturnToRun("Restarting game from Pause Menu restart");
    Sound::Stop("UI_TimeWarning");
}

void PauseMenu::Exit() {
    GameController::ResetGame.Raise();
    GameController::SetCurrentState(GameStates::Menu);
    MenuFlow::ReturnToPage(PanelID::Pause, CameraPositions::MainMenu, PanelID::MainMenu);
    Sound::UnpauseCategory("Move");
    Sound::Play("UI_Back");
    Sound::Stop("UI_TimeWarning");
}
