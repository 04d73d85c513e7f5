/*
 * Registers its methods by name in Describe and turns each call into one on the shared tutorial
 * manager, the panels or the menu flow. It keeps no state of its own, so it makes no difference
 * which instance a call comes through.
 */
#include "ui/tutorial/FTUENotifier.h"

#include "engine/reflect/TypeInfo.h"
#include "ui/menus/MenuFlow.h"
#include "ui/panels/PanelManager.h"
#include "ui/tutorial/FTUEManager.h"

void FTUENotifier::Describe(TypeInfo<FTUENotifier>& type) {
    type.Method("FuncToComplete", &FTUENotifier::FuncToComplete);
    type.Method("SkipAll", &FTUENotifier::SkipAll);
    type.Method("ShowFTUEScreenIfNecessary", &FTUENotifier::ShowFTUEScreenIfNecessary);
    type.Method("TransitionToHatchScreen", &FTUENotifier::TransitionToHatchScreen);
    type.Method("StartGame", &FTUENotifier::StartGame);
}

void FTUENotifier::FuncToComplete() {
    FTUEManager::instance->CompleteFTUEScreenIfNecessary();
}

void FTUENotifier::SkipAll() {
    PanelManager::Instance->DisableScreen(PanelID::FTUE);
    FTUEManager::instance->SetAllComplete();
}

// The manager's answer is dropped: a caller cannot tell a screen that came up from one that had
// been shown before.
void FTUENotifier::ShowFTUEScreenIfNecessary(std::string_view name) {
    FTUEManager::instance->ShowScreenIfNecessary(name);
}

void FTUENotifier::TransitionToHatchScreen() {
    MenuFlow::ReturnToPage(PanelID::EOR, CameraPositions::Eggs, PanelID::Egg);
}

void FTUENotifier::StartGame() {
    MenuFlow::StartRun([] { PanelManager::Instance->EnableOnlyScreen(PanelID::Game); });
}
