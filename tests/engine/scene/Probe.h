#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"

/// A component that notes its hooks and calls in `trace` as "Object.hook", and runs whatever a test hangs on them.
class Probe : public Component {
public:
    static void Describe(TypeInfo<Probe>& type);

    /// Lets content name it, and forgets the trace and the reactions of earlier tests.
    static void Prepare();

    /// The trace so far, separated by spaces; it starts afresh.
    static std::string TakeTrace();

    void Note(const std::string& what);
    void Ping() { Note("ping"); }

    static inline std::map<std::string, std::function<void(Probe&)>> reactions;

    float number = 0;
    Ref<SceneObject> object;
    std::vector<Ref<Probe>> others;
    WiredEvent wired;
    bool notesFrames = false;

private:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override;
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    static inline std::string trace;
};
