#pragma once

#include "engine/scene/Component.h"
#include "run/settings/GlobalSettings.h"

/// Publishes the tuning as it wakes.
class SettingsContainer : public Component {
public:
    static void Describe(TypeInfo<SettingsContainer>& type);

    /// The settings of the last container to wake; none before the first.
    static Ref<GlobalSettings> Get() { return _settingsInstance; }

private:
    void OnWake() override { _settingsInstance = settings; }

    static inline Ref<GlobalSettings> _settingsInstance;

    Ref<GlobalSettings> settings;
};
