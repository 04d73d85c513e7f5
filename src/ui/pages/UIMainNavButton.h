#pragma once

#include "engine/scene/Component.h"
#include "ui/panels/PanelID.h"

class Button;

/// A button of the navigation bar.
class UIMainNavButton : public Component {
public:
    static void Describe(TypeInfo<UIMainNavButton>& type);

    /// Turns to its page, or starts a run when that page is already current.
    void SetCurrentPanel();

    Ref<Button> button;
    PanelID targetPanelID = PanelID::MainMenu;
};
