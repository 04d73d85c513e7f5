#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Mesh.h"

/// Draws a mesh of its own in its object's space.
class MeshDrawable : public Drawable {
public:
    static void Describe(TypeInfo<MeshDrawable>& type);

    /// May be changed at any time. The box that cameras cull it by is worked out again after each call, so keep the
    /// answer no longer than the change takes.
    Mesh& GetMesh() {
        boundsKnown = false;
        return mesh;
    }

    bool MayBeSeen(const View& view) const override;
    /// That of its first vertex.
    float Depth() const override;
    void Draw(DrawList& list, const View& view) override;
    void AppendTo(Mesh& merged) const override;

private:
    void FindBounds() const;

    Mesh mesh;
    /// The box around the vertices in the object's space, while `boundsKnown`.
    mutable Vec3 low, high;
    mutable bool boundsKnown = false;
};
