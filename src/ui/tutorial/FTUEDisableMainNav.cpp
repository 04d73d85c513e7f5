/*
 * Passes the flag on to the shared navigation bar, whose instance must exist by then, since it is
 * dereferenced here.
 */
#include "ui/tutorial/FTUEDisableMainNav.h"

#include "engine/reflect/TypeInfo.h"
#include "ui/pages/UIMainNav.h"

void FTUEDisableMainNav::Describe(TypeInfo<FTUEDisableMainNav>& type) {
    type.Method("SetMainNavEnabled", &FTUEDisableMainNav::SetMainNavEnabled);
}

void FTUEDisableMainNav::SetMainNavEnabled(bool interactable) {
    UIMainNav::Instance->SetAllButtonsInteractable(interactable);
}
