#include "ui/tutorial/UI_FTUEMapButton.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/ui/AnchoredRect.h"

void UI_FTUEMapButton::Describe(TypeInfo<UI_FTUEMapButton>& type) {
    type.Field("buttonToMap", &UI_FTUEMapButton::buttonToMap);
}

void UI_FTUEMapButton::OnWake() {
    FindLocators();

    // A button among the screens may wake before the manager, which then finds it by itself.
    if (FTUEManager::instance) FTUEManager::instance->SubscribeFUTEMapButton(buttonToMap, *this);
}

void UI_FTUEMapButton::FindLocators() {
    highlightLocator = Owner().Require<AnchoredRect>();
    arrowLocator = highlightLocator;
}

AnchoredRect& UI_FTUEMapButton::HighlightLocator() {
    if (!highlightLocator) FindLocators();
    return *highlightLocator;
}

AnchoredRect& UI_FTUEMapButton::ArrowLocator() {
    if (!arrowLocator) FindLocators();
    return *arrowLocator;
}
