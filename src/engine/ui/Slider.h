#pragma once

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/PointerHandlers.h"

class Image;

/// A value shown as a bar, which the pointer sets from left to right while the slider is interactable.
class Slider : public Control, public PointerHandler, public DragHandler {
public:
    static void Describe(TypeInfo<Slider>& type);

    /// Clamped to the slider's range, 0 to 1 unless the content says otherwise.
    float Value() const { return value; }
    void SetValue(float newValue) { value = std::clamp(newValue, minValue, maxValue); }

    /// A bar that only shows a value lets taps through.
    bool BlocksRays() const override { return Interactable(); }

private:
    void OnLateFrame() override;
    void OnPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Ref<Image> fill;
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    /// The value that the fill was last set from.
    float shown = 0;
};
