/*
 * Tests points against a tile's rectangle in the tile's own space, and refuses a rectangle without
 * area on loading.
 */
#include "run/background/BackgroundKit.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeInfo.h"

void BackgroundKit::Describe(TypeInfo<BackgroundKit>& type) {
    type.Field("backgroundRect", &BackgroundKit::backgroundRect);
}

bool BackgroundKit::CheckPointInRect(Vec2 worldPoint) const {
    // With a rectangle 10 wide at x 0 and the object at 100, world x 95 becomes 0 and 105 becomes
    // 10.
    return backgroundRect.Contains(worldPoint - Owner().Position().XY() + Size() / 2);
}

void BackgroundKit::OnLoaded() {
    if (backgroundRect.width <= 0 || backgroundRect.height <= 0) throw Error("backgroundRect needs an area");
}
