/*
 * Switches from the panel that holds this component to a configured one, by way of the
 * PanelManager. The source panel is looked up once on waking, so Switch relies on OnWake having
 * run.
 */
#include "ui/panels/PanelSwitchNotifier.h"

#include "engine/reflect/TypeInfo.h"
#include "ui/panels/Panel.h"
#include "ui/panels/PanelManager.h"

void PanelSwitchNotifier::Describe(TypeInfo<PanelSwitchNotifier>& type) {
    type.Field("PanelToSwitchTo", &PanelSwitchNotifier::PanelToSwitchTo);

    type.Method("Switch", &PanelSwitchNotifier::Switch);
    // BackButtonPressed is overloaded, so a plain member pointer would be ambiguous; the lambdas
    // pick one overload each, without and with an object to hide.
    type.Method("BackButtonPressed", [](PanelSwitchNotifier& self) { self.BackButtonPressed(); });
    type.Method("BackButtonPressed",
                [](PanelSwitchNotifier& self, SceneObject& toHide) { self.BackButtonPressed(toHide); });
    type.Method("ReturnToScreen", &PanelSwitchNotifier::ReturnToScreen);
}

void PanelSwitchNotifier::OnWake() {
    // The source comes from the scene hierarchy and is not a described field, so the component has
    // to sit inside a Panel.
    PanelToSwitchFrom = Panel::Containing(Owner()).Id();
}

void PanelSwitchNotifier::Switch() {
    PanelManager::Instance->SwitchToScreen(PanelToSwitchFrom, PanelToSwitchTo);
}

void PanelSwitchNotifier::ReturnToScreen() {
    PanelManager::Instance->ReturnToScreen(PanelToSwitchTo);
}
