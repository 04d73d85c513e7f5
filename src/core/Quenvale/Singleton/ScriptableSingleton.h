#pragma once

#include <string_view>

#include "core/Quenvale/Utility/Errors.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Resources.h"

namespace Quenvale::Singleton {

/// How a settings singleton is loaded. Each declares one as `static constexpr ScriptableSingletonAttribute
/// kDescriptor`.
struct ScriptableSingletonAttribute {
    std::string_view ResourcesPath;
    /// Without an asset, use an instance with the code's defaults.
    bool CreateDefaultAsset = false;
    /// Use a copy, so that changes at run time never reach the loaded asset.
    bool DuplicateAsset = false;
};

/// Base of a settings asset `T` of which there is one, loaded at first use.
template <class T>
class ScriptableSingleton : public Asset {
public:
    /// Null, with a warning at every call, when there is neither an asset nor a default.
    static T* Instance() {
        if (instance) return instance.Get();
        if constexpr (requires { T::kDescriptor; }) {
            instance = Load(T::kDescriptor);
            return instance.Get();
        } else {
            throw NullReferenceError(
                "ScriptableSingleton type {0} doesn't have a {1} descriptor attribute assigned. Add one to define how "
                "the data should be loaded",
                TypeOf<T>().Name(), "ScriptableSingletonAttribute");
        }
    }

    /// `Instance`, for code that cannot do without it.
    static T& Required() {
        if (!Instance()) throw NullReferenceError("The settings asset {} is missing", TypeOf<T>().Name());
        return *instance;
    }

    static bool HasInstance() { return static_cast<bool>(instance); }

protected:
    bool IsInstance() const { return instance.Get() == this; }

    /// An override calls this.
    void OnUnload() override {
        if (IsInstance()) instance = nullptr;
    }

private:
    static Ref<T> Load(const ScriptableSingletonAttribute& descriptor) {
        if (const Ref<T> asset = Resources::Load<T>(descriptor.ResourcesPath)) {
            return descriptor.DuplicateAsset ? Resources::Keep(Resources::Copy(*asset)) : *asset;
        }
        Log::Warning(
            "No singleton asset of type '{0}' could be found in the resources at '{1}' to be used for the singleton "
            "base. {2}",
            TypeOf<T>().Name(), descriptor.ResourcesPath,
            descriptor.CreateDefaultAsset ? "Creating a default..." : "Add one to to use");
        return descriptor.CreateDefaultAsset ? &Resources::Keep(std::make_unique<T>()) : nullptr;
    }

    static inline Ref<T> instance;
};

}  // namespace Quenvale::Singleton
