#pragma once

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

class Animator;

/// An item of a list that shrinks at its edges.
class ScollShrinkItem : public Component {
public:
    static void Describe(TypeInfo<ScollShrinkItem>& type);

    /// 1 is full size; -0.5 or less stands for an item that is off the screen.
    void SetScale(float scale);

    /// Its own object, whose position the list watches.
    Ref<SceneObject> itemTransform;

private:
    bool scaleShrink = true;
    /// Passes the scale to the animator's "Scale".
    bool animateShrink = false;
    bool disableOffScreen = true;
    Ref<Animator> anim;
    /// The item's own object when unset.
    Ref<SceneObject> scaleTarget;
    Vec3 defaultScale{1, 1, 1};
};
