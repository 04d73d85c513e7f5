#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Mesh.h"

/// Draws a mesh of its own in its object's space.
class MeshDrawable : public Drawable {
public:
    static void Describe(TypeInfo<MeshDrawable>& type);

    /// May be changed at any time.
    Mesh& GetMesh() { return mesh; }

    bool MayBeSeen(const View& view) const override;
    /// That of its first vertex.
    float Depth() const override;
    void Draw(DrawList& list, const View& view) override;
    void AppendTo(Mesh& merged) const override;

private:
    Mesh mesh;
};
