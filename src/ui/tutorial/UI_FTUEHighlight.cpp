/*
 * Fits a frame to a button, then leaves the following to another component.
 */
#include "ui/tutorial/UI_FTUEHighlight.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/ui/AnchoredRect.h"
#include "ui/tutorial/StickToOtherTransformsPosition.h"

void UI_FTUEHighlight::Describe(TypeInfo<UI_FTUEHighlight>& type) {
    type.Field("followScript", &UI_FTUEHighlight::followScript);
    type.Field("rectTransform", &UI_FTUEHighlight::rectTransform);
}

void UI_FTUEHighlight::Init(AnchoredRect& locator) {
    // The size is copied once, here; only the position is kept up to date afterwards.
    rectTransform->SetSize(locator.Size());
    Follow(locator.Owner());
}

void UI_FTUEHighlight::Follow(SceneObject& locator) {
    if (followScript) followScript->Follow(locator, {});
}
