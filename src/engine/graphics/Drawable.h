#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

class DrawList;
class Material;
class Mesh;
struct View;

/// Something that a camera draws while it is enabled and its object is active on a layer the camera sees. Larger z is
/// drawn first, and equal z in hierarchy order.
class Drawable : public Component {
public:
    ~Drawable() override;

    static void Describe(TypeInfo<Drawable>& type);

    /// Multiplies the material's colour for this drawable alone.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    /// The material it draws with; a plain white one when none is set.
    const Material& GetMaterial() const;
    /// Draws with an asset and gives up any private material.
    void SetMaterial(Ref<Material> asset);
    /// The private material, copied from the present one on first use.
    Material& OwnMaterial();
    /// Draws with the private material of another.
    void ShareMaterialOf(Drawable& other);

    /// The drawables that are enabled on active objects of that layer, in the order they joined it.
    static ActiveList<Drawable>& EnabledOn(Layer layer);
    /// Those of them, on any layer, that draw their descendants.
    static ActiveList<Drawable>& EnabledGroups();

    /// A quick test that may err towards yes.
    virtual bool MayBeSeen(const View&) const { return true; }
    /// The z that it is sorted by.
    virtual float Depth() const { return Owner().Position().z; }
    /// Adds its triangles.
    virtual void Draw(DrawList& list, const View& view) = 0;

    /// True when `Draw` also draws everything below its object, which cameras then leave alone.
    virtual bool DrawsDescendants() const { return false; }

    /// Adds its present look to a mesh in world space. Only sprites and meshes have one to add.
    virtual void AppendTo(Mesh&) const {}

private:
    void OnEnable() final;
    void OnDisable() final;
    void OnLayerChanged() final;
    /// What a subclass has in place of those two.
    virtual void OnShown() {}
    virtual void OnHidden() {}

    Color color;
    Ref<Material> material;
    std::shared_ptr<Material> ownMaterial;
    ListSlot slot, groupSlot;
    /// The layer whose list holds it.
    Layer listedOn;
};
