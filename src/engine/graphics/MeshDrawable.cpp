#include "engine/graphics/MeshDrawable.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeInfo.h"

void MeshDrawable::Describe(TypeInfo<MeshDrawable>& type) {
    type.Extends<Drawable>();
    type.Field("mesh", &MeshDrawable::mesh);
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
