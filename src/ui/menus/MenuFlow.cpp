/*
 * Switches between the menu pages and a run by changing the panels, the pager and the tank
 * together. The two functions are counterparts: StartRun turns scrolling and the tank off, and
 * ReturnToPage turns them on again.
 */
#include "ui/menus/MenuFlow.h"

#include "core/names/GameSounds.h"
#include "engine/audio/Sound.h"
#include "fishtank/tank/FishTank.h"
#include "run/flow/GameController.h"
#include "run/intro/IntroSequence.h"
#include "ui/pages/ScreenScroller.h"
#include "ui/panels/PanelManager.h"

namespace MenuFlow {

void StartRun(FunctionRef<void()> switchScreens) {
    GameController::ResetGame.Raise();
    ScreenScroller::Instance->scrollEnabled = false;
    ScreenScroller::Instance->DisableAllScreens();
    // Called before StartRun returns, with the pages already off and the tank still on.
    switchScreens();
    FishTank::instance->Toggle(false);
    IntroSequence::instance->Init();
    Sound::Play(GameSound::Music_End);
    Sound::Play(GameSound::Music_Crash);
}

void ReturnToPage(PanelID leaving, CameraPositions camera, PanelID page) {
    PanelManager::Instance->DisableScreen(leaving);
    FishTank::instance->Toggle(true);
    FishTank::instance->SetFishtankCamera(camera);
    // ScreenScroller counts as covered while the navigation bar or its current page is off, so
    // both have to come back before it follows gestures.
    PanelManager::Instance->EnableScreen(PanelID::MainNav);
    ScreenScroller::Instance->SetCurrentPanel(page);
    ScreenScroller::Instance->scrollEnabled = true;
}

}  // namespace MenuFlow
