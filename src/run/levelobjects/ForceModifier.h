#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

/// A force zone: a rectangle around its object that pushes the player inside it.
class ForceModifier : public Component {
public:
    /// A tapering force fades from the centre to the corners, or from the upstream edge to the far one.
    enum class ForceType {
        AttractConstant,
        RepelConstant,
        AttractTapering,
        RepelTapering,
        DirectionalConstant,
        DirectionalTapering,
    };

    static void Describe(TypeInfo<ForceModifier>& type);

    /// The push at a point of the world; zero outside the zone.
    Vec2 ForceAt(Vec2 point) const;

private:
    void OnFrame() override;

    ForceType m_type = ForceType::AttractConstant;
    float forceAmount = 0;  ///< Units a second.
    Vec2 forceDirection;
    Rect effectingArea;  ///< Only its size counts, in world units whatever the object's scale.
};
