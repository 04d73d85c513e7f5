/*
 * Exposes a material's settings to content and code, and turns a vertex's tint into the
 * premultiplied colour that the draw list stores. Shading applies the fade, the view's alpha and
 * the fog in turn, all of them to alpha alone.
 */
#include "engine/graphics/Material.h"

#include "engine/base/Enum.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/View.h"
#include "engine/reflect/TypeInfo.h"

void Material::Describe(TypeInfo<Material>& type) {
    type.LoadsFrom("materials");
    type.Field("color", &Material::color);
    type.Field("texture", &Material::texture);
    type.Field("textureOffset", &Material::textureOffset);
    type.Field("textureScale", &Material::textureScale);
    type.Field("additive", &Material::additive);
    type.Field("silhouette", &Material::silhouette);
    type.Field("fogged", &Material::fogged);
    type.Field("vanishingAlpha", &Material::vanishingAlpha);
    type.Field("topColor", &Material::topColor);
    type.Field("bottomColor", &Material::bottomColor);
    type.Field("topExponent", &Material::topExponent);
    type.Field("bottomExponent", &Material::bottomExponent);
    type.Field("intensity", &Material::intensity);
}

void Material::SetColor(ColorProperty property, Color value) {
    switch (property) {
        case ColorProperty::Color: color = value; break;
        case ColorProperty::Color1: topColor = value; break;
        case ColorProperty::Color3: bottomColor = value; break;
    }
}

void Material::SetFloat(FloatProperty property, float value) {
    switch (property) {
        case FloatProperty::Exponent1: topExponent = value; break;
        case FloatProperty::Exponent2: bottomExponent = value; break;
        case FloatProperty::Intensity: intensity = value; break;
    }
}

void Material::SetTextureOffset(TextureProperty property, Vec2 value) {
    switch (property) {
        case TextureProperty::MainTex: textureOffset = value; break;
    }
}

std::optional<Material::TextureProperty> Material::TextureNamed(std::string_view name) {
    // The underscore is required: "_MainTex" is looked up as "MainTex", while "MainTex" itself
    // gives none.
    return name.starts_with('_') ? EnumNamed<TextureProperty>(name.substr(1)) : std::nullopt;
}

VertexColor Material::Shade(Color tint, const View& view, float z) const {
    Color shade = color * tint;
    // Stretches the range above the vanishing point over 0 to 1: with 0.2 as that point, an alpha
    // of 0.6 leaves 0.4 / 0.8 = 0.5 of the tint's. Below it the result is negative, which the
    // conversion to bytes clamps to 0.
    if (vanishingAlpha > 0) shade.a = tint.a * Ratio(color.a - vanishingAlpha, 1 - vanishingAlpha);
    shade.a *= view.alpha;
    // With fog from 10 to 30, a vertex 15 beyond the eye keeps three quarters of its alpha.
    if (fogged) shade.a *= 1 - Clamp01(Ratio(z - view.eye.z - view.fogStart, view.fogEnd - view.fogStart));
    return VertexColor::From(shade, additive);
}
