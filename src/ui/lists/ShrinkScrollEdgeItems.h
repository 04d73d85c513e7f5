#pragma once

#include <vector>

#include "engine/scene/Component.h"

class AnchoredRect;
class Camera;
class Animator;
class ScollShrinkItem;

/// Shrinks a list's items as they near the edges of its frame, and shows an arrow on a side where some are hidden.
class ShrinkScrollEdgeItems : public Component {
public:
    enum class Directions { Horizontal, Vertical };

    static void Describe(TypeInfo<ShrinkScrollEdgeItems>& type);

    /// Collects the items again, after the list has changed.
    void Initialize();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnLateFrame() override;

    Vec2 Along() const;
    /// The scale of an item at `position` along the frame; sets the flag of an edge where it is all but hidden.
    float ScaleAt(float position, bool& nearFirst, bool& nearFar) const;

    Directions direction = Directions::Horizontal;
    Ref<AnchoredRect> frameRect;
    Ref<AnchoredRect> containerRect;
    /// Optional; each has the switch "On".
    Ref<Animator> leftArrowAnim;
    Ref<Animator> rightArrowAnim;
    /// An item is full size this far from an edge, and gone at half of it.
    float edgeShrinkProximity = 100;

    std::vector<Ref<ScollShrinkItem>> scrollItems;
    /// The frame's two edges along the list, in frame units from its first.
    float leftLimit = 0;
    float rightLimit = 0;
    Ref<Camera> uiCamera;
};
