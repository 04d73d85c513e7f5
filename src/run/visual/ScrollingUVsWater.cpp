/*
 * Adds up an offset over time and shows each axis of it either directly or through a sine.
 */
#include "run/visual/ScrollingUVsWater.h"

#include "engine/graphics/Material.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"

void ScrollingUVsWater::Describe(TypeInfo<ScrollingUVsWater>& type) {
    type.Field("speed", &ScrollingUVsWater::speed);
    type.Field("sinX", &ScrollingUVsWater::sinX);
    type.Field("sinY", &ScrollingUVsWater::sinY);
    type.Field("sinClampPercentage", &ScrollingUVsWater::sinClampPercentage);
}

void ScrollingUVsWater::OnFrame() {
    // The sum is not wrapped, because on a swinging axis it is an angle and dropping whole units
    // would make the sine jump. An angle of 1.57 with a `sinClampPercentage` of 0.1 shows about
    // 0.1 tile.
    offset += speed * Clock::FrameTime();
    const auto shown = [this](float value, bool swings) {
        return swings ? std::sin(value) * sinClampPercentage : value;
    };
    thisMaterial->textureOffset = {shown(offset.x, sinX), shown(offset.y, sinY)};
}
