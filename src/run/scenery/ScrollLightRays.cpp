/*
 * Copies the template into a fixed set of rays and moves them by one growing offset, reusing the
 * same copies as wraps counts up.
 */
#include "run/scenery/ScrollLightRays.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "run/scenery/LightRay.h"

void ScrollLightRays::Describe(TypeInfo<ScrollLightRays>& type) {
    type.Field("spacing", &ScrollLightRays::spacing);
    type.Field("numRays", &ScrollLightRays::numRays);
    type.Field("rayTemplate", &ScrollLightRays::rayTemplate);
    type.Field("scrollSpeed", &ScrollLightRays::scrollSpeed);
    type.Field("scrollDir", &ScrollLightRays::scrollDir);
}

void ScrollLightRays::OnWake() {
    for (int i = 0; i < numRays; ++i) {
        rays.emplace_back(Scene::Copy(*rayTemplate, {.parent = &Owner()}))->Owner().SetLayer(Owner().OwnLayer());
    }
    PlaceRays();
    rayTemplate->Owner().SetActive(false);
}

void ScrollLightRays::OnFrame() {
    currentScrollOffset += scrollDir * (scrollSpeed * Clock::FrameTime());
    // With a spacing of 3, the first wrap comes once the offset passes 3 units, the next past 6.
    if (currentScrollOffset.Length() > spacing * static_cast<float>(wraps + 1)) ++wraps;
    PlaceRays();
}

void ScrollLightRays::PlaceRays() {
    // With five rays and one wrap, i runs from 1 to 5, so ray 0 takes place 5, at the far end.
    for (int i = wraps; i < wraps + numRays; ++i) {
        const LightRay& ray = *rays[i % numRays];
        ray.Owner().SetLocalPosition(currentScrollOffset + Vec3(ray.Width() + spacing * static_cast<float>(i), 0, 0));
    }
}
