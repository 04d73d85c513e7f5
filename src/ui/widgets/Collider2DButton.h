#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"

class Collider;

/// A button in the tank's world: it clicks when a touch both begins and ends on its collider.
class Collider2DButton : public Component {
public:
    static void Describe(TypeInfo<Collider2DButton>& type);

    /// Whether a touch that came down at a screen point would count.
    bool TakesTouchAt(Vec2 screenPoint) const;

    Ref<Collider> col;
    bool interactable = true;
    WiredEvent OnClick;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnTouchDown();
    void OnTouchUp();
    bool Covers(Vec2 screenPoint) const;

    /// Takes touches that land on the interface too.
    bool shouldIgnoreUI = false;

    bool touchDown = false;
};
