#pragma once

#include <memory>

#include "engine/graphics/Renderer.h"

class GlRenderer;

/// Draws without a window or a display. Graphics start only when the first picture is asked for.
class OffScreenRenderer : public Renderer {
public:
    OffScreenRenderer();
    ~OffScreenRenderer() override;

    /// Draws the list, waits until the picture is finished, and returns how many draw calls it took.
    int Draw(const DrawList& list);
    void SavePicture(const DrawList& list, const std::string& file, int sizeMultiplier) override;

    /// How many textures the graphics device holds a copy of.
    std::size_t TextureCopies() const;

private:
    struct Started;

    GlRenderer& Start();

    std::unique_ptr<Started> started;
};
