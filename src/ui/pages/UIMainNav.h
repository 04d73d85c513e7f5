#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/panels/PanelID.h"

class UIMainNavButton;

/// The navigation bar: a button for each page, an arrow under the current one, and the notification markers.
class UIMainNav : public Component {
public:
    static inline Ref<UIMainNav> Instance;

    static void Describe(TypeInfo<UIMainNav>& type);

    /// Marks a page's button as current, which disables it; only the main menu's stays live, to start a run.
    void SetButtonHighlighted(PanelID id);
    void SetButtonHighlighted(const UIMainNavButton& button);

    void SetAllButtonsInteractable(bool interactable);
    void RefreshCurrentPanel();

    /// Hides the marker of "HatchScreen" or "FishTank"; any other name changes nothing.
    void ClearNotification(const std::string& name);

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    template <typename Predicate>
    void Highlight(Predicate isCurrent);

    std::vector<Ref<UIMainNavButton>> mainNavButtons;
    Ref<SceneObject> arrowRectTrans;
    float arrowSlideSpeed = 10;
    Ref<SceneObject> notificationMarker_Hatch;
    Ref<SceneObject> notificationMarker_Tank;

    size_t currentHighlightIndex = 0;
    /// Where the arrow was authored, in the bar; it slides along x only.
    Vec3 arrowPos;
};
