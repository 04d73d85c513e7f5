#include "engine/graphics/SpriteDrawable.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/View.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"

namespace {

constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr int kSwayBands = 10;

Vec3 PointOf(const Rect& bounds, Vec2 share) {
    return Vec3((bounds.Min() + bounds.Size() * share) * Sprite::kWorldUnitsPerArtUnit);
}

/// From -1 to 1: a wave that climbs the sprite, out of step with those of its neighbours.
float SwayAt(float height, float worldX) {
    constexpr float kPace = 1.3f, kRadiansOverHeight = 5.5f;
    return height * std::sin(Clock::Now() * kPace - height * kRadiansOverHeight + worldX);
}

}  // namespace

void SpriteDrawable::Describe(TypeInfo<SpriteDrawable>& type) {
    type.Extends<Drawable>();
    type.Field("sprite", &SpriteDrawable::sprite);
    type.Field("sway", &SpriteDrawable::sway);
}

bool SpriteDrawable::MayBeSeen(const View& view) const {
    const Sprite* shown = sprite.Get();
    if (!shown) return false;
    const Vec3 halfSize(shown->bounds.Size() * (Sprite::kWorldUnitsPerArtUnit / 2) + Vec2(sway, 0));
    return view.Sees(Owner().WorldMatrix(), PointOf(shown->bounds, {0.5f, 0.5f}), halfSize);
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
    const int bands = sway == 0 ? 1 : kSwayBands;
    for (int band = 0; band < bands; ++band) {
        const std::span<DrawVertex, 4> quad = list.AddQuad(shown->texture, material.GetShading());
        for (std::size_t i = 0; i < quad.size(); ++i) {
            const Vec2 share =
                bands == 1 ? kCorners[i] : Vec2(kCorners[i].x, (float(band) + kCorners[i].y) / kSwayBands);
            Vec3 point = PointOf(bounds, share);
            if (sway != 0) point.x += sway * SwayAt(share.y, matrix.origin.x);
            const Vec2 uv = scrolls ? material.Scrolled(share) : shown->inkedUv.Min() + shown->inkedUv.Size() * share;
            quad[i] = {view.ToScreen(matrix.Point(point)), uv, shade};
        }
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
