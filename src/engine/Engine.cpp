/*
 * Fixes the order in which the engine's services start, take part in a frame, and stop. The
 * constructor sets up configuration, clock, types and layers, and `RunFrame` then goes from input
 * over simulation and animation to drawing and clean-up. Focus and quitting pass through here too,
 * so that hooks run first and preferences are flushed after them.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/async/Tasks.h"
#include "engine/audio/Sound.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "engine/device/Device.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "engine/physics/KinematicBody.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/ContentContext.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneGraph.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Interface.h"

namespace {

using Phase = SceneGraph::Phase;

void LoadLayers() {
    const std::vector<std::string> files{"settings/Layers"};
    const Json* json = ContentFiles::FindJson(files[0]);
    // Names the configured folder, so `Application::Configure` must have run before this.
    if (!json) throw ContentError("The game's content is not in {}", Application::Settings().contentFolder);
    const ContentContext context(files);
    Layers::Define(JsonReader(*json, context));
}

}  // namespace

Engine::Engine(LaunchSettings settings) {
    // The locale has to be read before the next line moves the settings away.
    Culture::SetLocale(settings.locale);
    Application::Configure(std::move(settings));
    Clock::Reset();
    AddEngineTypes();
    LoadLayers();
}

Engine::~Engine() {
    Resources::UnloadKept();
    SceneGraph::Clear();
    // After the scene, whose last hooks may still post work.
    Tasks::Reset();
    Graphics::Reset();
    Sound::Reset();
    Preferences::Reset();
    Devices::Clear();
    Resources::Clear();
    Input::Reset();
    WallClock::Reset();
}

void Engine::RunFrame(float elapsed) {
    Clock::BeginFrame(elapsed);
    Input::BeginFrame();
    Devices::BeginFrame();
    SceneGraph::RunStarts();
    Log::Guard(nullptr, Interface::HandlePointer);

    // A frame may take no fixed step or several. Contacts are reported within the loop, so they
    // belong to the step that made them.
    while (Clock::TakeFixedStep()) {
        SceneGraph::RunPhase(Phase::FixedStep);
        KinematicBody::ReportAllContacts();
    }
    SceneGraph::RunPhase(Phase::Frame);
    Scheduler::RunDelayedCalls();
    Tasks::RunPosted();
    Scheduler::RunRoutines(Wait::Pass::Frame);

    // What this frame has switched on starts before it is first posed and drawn.
    SceneGraph::RunStarts();
    // Posing comes before the late phase, so late hooks find objects where the animation has put
    // them.
    Animator::AdvanceAll();
    SceneGraph::RunPhase(Phase::LateFrame);

    SceneGraph::RunPhase(Phase::Overlay);
    Log::Guard(nullptr, Graphics::DrawFrame);

    Scheduler::RunRoutines(Wait::Pass::EndOfFrame);
    SceneGraph::RunDestruction();
    ContentFiles::ForgetParsed();
    Sound::Update(Clock::FrameTime());
    Preferences::EndFrame();
    Devices::EndFrame();
}

void Engine::SetFocus(bool focused) {
    // `exchange` gives the old value, so a repeated notice does nothing. That includes a first
    // `SetFocus(true)`, as the engine starts out focused.
    if (std::exchange(hasFocus, focused) == focused) return;
    if (!focused) Input::ReleaseAll();
    SceneGraph::TellFocus(focused);
    Preferences::Flush();
}

void Engine::Quit() {
    // The flag is set before the hooks run, so a hook that calls `Quit` again returns here at
    // once.
    if (std::exchange(hasQuit, true)) return;
    SceneGraph::TellQuit();
    Preferences::Flush();
}
