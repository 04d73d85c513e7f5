#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/PointerHandlers.h"

class AnchoredRect;

/// A masked window whose content follows a drag, coasts afterwards, and springs back from beyond its ends.
class ScrollView : public Control, public DragHandler {
public:
    static void Describe(TypeInfo<ScrollView>& type);

    Ref<AnchoredRect> Content() const { return content; }

    /// The content's speed in canvas units a second.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }

private:
    void OnLateFrame() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
    Vec2 Overshoot(Vec2 position) const;
    void Coast(float seconds);

    Ref<AnchoredRect> content;
    bool horizontal = true;
    bool vertical = false;
    /// The part of its speed that coasting content keeps after a second.
    float deceleration = 0.135f;

    bool dragging = false;
    /// Whether it may still have to spring back. Content that code has placed is left where it is.
    bool moving = false;
    Vec2 velocity;
    Vec2 grabPointer;
    Vec2 grabPosition;
    Vec2 lastPosition;
};
