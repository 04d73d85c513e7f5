#include "engine/graphics/Material.h"

#include "engine/base/Error.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/View.h"
#include "engine/reflect/TypeInfo.h"

namespace {

template <class V>
using Property = std::pair<std::string_view, V*>;

template <class V>
V& Named(std::string_view name, std::initializer_list<Property<V>> properties) {
    for (const auto& [propertyName, value] : properties) {
        if (propertyName == name) return *value;
    }
    throw ArgumentError("a material has no property '{}' of that kind", name);
}

}  // namespace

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

void Material::SetColor(std::string_view name, Color value) {
    Named<Color>(name, {{"_Color", &color}, {"_Color1", &topColor}, {"_Color3", &bottomColor}}) = value;
}

void Material::SetFloat(std::string_view name, float value) {
    Named<float>(name, {{"_Exponent1", &topExponent}, {"_Exponent2", &bottomExponent}, {"_Intensity", &intensity}}) =
        value;
}

void Material::SetTextureOffset(std::string_view name, Vec2 value) {
    Named<Vec2>(name, {{"_MainTex", &textureOffset}}) = value;
}

VertexColor Material::Shade(Color tint, const View& view, float z) const {
    Color shade = color * tint;
    if (vanishingAlpha > 0) shade.a = tint.a * Ratio(color.a - vanishingAlpha, 1 - vanishingAlpha);
    shade.a *= view.alpha;
    if (fogged) shade.a *= 1 - Clamp01(Ratio(z - view.eye.z - view.fogStart, view.fogEnd - view.fogStart));
    return VertexColor::From(shade, additive);
}
