#pragma once

#include <array>
#include <string>

#include "engine/graphics/Batcher.h"
#include "platform/graphics/GlProgram.h"
#include "platform/graphics/GlTarget.h"
#include "platform/graphics/GlTextures.h"

/// Draws with OpenGL ES 3. A context must be current for as long as it lives.
class GlRenderer {
public:
    GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    /// Draws into the window's back buffer, `left` pixels in from its edge.
    void DrawToWindow(const DrawList& list, int left);
    /// Draws off screen, waits until the picture is finished, and returns how many draw calls it took.
    int DrawOffScreen(const DrawList& list);

    void SavePicture(const DrawList& list, const std::string& file, int sizeMultiplier);

    /// How many textures the graphics device holds a copy of.
    std::size_t TextureCopies() const { return textures.Count(); }

private:
    /// Where a list is being drawn.
    struct Surface {
        unsigned framebuffer;
        int width, height;
        int left = 0;
    };

    Surface OffScreenSurface(const DrawList& list, int sizeMultiplier);
    void Draw(const DrawList& list, Surface surface);
    void DrawBatches(std::span<const DrawList::Command> batches, Vec2 screenSize, Surface surface);
    void Blur(Surface surface);

    GlProgram plain{"color"};
    GlProgram tinted{"color * texel"};
    GlProgram silhouette{"color * texel.a"};
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    GlTextures textures;
    GlTarget offScreen;
    std::array<GlTarget, 3> blurSteps;
    Batcher batcher;
};
