/*
 * Tests the running platform against the configured set at each enable and deactivates the owner
 * on a match. The object still exists afterwards, and an empty set matches no platform.
 */
#include "core/Quenvale/Management/DestroyForPlatforms.h"

#include "engine/reflect/TypeInfo.h"

namespace Quenvale::Management {

void DestroyForPlatforms::Describe(TypeInfo<DestroyForPlatforms>& type) {
    type.Field("destroyOnPlatforms", &DestroyForPlatforms::destroyOnPlatforms);
    type.Field("debugEnable", &DestroyForPlatforms::debugEnable);
    type.Field("removeComponentWhenValid", &DestroyForPlatforms::removeComponentWhenValid);
}

void DestroyForPlatforms::OnEnable() {
    if (destroyOnPlatforms.HasFlag(kRunningPlatform)) Owner().SetActive(false);
}

}  // namespace Quenvale::Management
