#pragma once

#include "engine/scene/Component.h"
#include "ui/promotion/PopupData.h"

class CrossPromoPopup;

/// Lets the menus reach the cross-promotion popup.
class UIHandler : public Component {
public:
    static inline Ref<UIHandler> Instance;

    static void Describe(TypeInfo<UIHandler>& type);

    /// Fills the popup without showing it.
    void OpenCrossPromo(const PopupData& data);

private:
    void OnWake() override;

    Ref<SceneObject> game_UI;
    Ref<SceneObject> mainMenu_UI;
    Ref<CrossPromoPopup> crossPromo;
};
