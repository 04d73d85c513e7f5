#pragma once

#include "ui/tutorial/FTUEManager.h"

class AnchoredRect;

/// Tags a button for the tutorial to point at. The highlight and the arrow both go by its object's rectangle.
class UI_FTUEMapButton : public Component {
public:
    static void Describe(TypeInfo<UI_FTUEMapButton>& type);

    FTUEManager::FTUEButtons ButtonToMap() const { return buttonToMap; }

    /// Both are the button's own rectangle, also for a button that has not woken yet.
    AnchoredRect& HighlightLocator();
    AnchoredRect& ArrowLocator();

private:
    void OnWake() override;
    void FindLocators();

    FTUEManager::FTUEButtons buttonToMap = FTUEManager::FTUEButtons::None;
    Ref<AnchoredRect> highlightLocator;
    Ref<AnchoredRect> arrowLocator;
};
