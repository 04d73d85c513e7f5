#pragma once

#include "engine/scene/Component.h"
#include "ui/panels/PanelID.h"

/// Lets a button leave the screen it is on for another.
class PanelSwitchNotifier : public Component {
public:
    static void Describe(TypeInfo<PanelSwitchNotifier>& type);

    void Switch();
    void BackButtonPressed() { Switch(); }
    /// Only switches that object off.
    void BackButtonPressed(SceneObject& toHide) { toHide.SetActive(false); }
    void ReturnToScreen();

private:
    void OnWake() override;

    PanelID PanelToSwitchTo = PanelID::MainMenu;
    PanelID PanelToSwitchFrom = PanelID::MainMenu;
};
