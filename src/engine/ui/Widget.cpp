/*
 * Holds a fade as two values, a start time and a length, from which `DrawnAlpha` works out the
 * present value whenever asked.
 */
#include "engine/ui/Widget.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"

void Widget::Describe(TypeInfo<Widget>& type) {
    type.Field("color", &Widget::color);
    type.Field("blocksRays", &Widget::blocksRays);
}

float Widget::DrawnAlpha() const {
    if (fadeSeconds <= 0) return fadeTo;
    return Lerp(fadeFrom, fadeTo, static_cast<float>(Clock::PreciseNow() - fadeStart) / fadeSeconds);
}

void Widget::FadeDrawnAlpha(float target, float seconds) {
    // Read before the other fields change, so a new fade starts from the alpha the old one had
    // reached.
    fadeFrom = DrawnAlpha();
    fadeTo = target;
    fadeStart = Clock::PreciseNow();
    fadeSeconds = seconds;
}
