#pragma once

#include <unordered_map>

#include "engine/scene/Component.h"

namespace Quenvale::Async {

/// Runs routines for code that has no component of its own, at most one to a key where they are registered.
class RoutineRunner {
public:
    /// Any object's address.
    using Key = const void*;

    /// The component that the routines run on.
    class RunningMan : public Component {
    public:
        static inline bool ApplicationHasQuit = false;

    private:
        void OnQuit() override { ApplicationHasQuit = true; }
    };

    /// Made at first use. Once the application has quit no new one is made, so it may be null.
    static RunningMan* Instance();

    static RoutineHandle StartRoutine(Routine routine);
    static void StopRoutine(RoutineHandle handle) { handle.Stop(); }

    /// A key is registered from its routine's start until that ends or is stopped here. One whose routine was stopped
    /// through its handle, or raised an error, stays registered until it is stopped here.
    static bool HasRegisteredRoutine(Key key);
    /// Stops the routine that has the key, or with `throwOnDuplicate` raises an error instead.
    static RoutineHandle StartRegisteredRoutine(Key key, Routine routine, bool throwOnDuplicate = false);
    static bool StopRegisteredRoutine(Key key);

    /// No runner, no key and no quit seen, as a fresh process has it.
    static void ResetStaticFields() {
        RunningMan::ApplicationHasQuit = false;
        runner = nullptr;
        registeredRoutines.clear();
    }

private:
    static Routine RunRegistered_CR(Key key, Routine routine);

    static inline Ref<RunningMan> runner;
    static inline std::unordered_map<Key, RoutineHandle> registeredRoutines;
};

}  // namespace Quenvale::Async
