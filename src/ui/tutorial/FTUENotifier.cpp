#include "ui/tutorial/FTUENotifier.h"

#include "engine/audio/Sound.h"
#include "engine/reflect/TypeInfo.h"
#include "fishtank/tank/FishTank.h"
#include "run/flow/GameController.h"
#include "run/intro/IntroSequence.h"
#include "ui/pages/ScreenScroller.h"
#include "ui/panels/PanelManager.h"
#include "ui/results/EOR_UI.h"
#include "ui/tutorial/FTUEManager.h"

void FTUENotifier::Describe(TypeInfo<FTUENotifier>& type) {
    type.Method("FuncToComplete", [](FTUENotifier&) { FTUEManager::instance->CompleteFTUEScreenIfNecessary(); });
    type.Method("SkipAll", [](FTUENotifier&) { FTUEManager::instance->SkipAll(); });
    type.Method("ShowFTUEScreenIfNecessary",
                [](FTUENotifier&, std::string_view name) { FTUEManager::instance->ShowScreenIfNecessary(name); });
    type.Method("TransitionToHatchScreen", &FTUENotifier::TransitionToHatchScreen);
    type.Method("StartGame", &FTUENotifier::StartGame);
}

void FTUENotifier::TransitionToHatchScreen() {
    EOR_UI::OpenMenuPage(CameraPositions::Eggs, PanelID::Egg);
}

void FTUENotifier::StartGame() {
    GameController::ResetGame.Raise();
    ScreenScroller::Instance->scrollEnabled = false;
    ScreenScroller::Instance->DisableAllScreens();
    PanelManager::Instance->EnableOnlyScreen(PanelID::Game);
    FishTank::instance->Toggle(false);
    IntroSequence::instance->Init();
    Sound::Play("Music_End");
    Sound::Play("Music_Crash");
}
