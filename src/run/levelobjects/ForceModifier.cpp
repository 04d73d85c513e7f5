/*
 * Pushes the player every frame with the force that the zone has at the player's position.
 * `ForceAt` first rules out points outside the rectangle, then works out the force for the zone's
 * type, so `OnFrame` can add the result without a test.
 */
#include "run/levelobjects/ForceModifier.h"

#include "engine/reflect/TypeInfo.h"
#include "run/player/Player.h"

void ForceModifier::Describe(TypeInfo<ForceModifier>& type) {
    type.Field("m_type", &ForceModifier::m_type);
    type.Field("forceAmount", &ForceModifier::forceAmount);
    type.Field("forceDirection", &ForceModifier::forceDirection);
    type.Field("effectingArea", &ForceModifier::effectingArea);
}

void ForceModifier::OnFrame() {
    Player::instance->AddExternalForces(ForceAt(Player::instance->Position()));
}

Vec2 ForceModifier::ForceAt(Vec2 point) const {
    // Around where the zone stands now, since a chunk may have moved it since it was switched on.
    const Vec2 centre = Owner().Position().XY();
    const Vec2 size = effectingArea.Size();
    const Rect worldSpaceRect = Rect::Around(centre, size);
    if (!worldSpaceRect.Contains(point)) return {};

    const Vec2 inward = centre - point;
    const Vec2 pull = inward.Normalised() * forceAmount;
    // It is 1 at the centre and 0 at the corners. In a zone of 4 by 4, a point 2 to the side of
    // the centre gives 1 - 4 / 8 = 0.5.
    const float radialTaper = 1 - Ratio(inward.SquaredLength(), (size / 2).SquaredLength());
    switch (m_type) {
        case ForceType::AttractConstant: return pull;
        case ForceType::RepelConstant: return -pull;
        case ForceType::AttractTapering: return pull * radialTaper;
        case ForceType::RepelTapering: return -pull * radialTaper;
        case ForceType::DirectionalConstant: return forceDirection * forceAmount;
        case ForceType::DirectionalTapering: {
            // For direction (1, 0) and size (4, 2) the span is (4, 0) and the upstream point lies
            // 2 left of the centre. The centre itself then gets 1 - 4 / 16 = 0.75 of the force,
            // and the middle of the far edge gets none.
            const Vec2 span = forceDirection * size;
            const Vec2 upstream = centre - span / 2;
            return forceDirection * forceAmount * (1 - Ratio((upstream - point).SquaredLength(), span.SquaredLength()));
        }
    }
    return {};
}
