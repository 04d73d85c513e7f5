#pragma once

#include <vector>

#include "engine/scene/Component.h"

class AnchoredRect;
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
    void OnEnable() override;
    void OnLateFrame() override;

    Directions direction = Directions::Horizontal;
    Ref<AnchoredRect> frameRect;
    Ref<AnchoredRect> containerRect;
    /// Optional; each has the switch "On".
    Ref<Animator> leftArrowAnim;
    Ref<Animator> rightArrowAnim;
    /// An item is full size this far from an edge, and gone at half of it.
    float edgeShrinkProximity = 100;

    std::vector<Ref<ScollShrinkItem>> scrollItems;
};
