#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationName.h"
#include "engine/scene/Component.h"
#include "ui/panels/PanelID.h"

/// Lets buttons and animation events drive the screen manager.
class PanelNotifier : public Component {
public:
    struct PanelNotifyTarget {
        static void Describe(TypeInfo<PanelNotifyTarget>& type);

        PanelID id = PanelID::MainMenu;
        AnimationName transitionName;
    };

    static void Describe(TypeInfo<PanelNotifier>& type);

    void TransitionAll();
    void Transition(int index);

    /// Leaves the targets' screens as the only ones on.
    void TransitionOnly();
    void TransitionToLastScreen();
    void TransitionOn(PanelID id);
    void TransitionOff(PanelID id);
    void EnableOnlyScreen(PanelID id);
    void NavigateBack();

private:
    std::vector<PanelNotifyTarget> panelNotifyTargets;
};
