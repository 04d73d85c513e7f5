#pragma once

#include "core/Quenvale/Utility/TextForm.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"

namespace Quenvale::Singleton {

/// Base of a component `T` of which the scene holds one. The first to wake initialises and publishes itself; a further
/// one destroys its own object.
template <class T>
class MonoSingleton : public Component {
public:
    static void Describe(TypeInfo<MonoSingleton>& type) {
        type.Field("preventDestroyOnLoad", &MonoSingleton::preventDestroyOnLoad);
    }

    /// Finds and initialises the component if it has not woken yet. Logs an error and answers null when that fails.
    static T* Instance() {
        if (instance) return instance.Get();
        T* found = Scene::FindFirst<T>();
        if (!found) {
            Log::Error("Found no instance of {} in scene", TypeOf<T>().Name());
        } else if (found->Initialised() || found->InitialiseOrComplain()) {
            instance = found;
        }
        return instance.Get();
    }

    static bool HasInstance() { return static_cast<bool>(instance); }
    static bool ApplicationIsClosing() { return applicationIsClosing; }
    /// Forgets a quit seen before, as a fresh process has it.
    static void ResetStaticFields() { applicationIsClosing = false; }

    bool Initialised() const { return initialised; }
    /// Whether initialising marked the object to outlive its scene. The game never unloads the one it has.
    bool SurvivesSceneLoads() const { return survivesSceneLoads; }

    /// Whether waking initialises it. If not, it is published as it is and its own code does so later.
    virtual bool AutoInitialise() const { return true; }

    /// False when it is initialised already. An override calls this.
    virtual bool Initialise() {
        if (initialised) return false;
        if (preventDestroyOnLoad) survivesSceneLoads = true;
        initialised = true;
        return true;
    }

    virtual void Shutdown() {
        if (initialised && instance.Get() == this) instance = nullptr;
        initialised = false;
    }

protected:
    void OnWake() override {
        if (instance.Get() == this) return;
        if (instance) {
            Log::Error(*this, "Duplicate instance of the singleton class [{0}]. Destroying additional copy...",
                       Utility::TypeText(typeid(*this)));
            Owner().Destroy();
        } else if (!AutoInitialise() || InitialiseOrComplain()) {
            instance = static_cast<T*>(this);
        }
    }

    void OnDestroy() override {
        if (initialised) Shutdown();
    }

    void OnQuit() override { applicationIsClosing = true; }

private:
    bool InitialiseOrComplain() {
        if (Initialise()) return true;
        Log::Error(*this, "Unable to initialise the singleton object [{0}]", ToString());
        return false;
    }

    static inline Ref<T> instance;
    static inline bool applicationIsClosing = false;

    bool preventDestroyOnLoad = true;
    bool initialised = false;
    bool survivesSceneLoads = false;
};

}  // namespace Quenvale::Singleton
