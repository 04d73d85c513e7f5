#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Quenvale/Management/FeatureAttributes.h"
#include "core/Quenvale/Utility/InvariantText.h"
#include "engine/base/Object.h"

namespace Quenvale::Environment {

/// The name and the variables of the environment that this build is for, read once from a resource. Loading never
/// raises: it logs, and is tried again at the next call.
class EnvironmentSettings {
public:
    static constexpr const char* BUILD_ENVIRONMENT_VARIABLES = "Quenvale/EnvironmentSettings.bytes";
    // For editing tools.
    static constexpr const char* PROJ_ENVIRONMENT_VARIABLES = "ProjectSettings/EnvironmentSettings.json";
    static constexpr const char* DEFAULT_ENVIRONMENT_NAME = "<Default>";

    /// Neither is on in this build, so the resource is plain JSON.
    enum class EnvironmentSettingsFeatures { CompressForBuild, EncryptForBuild };
    static constexpr Management::FeatureDefineOptionsAttribute kFeatureOptions{
        "How the environment is packed for the final build", "Environment settings"};
    static constexpr Management::FeatureSymbolDefinitionAttribute kFeatureSymbols[] = {
        {"QV_ENV_USE_COMP", "Compress the environment settings", "CompressForBuild"},
        {"QV_ENV_USE_ENC", "Encrypt the environment settings", "EncryptForBuild"}};

    struct BuildEnvironmentValue {
        static void Describe(TypeInfo<BuildEnvironmentValue>& type);

        std::string key;
        std::string value;
    };

    struct BuildEnvironmentDescription {
        static void Describe(TypeInfo<BuildEnvironmentDescription>& type);

        std::string name = "[Error]";
        std::vector<BuildEnvironmentValue> variables;
    };

    /// Whether the settings are loaded, loading them if need be.
    static bool EnsureInstance();
    /// Forgets the settings, so that the next call loads them again.
    static void ResetStaticFields() {
        name.clear();
        data.reset();
    }

    /// Empty until the settings are loaded.
    static const std::string& Name() { return name; }

    static bool HasVariable(std::string_view variable) { return EnsureInstance() && data->contains(variable); }

    /// The variable as a number, a boolean or a text; nothing when it is missing or cannot be read as a `T`.
    template <class T>
    static std::optional<T> TryGetVariable(std::string_view variable) {
        return HasVariable(variable) ? Utility::Parse<T>(data->find(variable)->second) : std::nullopt;
    }

    template <class T>
    static T GetVariable(std::string_view variable, T fallback = {}) {
        return TryGetVariable<T>(variable).value_or(std::move(fallback));
    }

private:
    static std::optional<BuildEnvironmentDescription> GetBuildResource();
    static void InitEnvironment(const BuildEnvironmentDescription& description);

    static inline std::string name;
    /// Set once loaded.
    static inline std::optional<StringMap<std::string>> data;
};

}  // namespace Quenvale::Environment
