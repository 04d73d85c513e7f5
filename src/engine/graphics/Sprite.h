#pragma once

#include <string_view>

#include "engine/math/Rect.h"
#include "engine/scene/Asset.h"

class Texture;

/// A picture in the atlas. Its measures are in art units, with y up: one is a pixel of the design in a screen, and
/// `kWorldUnitsPerArtUnit` in the world.
class Sprite : public Asset {
public:
    static constexpr float kWorldUnitsPerArtUnit = 0.01f;

    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    static void Describe(TypeInfo<Sprite>& type);

    /// Where a point of the picture, from 0 to 1 each way, lies in the texture.
    Vec2 UvAt(Vec2 share) const { return uv.Min() + uv.Size() * share; }

    const Texture* texture = nullptr;
    /// The whole picture about its pivot, and the same in the texture, bottom left to bottom left.
    Rect bounds, uv;
    /// The same two without the transparent margin.
    Rect inkedBounds, inkedUv;
    /// The edges that slicing does not stretch.
    Border border;
};
