/*
 * Draws a sprite as one quad, or as a stack of bands when it sways, and can instead add it to a
 * mesh. Both ways place corners with `PointOf`, which takes shares from 0 to 1 across a rectangle
 * in art units, and then apply the owner's matrix.
 */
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
    // The factor `height` makes this 0 at the foot and lets the swing grow towards the top.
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
    // Half of a sprite 200 units wide is 200 * 0.005 = 1 in the object's space. Sway is added on
    // each side, as the top can lean that far either way.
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
    // A repeating texture is drawn over the whole bounds with coordinates the material can scroll.
    // Others are cut down to their ink, which saves filling the transparent margin.
    const Rect& bounds = scrolls ? shown->bounds : shown->inkedBounds;
    // A quad's sides are straight, so the bend needs several bands.
    const int bands = sway == 0 ? 1 : kSwayBands;
    const auto edgeAt = [&](float height) {
        const float lean = sway == 0 ? 0 : sway * SwayAt(height, matrix.origin.x);
        const auto corner = [&](Vec2 share) {
            const Vec2 uv = scrolls ? material.Scrolled(share) : shown->inkedUv.Min() + shown->inkedUv.Size() * share;
            return DrawVertex{view.ToScreen(matrix.Point(PointOf(bounds, share) + Vec3(lean, 0, 0))), uv, shade};
        };
        return std::pair(corner({0, height}), corner({1, height}));
    };

    // Each band starts from the very vertices that ended the last, so no gap opens between them.
    auto below = edgeAt(0);
    for (int band = 1; band <= bands; ++band) {
        const auto above = edgeAt(float(band) / float(bands));
        const std::span<DrawVertex, 4> quad = list.AddQuad(shown->texture, material.GetShading());
        std::tie(quad[0], quad[1]) = below;
        // The pairs run left to right, but the quad goes round its corners, so the top pair goes
        // in swapped.
        std::tie(quad[3], quad[2]) = above;
        below = above;
    }
}

// Uses the whole bounds without sway, and coordinates that are shares of the picture, not of its
// atlas page.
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
