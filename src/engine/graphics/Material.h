#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/DrawList.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Asset.h"

class Sprite;
struct View;

/// How a drawable looks. An asset is shared by everything that names it; `Resources::Copy` makes a private one.
class Material : public Asset {
public:
    static void Describe(TypeInfo<Material>& type);

    // The properties that code sets, each known elsewhere by "_" and its name: "_Color", "_MainTex", and for a sky
    // "_Color1" (top), "_Color3" (bottom), "_Exponent1", "_Exponent2" and "_Intensity".
    enum class ColorProperty { Color, Color1, Color3 };
    enum class FloatProperty { Exponent1, Exponent2, Intensity };
    enum class TextureProperty { MainTex };

    void SetColor(ColorProperty property, Color value);
    void SetFloat(FloatProperty property, float value);
    void SetTextureOffset(TextureProperty property, Vec2 value);

    /// The texture property that content names by "_" and its name, or none for a name that a material does not have.
    static std::optional<TextureProperty> TextureNamed(std::string_view name);

    /// The colour of a vertex at depth `z` whose own colour is `tint`.
    VertexColor Shade(Color tint, const View& view, float z) const;
    Shading GetShading() const { return silhouette ? Shading::Silhouette : Shading::Tinted; }
    /// Scales and moves a texture coordinate of a texture that repeats.
    Vec2 Scrolled(Vec2 uv) const { return uv * textureScale + textureOffset; }

    /// Multiplies whatever is drawn.
    Color color;
    /// For meshes, trails and lines; a sprite brings its own.
    Ref<Sprite> texture;
    /// In whole tiles. They move only a texture that repeats.
    Vec2 textureOffset{0, 0}, textureScale{1, 1};
    /// Adds light instead of covering what is behind.
    bool additive = false;
    /// Draws the shape in flat `color`.
    bool silhouette = false;
    /// Fades with distance, as the render settings' fog says.
    bool fogged = false;
    /// The alpha of `color` at which nothing is left to see, for a fade that stops short of 0.
    float vanishingAlpha = 0;

    /// As a sky: the colours meet halfway up, and a larger exponent carries one further towards the middle.
    Color topColor, bottomColor;
    float topExponent = 1, bottomExponent = 1, intensity = 1;
};
