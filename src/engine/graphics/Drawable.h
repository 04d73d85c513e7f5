#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class DrawList;
class Material;
class Mesh;
struct View;

/// Something that a camera draws while it is enabled and its object is active on a layer the camera sees. Larger z is
/// drawn first, and equal z in hierarchy order.
class Drawable : public Component {
public:
    static void Describe(TypeInfo<Drawable>& type);

    /// Multiplies the material's colour for this drawable alone.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    /// The material it draws with; a plain white one when none is set.
    const Material& GetMaterial() const;
    /// Draws with an asset, which must outlive the drawable, and gives up any private material.
    void SetMaterial(const Material* asset);
    /// The private material, copied from the present one on first use.
    Material& OwnMaterial();
    /// Draws with the private material of another.
    void ShareMaterialOf(Drawable& other);

    /// Adds its triangles, if any are on the screen.
    virtual void Draw(DrawList& list, const View& view) = 0;

    /// True when `Draw` also draws everything below its object, which cameras then leave alone.
    virtual bool DrawsDescendants() const { return false; }

    /// Adds its present look to a mesh in world space. Only sprites and meshes have one to add.
    virtual void AppendTo(Mesh&) const {}

private:
    Color color{1, 1, 1, 1};
    const Material* material = nullptr;
    std::shared_ptr<Material> ownMaterial;
};
