/*
 * Holds triangles in two forms: the mesh's own, whose texture comes from the material at drawing,
 * and appended pieces, which carry their own textures and finished texture coordinates. Merging
 * sorts drawables by depth and has each append itself to a new mesh. Drawing projects both forms
 * into the draw list, own triangles first and then the pieces in the order they were added.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/View.h"
#include "engine/reflect/TypeInfo.h"

void Mesh::Describe(TypeInfo<Mesh>& type) {
    type.Field("vertices", &Mesh::vertices);
    type.Field("uvs", &Mesh::uvs);
    type.Field("colors", &Mesh::colors);
    type.Field("triangles", &Mesh::triangles);
}

Mesh Mesh::Merge(std::span<const Ref<Drawable>> drawables) {
    std::vector<Ref<Drawable>> farFirst(drawables.begin(), drawables.end());
    // Empty references must go before the sort, which asks each drawable for its depth.
    std::erase_if(farFirst, [](Ref<Drawable> drawable) { return !drawable; });
    // Stable, so drawables of equal depth keep the order the caller gave them.
    std::ranges::stable_sort(farFirst, std::greater(), [](Ref<Drawable> drawable) { return drawable->Depth(); });
    Mesh merged;
    for (const Ref<Drawable> drawable : farFirst) drawable->AppendTo(merged);
    return merged;
}

void Mesh::Append(const Mesh& other, const Matrix& matrix, const Sprite* sprite, Color tint) {
    other.CheckTriangles();
    const Texture* texture = sprite ? sprite->texture : nullptr;
    // Looks at the last piece alone. Joining an earlier one with the same texture would draw these
    // triangles before pieces that belong behind them.
    if (pieces.empty() || pieces.back().texture != texture) pieces.emplace_back().texture = texture;
    Piece& piece = pieces.back();
    // Runs before the vertices are added, while the piece's size is still the offset: with 4
    // vertices there, corner 2 becomes 6.
    for (const int corner : other.triangles) piece.triangles.push_back(int(piece.vertices.size()) + corner);
    for (std::size_t i = 0; i < other.vertices.size(); ++i) {
        const Vec2 uv = sprite ? sprite->UvAt(other.UvOf(i)) : Vec2();
        piece.vertices.push_back({matrix.Point(other.vertices[i]), uv, other.ColorOf(i) * tint});
    }
}

void Mesh::Draw(DrawList& list, const View& view, const Matrix& matrix, const Material& material, Color tint) const {
    // Neighbouring vertices nearly always share their colour and depth, and so their shade.
    std::optional<std::pair<Color, float>> shaded;
    VertexColor shade;
    const auto project = [&](Vec3 position, Vec2 uv, Color color) {
        const Vec3 world = matrix.Point(position);
        // The tint, view and material are fixed for the whole call, so colour and z are enough to
        // tell whether the last shade still holds.
        if (shaded != std::pair(color, world.z)) shade = material.Shade(color * tint, view, world.z);
        shaded = {color, world.z};
        return DrawVertex{view.ToScreen(world), uv, shade};
    };

    if (!triangles.empty()) {
        // The mesh can be edited freely, so it is checked at each drawing, before the list is
        // touched. Pieces were checked when appended.
        CheckTriangles();
        const Sprite* sprite = material.texture.Get();
        const Texture* texture = sprite ? sprite->texture : nullptr;
        const std::span<DrawVertex> added =
            list.AddTriangles(texture, vertices.size(), triangles, material.GetShading());
        for (std::size_t i = 0; i < added.size(); ++i) {
            const Vec2 uv = !sprite ? Vec2() : texture->Repeats() ? material.Scrolled(UvOf(i)) : sprite->UvAt(UvOf(i));
            added[i] = project(vertices[i], uv, ColorOf(i));
        }
    }
    for (const Piece& piece : pieces) {
        const std::span<DrawVertex> added =
            list.AddTriangles(piece.texture, piece.vertices.size(), piece.triangles, material.GetShading());
        std::ranges::transform(piece.vertices, added.begin(), [&](const Piece::Vertex& vertex) {
            return project(vertex.position, vertex.uv, vertex.color);
        });
    }
}

void Mesh::CheckTriangles() const {
    // A negative corner turns into a huge unsigned number and so fails the same test.
    const auto isVertex = [this](int corner) { return std::size_t(corner) < vertices.size(); };
    if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isVertex)) {
        throw Error("a mesh's triangles must each name three of its vertices");
    }
}
