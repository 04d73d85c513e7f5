#pragma once

#include <cstdint>
#include <optional>

#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "platform/graphics/GlContext.h"
#include "platform/graphics/GlRenderer.h"

class Engine;
union SDL_Event;

/// The game's window: it feeds the engine input, shows what it draws and sets the pace. Making one raises an error,
/// worded for the player, when it cannot open.
class Window : public Renderer {
public:
    Window(const char* title, int width, int height);

    /// Runs frames until the game or the player quits.
    void Run(Engine& engine);

    void SavePicture(const DrawList& list, const std::string& file, int sizeMultiplier) override;

private:
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleFinger(const SDL_Event& event);
    void ReportMouse(Touch::Phase phase, int x, int y) const;
    void ReportSize() const;

    GlContext context;
    GlRenderer renderer;
    /// The first finger to go down stands for touch 0 until it lifts.
    std::optional<std::int64_t> finger;
    bool mouseIsDown = false;
};
