/*
 * Holds the size and the target frame rate of the game's surface. Both setters raise their values
 * to at least 1, so callers can divide by them: a 0 × 0 window counts as 1 × 1.
 */
#include "engine/device/Display.h"

#include <algorithm>

namespace Display {
namespace {

Vec2 size{540, 960};
int targetFrameRate = 60;

}  // namespace

Vec2 Size() {
    return size;
}

void SetSize(int width, int height) {
    size = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

int TargetFrameRate() {
    return targetFrameRate;
}

void SetTargetFrameRate(int rate) {
    targetFrameRate = std::max(rate, 1);
}

}  // namespace Display
