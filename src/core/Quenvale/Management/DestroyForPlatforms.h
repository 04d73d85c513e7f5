#pragma once

#include "core/Quenvale/Management/PlatformFlags.h"
#include "engine/scene/Component.h"

namespace Quenvale::Management {

/// Switches its object off whenever it is enabled on one of the listed platforms.
class DestroyForPlatforms : public Component {
public:
    static void Describe(TypeInfo<DestroyForPlatforms>& type);

    // Settings for build tools, which change nothing at run time.
    bool DebugEnable() const { return debugEnable; }
    void SetDebugEnable(bool value) { debugEnable = value; }
    bool RemoveComponentWhenValid() const { return removeComponentWhenValid; }
    void SetRemoveComponentWhenValid(bool value) { removeComponentWhenValid = value; }

private:
    void OnEnable() override;

    PlatformFlags destroyOnPlatforms;
    bool debugEnable = false;
    bool removeComponentWhenValid = true;
};

}  // namespace Quenvale::Management
