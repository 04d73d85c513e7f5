#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class AnchoredRect;

/// The thumbstick of a run. It shows while the finger is down and steers by the finger's offset from an origin, which
/// is dragged along when the finger goes far, so that turning round answers at once.
class JoyStick : public Component {
public:
    using AxisChange = Event<Vec2>;

    static void Describe(TypeInfo<JoyStick>& type);

    void EnableThumbstick();
    void UpdateJoystick(Vec2 startPos, Vec2 currentPos);
    void DisableThumbstick();
    /// Moves the origin half a screen against `dir`.
    void ForceFoystickValue(Vec2 dir);

    static inline Ref<JoyStick> instance;
    /// The axis has a length of at most 1, and is zero on release. A finger at rest reports nothing.
    static inline AxisChange OnAxisChange;

private:
    void OnWake() override { instance = this; }
    void OnStart() override;

    void PlaceKnob(Vec2 offset);

    Ref<AnchoredRect> foregroundJoystick;  ///< The knob.
    float maxRangeFromCentre = 0;          ///< The offset of a full push, in halves of the knob's parent; about 0.5.
    float maxScreenPos = 0;                ///< The share of the screen, from the top, where a touch does not steer.

    Vec2 movementRect;  ///< Half the size of the knob's parent.
    Vec2 touchStart;    ///< The origin, in pixels.
    Vec2 realAxis;      ///< The last axis reported.
    bool beganInTopBand = false;
};
