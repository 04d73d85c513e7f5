/*
 * Keeps one component as host for routines and a map from key to the handle of the routine
 * registered under it. A registered routine runs inside a wrapper that erases its key at the end,
 * so starting, stopping and finishing all work on the same map.
 */
#include "core/Quenvale/Async/RoutineRunner.h"

#include "core/Quenvale/Utility/Errors.h"
#include "engine/scene/Scene.h"

namespace Quenvale::Async {

RoutineRunner::RunningMan* RoutineRunner::Instance() {
    if (runner || RunningMan::ApplicationHasQuit) return runner.Get();
    runner = Scene::FindFirst<RunningMan>();
    if (!runner) {
        // Handles left from a lost runner belong to routines that the new one does not run, so
        // their keys would otherwise still count as taken.
        registeredRoutines.clear();
        runner = Scene::Create("RoutineRunner").Add<RunningMan>();
    }
    return runner.Get();
}

RoutineHandle RoutineRunner::StartRoutine(Routine routine) {
    RunningMan* host = Instance();
    return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}

bool RoutineRunner::HasRegisteredRoutine(Key key) {
    return registeredRoutines.contains(key);
}

RoutineHandle RoutineRunner::StartRegisteredRoutine(Key key, Routine routine, bool throwOnDuplicate) {
    if (throwOnDuplicate && HasRegisteredRoutine(key)) {
        throw OperationCanceledError("A routine is already running for the key {}", key);
    }
    StopRegisteredRoutine(key);
    RoutineHandle handle = StartRoutine(RunRegistered_CR(key, std::move(routine)));
    // A routine that ends before StartRoutine returns has already erased its key, and storing its
    // handle now would leave the key registered. Storing must also follow the start because
    // Instance may clear the map.
    if (!handle.IsDone()) registeredRoutines[key] = handle;
    return handle;
}

bool RoutineRunner::StopRegisteredRoutine(Key key) {
    const bool wasRunning = HasRegisteredRoutine(key);
    if (const auto entry = registeredRoutines.extract(key)) StopRoutine(entry.mapped());
    return wasRunning;
}

Routine RoutineRunner::RunRegistered_CR(Key key, Routine routine) {
    co_await routine;
    registeredRoutines.erase(key);
}

}  // namespace Quenvale::Async
