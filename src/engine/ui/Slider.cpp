#include "engine/ui/Slider.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"

void Slider::Describe(TypeInfo<Slider>& type) {
    type.Extends<Control>();
    type.Field("fill", &Slider::fill);
    type.Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue);
    type.Field("value", &Slider::value);
}

// The fill is left alone until the value changes, so that code may drive the image instead.
void Slider::OnLateFrame() {
    if (shown == value || !fill) return;
    shown = value;
    fill->SetFillAmount(Ratio(value - minValue, maxValue - minValue));
}

void Slider::OnPress(const PointerEvent& event) {
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Responds()) return;
    const Rect track = Owner().Require<AnchoredRect>().ScreenRect();
    value = Lerp(minValue, maxValue, Ratio(event.position.x - track.x, track.width));
}
