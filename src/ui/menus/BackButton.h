#pragma once

#include "engine/scene/Component.h"

class Button;
class Panel;

/// Clicks the button on its object when the back key is released.
class BackButton : public Component {
public:
    static void Describe(TypeInfo<BackButton>& type);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

    /// How long after it appears it ignores the key, in seconds, so that one press does not close two screens.
    float cooldownDuration = 0.25f;
    bool willWorkDuringFTUE = false;

    Ref<Button> button;
    Ref<Panel> ftuePanel;
    float onEnableTime = 0;
};
