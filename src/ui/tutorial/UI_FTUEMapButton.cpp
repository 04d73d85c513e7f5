#include "ui/tutorial/UI_FTUEMapButton.h"

#include "engine/reflect/TypeInfo.h"

void UI_FTUEMapButton::Describe(TypeInfo<UI_FTUEMapButton>& type) {
    type.Field("buttonToMap", &UI_FTUEMapButton::buttonToMap);
}

void UI_FTUEMapButton::OnWake() {
    // A button among the screens may wake before the manager, which then finds it by itself.
    if (FTUEManager::instance) FTUEManager::instance->SubscribeFUTEMapButton(buttonToMap, *this);
}
