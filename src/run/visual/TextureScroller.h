#pragma once

#include <span>

#include "engine/scene/Component.h"

class Drawable;
class Material;

/// What the components that slide a texture across a drawable share.
class TextureScroller : public Component {
protected:
    static constexpr std::string_view kMainTexture = "_MainTex";

    /// Fails the load when `uvName` names no texture of a material.
    static void CheckTextureName(std::string_view uvName);

    /// Takes the first drawable's private material and gives it to the others. Without a first drawable it logs an
    /// error and switches the component off.
    void TakeMaterialOf(std::span<const Ref<Drawable>> drawables);
    /// The same for the drawable on this object. It also starts `offset` from the material's.
    void TakeOwnMaterial();

    /// Moves `offset` on by a frame, dropping whole tiles on each axis that moves.
    void ScrollAndWrap(Vec2 speed);

    Ref<Material> thisMaterial;
    /// In whole tiles.
    Vec2 offset;
};
