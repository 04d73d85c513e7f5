/*
 * Forwards button and animation-event calls to the shared PanelManager, keeping no screen state of
 * its own. The calls fall into two groups: some act on the configured target list, pairing each
 * screen id with a transition name, and the others take their screen from the argument or from the
 * manager's history. The manager instance must exist before any of the calls is made.
 */
#include "ui/panels/PanelNotifier.h"

#include "core/names/GameAnimations.h"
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
    type.Method("TransitionOn", &PanelNotifier::TransitionOn);
    type.Method("TransitionOff", &PanelNotifier::TransitionOff);
    type.Method("EnableOnlyScreen", &PanelNotifier::EnableOnlyScreen);
    type.Method("NavigateBack", &PanelNotifier::NavigateBack);
}

void PanelNotifier::TransitionOn(PanelID id) {
    PanelManager::Instance->EnableScreen(id);
}

void PanelNotifier::TransitionOff(PanelID id) {
    PanelManager::Instance->DisableScreen(id);
}

void PanelNotifier::EnableOnlyScreen(PanelID id) {
    PanelManager::Instance->EnableOnlyScreen(id);
}

void PanelNotifier::NavigateBack() {
    PanelManager::Instance->NavigateBack();
}

// Runs the targets in list order, each with its own transition; an empty list does nothing.
void PanelNotifier::TransitionAll() {
    for (const auto& target : panelNotifyTargets) PanelManager::Instance->Transition(target.id, target.transitionName);
}

void PanelNotifier::Transition(int index) {
    // The index counts from zero into the target list; at() throws std::out_of_range for a bad
    // one, including a negative index, which turns into a huge unsigned value.
    const PanelNotifyTarget& target = panelNotifyTargets.at(index);
    PanelManager::Instance->Transition(target.id, target.transitionName);
}

// Gathers the ids first so that the manager gets the whole set in one call; enabling them one by
// one as the only screen would leave just the last. The transition names play no part here.
void PanelNotifier::TransitionOnly() {
    std::vector<PanelID> ids;
    for (const auto& target : panelNotifyTargets) ids.push_back(target.id);
    PanelManager::Instance->EnableOnlyScreens(ids);
}

void PanelNotifier::TransitionToLastScreen() {
    // The manager may have no last screen, and then nothing happens.
    if (const auto last = PanelManager::Instance->PeekLastScreen())
        PanelManager::Instance->Transition(*last, ScreenAnimation::State::On);
}
