/*
 * Turns pointer events into clicks and a pressed look. The press and slide handlers only set
 * flags; OnFrame picks the look from them and either plays an animator state or moves the depth,
 * which SetDepth turns into scale.
 */
#include "engine/ui/Button.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"

namespace {

constexpr float kPressSeconds = 0.07f;

}  // namespace

void Button::Describe(TypeInfo<Button>& type) {
    type.Extends<Control>();
    type.Field("onClick", &Button::onClick);
    type.Field("pressedScale", &Button::pressedScale);
    type.Field("disabledTint", &Button::disabledTint);
    type.Method("Click", &Button::Click);
}

void Button::Click() {
    onClick.Raise();
}

Color Button::Tint() const {
    return Interactable() ? Color::White() : disabledTint;
}

void Button::OnFrame() {
    const Look wanted = !Interactable() ? Look::Disabled : held ? Look::Pressed : Look::Normal;
    if (wanted != look) {
        look = wanted;
        Animator* animator = Owner().Find<Animator>();
        animated = animator && animator->HasState(Look::Pressed);
        if (animated && animator->HasState(look)) animator->Play(look);
    }
    // With an animator in charge the target stays 0, so the two effects do not add up.
    SetDepth(MoveToward(depth, look == Look::Pressed && !animated ? 1 : 0, Clock::FrameTime() / kPressSeconds));
}

void Button::OnDisable() {
    held = false;
    pressCounts = false;
    look = Look::Normal;
    SetDepth(0);
}

void Button::OnPress(const PointerEvent&) {
    held = pressCounts = Responds();
}

void Button::OnRelease(const PointerEvent&) {
    held = false;
}

void Button::OnSlideOff(const PointerEvent&) {
    held = false;
}

void Button::OnSlideOn(const PointerEvent&) {
    // Sliding back on presses it again only if the press began while the button responded.
    held = pressCounts;
}

void Button::OnTap(const PointerEvent&) {
    // Asked again because the button may have stopped responding since the press.
    if (pressCounts && Responds()) Click();
}

void Button::SetDepth(float value) {
    if (value == depth) return;
    // The scale is noted only on leaving rest; later it already contains the press.
    if (depth == 0) restScale = Owner().LocalScale();
    depth = value;
    Owner().SetLocalScale(restScale * Mix(1.0f, pressedScale, SmoothStep(depth)));
}
