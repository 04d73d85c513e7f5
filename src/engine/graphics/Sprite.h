#pragma once

#include <string>
#include <string_view>

#include "engine/math/Rect.h"

class Texture;

/// A picture in the atlas. Its measures are in art units, with y up: one is a pixel of the design in a screen, and
/// `kWorldUnitsPerArtUnit` in the world.
class Sprite {
public:
    static constexpr float kWorldUnitsPerArtUnit = 0.01f;

    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    /// The sprite at a path like "ui/coin", or null.
    static const Sprite* Find(std::string_view path);
    /// The first sprite whose path ends in this name, like "coin", or null.
    static const Sprite* FindByName(std::string_view name);

    std::string path;
    const Texture* texture = nullptr;
    /// The whole picture about its pivot, and the same in the texture, bottom left to bottom left.
    Rect bounds, uv;
    /// The same two without the transparent margin.
    Rect inkedBounds, inkedUv;
    /// The edges that slicing does not stretch.
    Border border;
};
