#include "engine/graphics/Trail.h"

#include <algorithm>

#include "engine/graphics/Ribbon.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"

void Trail::Describe(TypeInfo<Trail>& type) {
    type.Extends<Drawable>();
    type.Field("time", &Trail::time);
    type.Field("width", &Trail::width);
    type.Field("widthMultiplier", &Trail::widthMultiplier);
}

void Trail::OnLateFrame() {
    for (Sample& sample : std::span(samples).first(count)) sample.age += Clock::FrameTime();
    while (count > 1 && samples[count - 2].age >= time) --count;

    // The newest sample rides on the object until the one behind it is a whole interval old.
    if (count < 2 || samples[1].age >= time / (kSamples - 2)) {
        count = std::min(count + 1, kSamples);
        std::shift_right(samples.begin(), samples.begin() + count, 1);
    }
    samples[0] = {Owner().Position(), 0};
}

bool Trail::MayBeSeen(const View&) const {
    return count > 1 && samples[0].position != samples[count - 1].position;
}

// A wake lies behind whatever makes it.
float Trail::Depth() const {
    return Drawable::Depth() + 0.01f;
}

void Trail::Draw(DrawList& list, const View& view) {
    if (!MayBeSeen(view)) return;
    // A path much shorter than it is wide would only flicker about, so the wake narrows with it.
    const float length = (samples[0].position - samples[count - 1].position).Length();
    const float fullWidth = std::min(width * widthMultiplier, length / 2);
    const auto pointAt = [&](std::size_t i) {
        const float left = 1 - Clamp01(Ratio(samples[i].age, time));
        return RibbonPoint{samples[i].position, fullWidth * left, GetColor().WithAlpha(GetColor().a * left)};
    };
    DrawRibbon(list, view, GetMaterial(), count, pointAt);
}
