#pragma once

#include "ui/tutorial/FTUEManager.h"

/// Tags a button for the tutorial to point at. The highlight and the arrow both go by its object's rectangle.
class UI_FTUEMapButton : public Component {
public:
    static void Describe(TypeInfo<UI_FTUEMapButton>& type);

    FTUEManager::FTUEButtons ButtonToMap() const { return buttonToMap; }

private:
    void OnWake() override;

    FTUEManager::FTUEButtons buttonToMap = FTUEManager::FTUEButtons::None;
};
