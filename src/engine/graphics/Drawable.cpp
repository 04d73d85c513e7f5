#include "engine/graphics/Drawable.h"

#include "engine/graphics/Material.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Resources.h"

void Drawable::Describe(TypeInfo<Drawable>& type) {
    type.Field("color", &Drawable::color);
    type.Field("material", &Drawable::material);
}

ActiveList<Drawable>& Drawable::Enabled() {
    static ActiveList<Drawable> enabled;
    return enabled;
}

Drawable::~Drawable() {
    Enabled().Remove(slot);
}

const Material& Drawable::GetMaterial() const {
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
    other.OwnMaterial();
    ownMaterial = other.ownMaterial;
}

void Drawable::OnEnable() {
    Enabled().Add(*this, slot);
    OnShown();
}

void Drawable::OnDisable() {
    Enabled().Remove(slot);
    OnHidden();
}
