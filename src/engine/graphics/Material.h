#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

class Sprite;
template <class T>
class TypeInfo;

/// How a drawable looks. An asset is shared by everything that names it; a copy is private.
class Material {
public:
    static void Describe(TypeInfo<Material>& type);

    // By name: "_Color", "_MainTex", and for a sky "_Color1" (top), "_Color3" (bottom), "_Exponent1", "_Exponent2"
    // and "_Intensity". Any other name is an error.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetTextureOffset(std::string_view name, Vec2 value);

    /// Multiplies whatever is drawn.
    Color color{1, 1, 1, 1};
    /// For meshes, trails and lines; a sprite brings its own.
    const Sprite* texture = nullptr;
    /// In whole tiles. They move only a texture that repeats.
    Vec2 textureOffset{0, 0}, textureScale{1, 1};
    /// Adds light instead of covering what is behind.
    bool additive = false;
    /// Draws the shape in flat `color`.
    bool silhouette = false;
    /// Fades with distance, as the render settings' fog says.
    bool fogged = false;

    /// As a sky: the colours meet halfway up, and a larger exponent carries one further towards the middle.
    Color topColor{1, 1, 1, 1}, bottomColor{1, 1, 1, 1};
    float topExponent = 1, bottomExponent = 1, intensity = 1;
};
