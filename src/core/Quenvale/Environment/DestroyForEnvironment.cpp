/*
 * Compares the loaded environment's name with the component's list each time it is enabled, and
 * destroys the owner on an exact match. If the settings cannot be loaded, it logs an error and the
 * object stays.
 */
#include "core/Quenvale/Environment/DestroyForEnvironment.h"

#include <algorithm>

#include "core/Quenvale/Environment/EnvironmentSettings.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeInfo.h"

namespace Quenvale::Environment {

void DestroyForEnvironment::Describe(TypeInfo<DestroyForEnvironment>& type) {
    type.Field("destroyForEnvironments", &DestroyForEnvironment::destroyForEnvironments);
}

void DestroyForEnvironment::OnEnable() {
    // This must come before Name, which is empty until the settings are loaded.
    if (!EnvironmentSettings::EnsureInstance()) {
        Log::Error(*this, "Unable to load environment settings to test for object removal");
    } else if (std::ranges::count(destroyForEnvironments, EnvironmentSettings::Name()) > 0) {
        Owner().Destroy();
    }
}

}  // namespace Quenvale::Environment
