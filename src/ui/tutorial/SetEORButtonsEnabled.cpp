/*
 * Passes the value straight on to the shared end-of-round screen, under a method name registered
 * in Describe.
 */
#include "ui/tutorial/SetEORButtonsEnabled.h"

#include "engine/reflect/TypeInfo.h"
#include "ui/results/EOR_UI.h"

void SetEORButtonsEnabled::Describe(TypeInfo<SetEORButtonsEnabled>& type) {
    type.Method("SetEnabled", &SetEORButtonsEnabled::SetEnabled);
}

void SetEORButtonsEnabled::SetEnabled(bool enabled) {
    EOR_UI::instance->SetButtonsEnabledForFTUE(enabled);
}
