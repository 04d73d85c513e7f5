#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Quenvale::Environment {

/// Destroys its object when it is enabled in a build for one of the named environments.
class DestroyForEnvironment : public Component {
public:
    static void Describe(TypeInfo<DestroyForEnvironment>& type);

    const std::vector<std::string>& DestroyForEnvironments() const { return destroyForEnvironments; }
    void SetDestroyForEnvironments(std::vector<std::string> names) { destroyForEnvironments = std::move(names); }

private:
    void OnEnable() override;

    std::vector<std::string> destroyForEnvironments;
};

}  // namespace Quenvale::Environment
