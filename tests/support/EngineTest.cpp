/*
 * Starts an engine in a known state for each test, feeds it scene objects and frames, and judges
 * the errors that escaped once it has shut down. Log lines are collected throughout and printed
 * only if the test failed.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/device/Display.h"
#include "engine/math/Random.h"
#include "engine/scene/Resources.h"
#include "engine/time/WallClock.h"
#include "platform/Desktop.h"

namespace {

// The count in Log is shared by the process, so each test is judged by the difference from its
// start.
int errorsBefore = 0;

}  // namespace

EngineTest::EngineTest() {
    errorsBefore = Log::EscapedCount();
    // Set before the engine starts, so that its first lines are kept too. The sink holds `this`
    // and has to be removed before the fixture is gone.
    Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    LaunchSettings settings = Desktop::DefaultSettings();
    settings.dataFolder = dataFolder.Path();
    engine.emplace(settings);
    Display::SetSize(540, 960);
    Random::Seed(1);
    WallClock::Simulate(*DateTime::FromCalendar({2026, 1, 31, 12}));
}

EngineTest::~EngineTest() {
    // Shut down first, so that errors raised on the way out are counted and logged as well.
    engine.reset();
    EXPECT_EQ(Log::EscapedCount() - errorsBefore, expectedErrors) << "errors escaped to the frame loop";
    Log::SetSink({});
    if (!HasFailure()) return;
    for (const std::string& line : log) std::printf("  log: %s\n", line.c_str());
}

void EngineTest::LoadObjects(const std::string& children) {
    Resources::Override("scene/Test.json", "{\"children\": " + children + "}");
    Scene::Load("scene/Test");
}

SceneObject& EngineTest::At(std::string_view path) {
    SceneObject* object = Scene::Root().FindChild(path);
    if (!object) throw Error("There is no object {}", path);
    return *object;
}

void EngineTest::Step(int frames) {
    while (frames-- > 0) engine->RunFrame(1.0f / 60);
}

void EngineTest::StepSeconds(float seconds) {
    // Rounded because the product may miss a whole number: 0.7 s is meant as 42 frames.
    Step(RoundToEven(seconds * 60));
}

int EngineTest::Logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log, [&](const std::string& line) { return line.find(text) != line.npos; }));
}
