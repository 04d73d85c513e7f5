#include "engine/graphics/MeshDrawable.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/View.h"
#include "engine/reflect/TypeInfo.h"

void MeshDrawable::Describe(TypeInfo<MeshDrawable>& type) {
    type.Extends<Drawable>();
    type.Field("mesh", &MeshDrawable::mesh);
}

bool MeshDrawable::MayBeSeen(const View& view) const {
    if (mesh.vertices.empty()) return true;
    Vec3 low = mesh.vertices.front(), high = low;
    for (const Vec3 vertex : mesh.vertices) {
        low = {std::min(low.x, vertex.x), std::min(low.y, vertex.y), std::min(low.z, vertex.z)};
        high = {std::max(high.x, vertex.x), std::max(high.y, vertex.y), std::max(high.z, vertex.z)};
    }
    if (view.perspective && low.z != high.z) return true;
    return view.Sees(Owner().WorldMatrix(), (low + high) / 2, (high - low) / 2);
}

float MeshDrawable::Depth() const {
    return Owner().WorldMatrix().Point(mesh.vertices.empty() ? Vec3() : mesh.vertices.front()).z;
}

void MeshDrawable::Draw(DrawList& list, const View& view) {
    mesh.Draw(list, view, Owner().WorldMatrix(), GetMaterial(), GetColor());
}

void MeshDrawable::AppendTo(Mesh& merged) const {
    merged.Append(mesh, Owner().WorldMatrix(), GetMaterial().texture.Get(), GetColor() * GetMaterial().color);
}
