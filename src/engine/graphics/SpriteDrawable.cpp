#include "engine/graphics/SpriteDrawable.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/View.h"
#include "engine/reflect/TypeInfo.h"

namespace {

constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

Vec3 PointOf(const Rect& bounds, Vec2 share) {
    return Vec3((bounds.Min() + bounds.Size() * share) * Sprite::kWorldUnitsPerArtUnit);
}

}  // namespace

void SpriteDrawable::Describe(TypeInfo<SpriteDrawable>& type) {
    type.Extends<Drawable>();
    type.Field("sprite", &SpriteDrawable::sprite);
}

bool SpriteDrawable::MayBeSeen(const View& view) const {
    const Sprite* shown = sprite.Get();
    if (!shown) return false;
    const Matrix& matrix = Owner().WorldMatrix();
    const Vec2 half = shown->bounds.Size() * (Sprite::kWorldUnitsPerArtUnit / 2);
    const float reach = std::max(std::abs(matrix.right.x) * half.x + std::abs(matrix.up.x) * half.y,
                                 std::abs(matrix.right.y) * half.x + std::abs(matrix.up.y) * half.y);
    return view.Sees(matrix.Point(PointOf(shown->bounds, {0.5f, 0.5f})), reach);
}

void SpriteDrawable::Draw(DrawList& list, const View& view) {
    const Sprite* shown = sprite.Get();
    if (!shown) return;
    const Matrix& matrix = Owner().WorldMatrix();
    const Material& material = GetMaterial();
    const VertexColor shade = material.Shade(GetColor(), view, matrix.origin.z);
    if (shade == VertexColor()) return;

    const bool scrolls = shown->texture->Repeats();
    const Rect& bounds = scrolls ? shown->bounds : shown->inkedBounds;
    const std::span<DrawVertex, 4> quad = list.AddQuad(shown->texture, material.GetShading());
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec2 uv =
            scrolls ? material.Scrolled(kCorners[i]) : shown->inkedUv.Min() + shown->inkedUv.Size() * kCorners[i];
        quad[i] = {view.ToScreen(matrix.Point(PointOf(bounds, kCorners[i]))), uv, shade};
    }
}

void SpriteDrawable::AppendTo(Mesh& mesh) const {
    if (!sprite) return;
    Mesh quad;
    for (const Vec2 corner : kCorners) {
        quad.vertices.push_back(PointOf(sprite->bounds, corner));
        quad.uvs.push_back(corner);
    }
    quad.triangles = {0, 1, 2, 0, 2, 3};
    mesh.Append(quad, Owner().WorldMatrix(), sprite.Get(), GetColor() * GetMaterial().color);
}
