#include "ui/panels/PanelNotifier.h"

#include "engine/reflect/TypeInfo.h"
#include "ui/panels/PanelManager.h"

void PanelNotifier::PanelNotifyTarget::Describe(TypeInfo<PanelNotifyTarget>& type) {
    type.Field("id", &PanelNotifyTarget::id);
    type.Field("transitionName", &PanelNotifyTarget::transitionName);
}

void PanelNotifier::Describe(TypeInfo<PanelNotifier>& type) {
    type.Field("panelNotifyTargets", &PanelNotifier::panelNotifyTargets);

    type.Method("TransitionAll", &PanelNotifier::TransitionAll);
    type.Method("Transition", &PanelNotifier::Transition);
    type.Method("TransitionOnly", &PanelNotifier::TransitionOnly);
    type.Method("TransitionToLastScreen", &PanelNotifier::TransitionToLastScreen);
    type.Method("TransitionOn", [](PanelNotifier&, PanelID id) { PanelManager::Instance->EnableScreen(id); });
    type.Method("TransitionOff", [](PanelNotifier&, PanelID id) { PanelManager::Instance->DisableScreen(id); });
    type.Method("EnableOnlyScreen", [](PanelNotifier&, PanelID id) { PanelManager::Instance->EnableOnlyScreen(id); });
    type.Method("NavigateBack", [](PanelNotifier&) { PanelManager::Instance->NavigateBack(); });
}

void PanelNotifier::TransitionAll() {
    for (const auto& target : panelNotifyTargets) PanelManager::Instance->Transition(target.id, target.transitionName);
}

void PanelNotifier::Transition(int index) {
    const PanelNotifyTarget& target = panelNotifyTargets.at(index);
    PanelManager::Instance->Transition(target.id, target.transitionName);
}

void PanelNotifier::TransitionOnly() {
    std::vector<PanelID> ids;
    for (const auto& target : panelNotifyTargets) ids.push_back(target.id);
    PanelManager::Instance->EnableOnlyScreens(ids);
}

void PanelNotifier::TransitionToLastScreen() {
    if (const auto last = PanelManager::Instance->PeekLastScreen()) PanelManager::Instance->Transition(*last, "On");
}
