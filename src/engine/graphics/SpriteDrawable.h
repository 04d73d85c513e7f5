#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/math/Vec2.h"

class Sprite;

/// A sprite in the world, with its pivot at the object's position.
class SpriteDrawable : public Drawable {
public:
    static void Describe(TypeInfo<SpriteDrawable>& type);

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* value) { sprite = value; }

    void Draw(DrawList& list, const View& view) override;
    void AppendTo(Mesh& mesh) const override;

private:
    const Sprite* sprite = nullptr;
};
