#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

class Texture;

/// A premultiplied colour. With an alpha of 0 it adds light without hiding anything.
struct VertexColor {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const VertexColor&) const = default;

    static VertexColor From(Color color, bool additive = false) {
        const float alpha = std::clamp(color.a, 0.0f, 1.0f) * 255;
        const auto channel = [alpha](float value) {
            // Never negative, so adding a half rounds to the nearest.
            return std::uint8_t(std::clamp(value, 0.0f, 1.0f) * alpha + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
        };
        return {channel(color.r), channel(color.g), channel(color.b), additive ? std::uint8_t(0) : channel(1)};
    }
};

struct DrawVertex {
    Vec2 position;  ///< Pixels from the bottom left of the screen.
    Vec2 uv;
    VertexColor color;
};

/// How texels and vertex colours combine.
enum class Shading : std::uint8_t {
    Tinted,      ///< Multiplied.
    Silhouette,  ///< The vertex colour, in the texture's shape.
};

/// A frame's triangles, back to front, ready for a renderer. Clearing keeps the memory.
class DrawList {
public:
    /// A run of indices drawn in one way. The texture may be destroyed while the list is still drawn; its id tells a
    /// renderer so, and keeps it from taking another texture made at the same address for it.
    struct Command {
        const Texture* texture = nullptr;
        Shading shading = Shading::Tinted;
        std::optional<Rect> clip;
        std::uint32_t firstIndex = 0, indexCount = 0;
        std::uint32_t textureId = 0;
    };

    DrawList();

    void Clear(Vec2 screenSize);
    Vec2 ScreenSize() const { return size; }

    /// What is added from now on shows only inside this rectangle of the screen.
    void SetClip(std::optional<Rect> value);
    const std::optional<Rect>& Clip() const { return clip; }

    /// Adds a quad and returns its corners to be filled in, in order round its edge. Without a texture, triangles
    /// are plain colour. The span lasts until the next addition.
    std::span<DrawVertex, 4> AddQuad(const Texture* texture, Shading shading = Shading::Tinted);
    /// Adds an upright quad.
    void AddRect(const Texture* texture, const Rect& screen, const Rect& uv, VertexColor color);
    /// Adds triangles over `vertexCount` new vertices, which `triangles` counts from 0, and returns them likewise.
    std::span<DrawVertex> AddTriangles(const Texture* texture, std::size_t vertexCount, std::span<const int> triangles,
                                       Shading shading = Shading::Tinted);

    /// Blurs everything added so far.
    void BlurSoFar();

    std::span<const DrawVertex> Vertices() const { return {vertices.data(), verticesUsed}; }
    std::span<const std::uint32_t> Indices() const { return {indices.data(), indicesUsed}; }
    std::span<const Command> Commands() const { return commands; }
    /// How many of the first commands are blurred.
    std::size_t BlurredCommands() const { return blurredCommands; }

private:
    Vec2 size;
    std::optional<Rect> clip;
    bool needsNewCommand = true;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::size_t verticesUsed = 0, indicesUsed = 0;
    std::vector<Command> commands;
    std::size_t blurredCommands = 0;
};
