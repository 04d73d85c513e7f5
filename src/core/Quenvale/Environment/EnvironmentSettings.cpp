/*
 * Loads the environment's name and variables from a JSON resource into static fields at first
 * need. EnsureInstance reads and parses the resource through GetBuildResource, then
 * InitEnvironment fills the fields. Whether the data is set is the one sign of being loaded, so a
 * failed read leaves it unset.
 */
#include "core/Quenvale/Environment/EnvironmentSettings.h"

#include "engine/base/Log.h"
#include "engine/reflect/JsonMapper.h"
#include "engine/scene/Resources.h"

namespace Quenvale::Environment {

void EnvironmentSettings::BuildEnvironmentValue::Describe(TypeInfo<BuildEnvironmentValue>& type) {
    type.Field("key", &BuildEnvironmentValue::key);
    type.Field("value", &BuildEnvironmentValue::value);
}

void EnvironmentSettings::BuildEnvironmentDescription::Describe(TypeInfo<BuildEnvironmentDescription>& type) {
    type.Field("name", &BuildEnvironmentDescription::name);
    type.Field("variables", &BuildEnvironmentDescription::variables);
}

bool EnvironmentSettings::EnsureInstance() {
    if (data) return true;
    const std::optional<BuildEnvironmentDescription> description = GetBuildResource();
    if (!description) return false;
    InitEnvironment(*description);
    Log::Info("[EnvironmentSettings] Initialised for environment '{}'", name);
    return true;
}

// A missing resource and a parse error are both logged and both end in an empty result, so the
// caller has a single failure to test.
std::optional<EnvironmentSettings::BuildEnvironmentDescription> EnvironmentSettings::GetBuildResource() {
    try {
        const std::optional<std::string> text = Resources::Text(BUILD_ENVIRONMENT_VARIABLES);
        if (text) return JsonMapper::FromText<BuildEnvironmentDescription>(*text);
        Log::Error("[EnvironmentSettings] Failed to find the build resource file");
    } catch (const std::exception& error) {
        Log::Error("[{0}] Failed to parse the build resource file. ERROR: {1}", "EnvironmentSettings", error.what());
    }
    return std::nullopt;
}

void EnvironmentSettings::InitEnvironment(const BuildEnvironmentDescription& description) {
    name = description.name;
    // Creating the map even when there are no variables marks the settings as loaded; without it
    // such an environment would be read again at each call.
    data.emplace();
    for (const auto& [key, value] : description.variables) {
        // The last entry for a key wins: with A as 1 and then A as 2, the warning names both
        // values and A ends as 2.
        if (data->contains(key)) {
            Log::Warning(
                "[EnvironmentSettings] Duplicate variable value under the key '{}'. The previous value of '{}' will be "
                "replaced with '{}'",
                key, data->at(key), value);
        }
        (*data)[key] = value;
    }
}

}  // namespace Quenvale::Environment
