/*
 * Registers the settings reference that OnWake publishes through the static Get().
 */
#include "run/settings/SettingsContainer.h"

#include "engine/reflect/TypeInfo.h"

void SettingsContainer::Describe(TypeInfo<SettingsContainer>& type) {
    type.Field("settings", &SettingsContainer::settings);
}
