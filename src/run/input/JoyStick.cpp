/*
 * Turns the finger's events from `InputHandler` into a steering axis. A touch sets the origin and
 * shows the stick; moves measure the offset from that origin, place the knob and report the axis;
 * a release hides the stick and reports zero. `UpdateJoystick` relies on the origin and the band
 * flag that `EnableThumbstick` stored, so a touch must have begun before it can steer.
 */
#include "run/input/JoyStick.h"

#include "engine/device/Display.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/AnchoredRect.h"
#include "run/input/InputHandler.h"

void JoyStick::Describe(TypeInfo<JoyStick>& type) {
    type.Field("foregroundJoystick", &JoyStick::foregroundJoystick);
    type.Field("maxRangeFromCentre", &JoyStick::maxRangeFromCentre);
    type.Field("maxScreenPos", &JoyStick::maxScreenPos);
}

void JoyStick::OnStart() {
    InputHandler::onTouchMove.Add(this, &JoyStick::UpdateJoystick);
    InputHandler::onTouchUp.Add(this, &JoyStick::DisableThumbstick);
    InputHandler::onTouchDown.Add(this, &JoyStick::EnableThumbstick);
    movementRect = foregroundJoystick->Owner().Parent()->Require<AnchoredRect>().Size() / 2;
    Owner().SetActive(false);
    // The run's screen may first show under a finger that is down already.
    if (Input::PointerIsHeld()) EnableThumbstick();
}

void JoyStick::EnableThumbstick() {
    Owner().SetActive(true);
    touchStart = InputHandler::GetTouchPos();
    // `y` counts from the bottom: with a `maxScreenPos` of 0.2, a touch that begins above 80% of
    // the height does not steer.
    beganInTopBand = touchStart.y / Display::Size().y > 1 - maxScreenPos;
    PlaceKnob({});
}

void JoyStick::UpdateJoystick(Vec2 /*startPos*/, Vec2 currentPos) {
    if (beganInTopBand) {
        Owner().SetActive(false);
        return;
    }

    Vec2 offset = (currentPos - touchStart) / movementRect;
    const float distance = offset.Length();
    // With a range of 0.5 the slack is 0.75. An offset of length 0.6 leaves the origin alone and
    // is cut to 0.5, which gives an axis of length 1.
    const float slack = 1.5f * maxRangeFromCentre;
    if (distance > slack) touchStart += offset / distance * (distance - slack) * foregroundJoystick->Size();
    if (distance > maxRangeFromCentre) offset *= maxRangeFromCentre / distance;

    PlaceKnob(offset);
    realAxis = offset / maxRangeFromCentre;
    OnAxisChange.Raise(realAxis);
}

void JoyStick::DisableThumbstick() {
    Owner().SetActive(false);
    realAxis = {};
    OnAxisChange.Raise(realAxis);
}

// Only the origin moves here, so the push is reported at the next move. A `dir` of (1, 0) on a
// screen 1000 pixels wide shifts the origin 500 pixels to the left.
void JoyStick::ForceFoystickValue(Vec2 dir) {
    touchStart += dir * Display::Size() * -0.5f;
}

void JoyStick::PlaceKnob(Vec2 offset) {
    const Vec2 foreGroundThumbstickAnchor = offset + Vec2(0.5f, 0.5f);
    foregroundJoystick->SetAnchors(foreGroundThumbstickAnchor, foreGroundThumbstickAnchor);
}
