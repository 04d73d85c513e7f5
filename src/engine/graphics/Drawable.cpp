/*
 * Keeps enabled drawables in one list for each layer, with a further list for those that draw
 * their descendants, and settles which material each one uses. A private material comes before the
 * asset, and the asset before a shared plain one.
 */
#include "engine/graphics/Drawable.h"

#include <array>

#include "engine/graphics/Material.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Resources.h"

void Drawable::Describe(TypeInfo<Drawable>& type) {
    type.Field("color", &Drawable::color);
    type.Field("material", &Drawable::material);
}

ActiveList<Drawable>& Drawable::EnabledOn(Layer layer) {
    static std::array<ActiveList<Drawable>, Layer::kMost> enabled;
    return enabled[layer.Index()];
}

ActiveList<Drawable>& Drawable::EnabledGroups() {
    static ActiveList<Drawable> enabled;
    return enabled;
}

Drawable::~Drawable() {
    EnabledOn(listedOn).Remove(slot);
    EnabledGroups().Remove(groupSlot);
}

const Material& Drawable::GetMaterial() const {
    // Never deleted, so references to it stay valid until the program ends.
    static const Material* const plain = new Material;
    if (ownMaterial) return *ownMaterial;
    const Material* asset = material.Get();
    return asset ? *asset : *plain;
}

void Drawable::SetMaterial(Ref<Material> asset) {
    material = asset;
    ownMaterial.reset();
}

Material& Drawable::OwnMaterial() {
    if (!ownMaterial) ownMaterial = Resources::Copy(GetMaterial());
    return *ownMaterial;
}

void Drawable::ShareMaterialOf(Drawable& other) {
    // Makes sure there is a private material to share; from then on a change through either
    // drawable shows in both.
    other.OwnMaterial();
    ownMaterial = other.ownMaterial;
}

void Drawable::OnEnable() {
    listedOn = Owner().OwnLayer();
    EnabledOn(listedOn).Add(*this, slot);
    if (DrawsDescendants()) EnabledGroups().Add(*this, groupSlot);
    OnShown();
}

void Drawable::OnDisable() {
    EnabledOn(listedOn).Remove(slot);
    EnabledGroups().Remove(groupSlot);
    OnHidden();
}

void Drawable::OnLayerChanged() {
    if (!slot.IsListed()) return;
    // The object may already report its new layer, so the remembered one finds the old list.
    EnabledOn(listedOn).Remove(slot);
    listedOn = Owner().OwnLayer();
    EnabledOn(listedOn).Add(*this, slot);
}
