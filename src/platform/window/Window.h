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
    void SetFocus(Engine& engine, bool value);
    void HandleFinger(const SDL_Event& event);
    void ReportMouse(Touch::Phase phase, int x, int y) const;
    /// `across` and `down` run from 0 to 1 over the window.
    void ReportTouchAt(Touch::Phase phase, float across, float down) const;
    void ReportSize();

    GlContext context;
    GlRenderer renderer;
    /// Pixels left blank on each side of a window that is too wide for the game.
    int margin = 0;
    /// The first finger to go down stands for touch 0 until it lifts.
    std::optional<std::int64_t> finger;
    bool focused = true;
    bool mouseIsDown = false;
};
