/*
 * Places a mesh in the world through its object's matrix, for drawing, sorting and merging. For
 * culling it keeps a box around the mesh's vertices, found on the first question after the mesh
 * was handed out for change and reused until the next time.
 */
#include "engine/graphics/MeshDrawable.h"

#include <array>
#include <span>

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/View.h"
#include "engine/reflect/TypeInfo.h"

void MeshDrawable::Describe(TypeInfo<MeshDrawable>& type) {
    type.Extends<Drawable>();
    type.Field("mesh", &MeshDrawable::mesh);
}

namespace {

/// Twelve lanes hold four vertices, so that the compiler can fold a block of them in a few wide steps.
using Lanes = std::array<float, 12>;

Lanes Spread(Vec3 vertex) {
    Lanes lanes;
    for (int i = 0; i < 12; i += 3) {
        lanes[i] = vertex.x;
        lanes[i + 1] = vertex.y;
        lanes[i + 2] = vertex.z;
    }
    return lanes;
}

// Folds x, y and z separately with `pick`. Ten vertices make two blocks of four, and the last two
// are taken singly. The first vertex seeds the result and is met again later, which suits a
// smallest or largest but not a sum. There must be at least one vertex.
template <class Pick>
Vec3 Fold(std::span<const Vec3> vertices, Pick pick) {
    const std::size_t blocked = vertices.size() / 4 * 4;
    Lanes lanes = Spread(vertices.front());
    for (const Vec3* four = vertices.data(); four != vertices.data() + blocked; four += 4) {
        for (int i = 0; i < 4; ++i) {
            lanes[3 * i] = pick(lanes[3 * i], four[i].x);
            lanes[3 * i + 1] = pick(lanes[3 * i + 1], four[i].y);
            lanes[3 * i + 2] = pick(lanes[3 * i + 2], four[i].z);
        }
    }
    Vec3 folded = vertices.front();
    const auto take = [&](Vec3 vertex) {
        folded = {pick(folded.x, vertex.x), pick(folded.y, vertex.y), pick(folded.z, vertex.z)};
    };
    for (int i = 0; i < 12; i += 3) take({lanes[i], lanes[i + 1], lanes[i + 2]});
    for (const Vec3 vertex : vertices.subspan(blocked)) take(vertex);
    return folded;
}

}  // namespace

// The water's meshes change every frame, so this runs for them each time.
void MeshDrawable::FindBounds() const {
    low = Fold(mesh.vertices, [](float a, float b) { return b < a ? b : a; });
    high = Fold(mesh.vertices, [](float a, float b) { return a < b ? b : a; });
    boundsKnown = true;
}

bool MeshDrawable::MayBeSeen(const View& view) const {
    // There is no vertex to make a box from, yet the mesh may still hold appended pieces.
    if (mesh.vertices.empty()) return true;
    if (!boundsKnown) FindBounds();
    // In perspective the box is tested only when it is flat in z.
    if (view.perspective && low.z != high.z) return true;
    // The view takes a centre and half a size: 2 to 6 gives 4 and 2.
    return view.Sees(Owner().WorldMatrix(), (low + high) / 2, (high - low) / 2);
}

float MeshDrawable::Depth() const {
    return Owner().WorldMatrix().Point(mesh.vertices.empty() ? Vec3() : mesh.vertices.front()).z;
}

void MeshDrawable::Draw(DrawList& list, const View& view) {
    mesh.Draw(list, view, Owner().WorldMatrix(), GetMaterial(), GetColor());
}

void MeshDrawable::AppendTo(Mesh& merged) const {
    // The merged mesh keeps the sprite but not the material, so the material's colour goes into
    // the tint.
    merged.Append(mesh, Owner().WorldMatrix(), GetMaterial().texture.Get(), GetColor() * GetMaterial().color);
}
