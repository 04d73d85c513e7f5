#pragma once

#include "engine/base/NameList.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/scene/WiredEvent.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerHandlers.h"

/// Presses in under the finger and raises `onClick` when it lifts. An animator on its object that has a state
/// "Pressed" is played ("Normal", "Pressed", "Disabled") in place of the built-in scaling.
class Button : public Control, public PointerHandler {
public:
    static void Describe(TypeInfo<Button>& type);

    /// Raises `onClick` whether or not the button responds.
    void Click();

    /// What the button and everything below it are multiplied by when drawn.
    Color Tint() const;

    WiredEvent onClick;

    /// The states it plays.
    enum class Look { Normal, Pressed, Disabled };

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnSlideOff(const PointerEvent& event) override;
    void OnSlideOn(const PointerEvent& event) override;
    void OnTap(const PointerEvent& event) override;

    void SetDepth(float value);

    float pressedScale = 0.93f;
    Color disabledTint{0.62f, 0.66f, 0.72f, 1};

    /// Whether it responded when the finger came down, and whether that finger is on it now.
    bool pressCounts = false;
    bool held = false;
    bool animated = false;
    Look look = Look::Normal;
    /// How far it is pressed in, 0 to 1, and the object's scale when it is not.
    float depth = 0;
    Vec3 restScale;
};

/// Its looks are the states it plays, on any graph that has "Pressed".
template <>
struct NameList<Button::Look> : ListedNames<Button::Look, NameKind::AnimatorState> {};
