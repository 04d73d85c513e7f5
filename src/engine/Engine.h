#pragma once

#include "engine/device/Application.h"

/// Brings the engine's services up, runs their frames in order and takes them down again. One exists at a time.
///
/// Construct it, install the devices, add the game's types, load a scene, and call `RunFrame` until
/// `Application::WantsToQuit`.
class Engine {
public:
    explicit Engine(LaunchSettings settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Destroys the scene and the devices. It runs no quit hooks; `Quit` comes first in a clean exit.
    ~Engine();

    /// `elapsed` is the real time since the last frame, in seconds.
    void RunFrame(float elapsed);

    /// The application went to the background, or came back.
    void SetFocus(bool focused);

    /// Runs the quit hooks and stores what they commit.
    void Quit();

private:
    bool hasFocus = true;
    bool hasQuit = false;
};

/// Adds the engine's own components and assets to `Types`.
void AddEngineTypes();
