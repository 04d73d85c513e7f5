#pragma once

#include "engine/graphics/Drawable.h"

class Sprite;

/// A sprite in the world, with its pivot at the object's position.
class SpriteDrawable : public Drawable {
public:
    static void Describe(TypeInfo<SpriteDrawable>& type);

    void SetSprite(Ref<Sprite> value) { sprite = value; }

    bool MayBeSeen(const View& view) const override;
    void Draw(DrawList& list, const View& view) override;
    void AppendTo(Mesh& mesh) const override;

private:
    Ref<Sprite> sprite;
    /// How far its top waves from side to side, like a weed, in the object's units. Its foot stays put.
    float sway = 0;
};
