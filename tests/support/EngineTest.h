#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "support/FreshProcess.h"
#include "support/TemporaryFolder.h"

/// An engine with the real content at hand, an empty scene, no devices, seed 1 and a simulated clock, in a process
/// that is as fresh as a launch finds it. The test fails if an error escapes to the frame loop that it did not expect.
class EngineTest : public FreshProcessTest {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Adds objects to the scene, written as the "children" of a scene file.
    void LoadObjects(const std::string& children);

    /// The object at a path from the top of the scene.
    static SceneObject& At(std::string_view path);

    /// Frames are 1/60 s.
    void Step(int frames = 1);
    void StepSeconds(float seconds);

    /// How many lines of the log hold the text.
    int Logged(std::string_view text) const;

    TemporaryFolder dataFolder;
    std::vector<std::string> log;
    int expectedErrors = 0;
    std::optional<Engine> engine;
};
