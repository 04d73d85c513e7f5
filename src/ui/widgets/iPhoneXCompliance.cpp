/*
 * Keeps the interface clear of both ends of a tall screen and tells whether a screen point lies
 * away from the edges. Waking lays the rectangle out for the first time; after that a check every
 * so many frames repeats it when the orientation has changed.
 */
#include "ui/widgets/iPhoneXCompliance.h"

#include <algorithm>

#include "engine/device/Display.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Canvas.h"

namespace {

/// A screen is tall when its longer side is more than this many times its shorter.
constexpr float kTallRatio = 1.8f;
// At 60 frames a second this is one check every 0.75 seconds.
constexpr int kFramesBetweenChecks = 45;

// Shares of an upright screen.
constexpr float safeMarginTopBottom = 0.04f;
constexpr float safeMarginLeftRight = 0.036f;

}  // namespace

void iPhoneXCompliance::Describe(TypeInfo<iPhoneXCompliance>& type) {
    type.Field("isMaster", &iPhoneXCompliance::isMaster);
    type.Field("orientationCanSwap", &iPhoneXCompliance::orientationCanSwap);
    type.Field("footerPadding", &iPhoneXCompliance::footerPadding);
    type.Field("eyebrowPadding", &iPhoneXCompliance::eyebrowPadding);
}

void iPhoneXCompliance::SetUIOffsets(float width, float height) {
    if (!initComplete) {
        isLandscape = width > height;
        // Longer over shorter gives the same answer in both orientations: 1920 by 1080 is 1.78 and
        // not tall, 2000 by 1000 is 2 and tall. It is settled on the first call only.
        iPhoneX = std::max(width, height) / std::min(width, height) > kTallRatio;
        initComplete = true;
    }
    oneOverScreenWidth = 1 / width;
    oneOverScreenHeight = 1 / height;
    if (!iPhoneX) return;

    const Vec2 longSide = isLandscape ? Vec2(1, 0) : Vec2(0, 1);
    auto& rect = Owner().Require<AnchoredRect>();
    // For a rectangle stretched over its parent with a central pivot, a footer of 30 and an
    // eyebrow of 50 take 80 off the length, 40 at each end. The shift of (30 - 50) / 2 = -10 then
    // leaves 30 at the bottom and 50 at the top.
    rect.SetSizeDelta(longSide * -(eyebrowPadding + footerPadding));
    rect.SetAnchoredPosition(longSide * (footerPadding - eyebrowPadding) / 2);

    if (auto* canvas = Owner().FindAbove<Canvas>()) {
        const Vec2 size = canvas->ReferenceSize();
        canvas->SetMatch(isLandscape ? 1 : 0);
        // Swapped only when it disagrees with the screen, so a repeated call does not turn it
        // back.
        if ((size.x > size.y) != isLandscape) canvas->SetReferenceSize({size.y, size.x});
    }
}

bool iPhoneXCompliance::IsPosInSafeZone(Vec3 screenPos) {
    if (!iPhoneX) return true;
    const Vec2 margin =
        isLandscape ? Vec2(safeMarginTopBottom, safeMarginLeftRight) : Vec2(safeMarginLeftRight, safeMarginTopBottom);
    const Vec2 point(screenPos.x * oneOverScreenWidth, screenPos.y * oneOverScreenHeight);
    // On an upright screen of 1000 by 2000, x must lie between 36 and 964 and y between 80 and
    // 1920, the limits themselves excluded.
    return point.x > margin.x && point.x < 1 - margin.x && point.y > margin.y && point.y < 1 - margin.y;
}

void iPhoneXCompliance::OnWake() {
    SetUIOffsets(Display::Size().x, Display::Size().y);
}

void iPhoneXCompliance::OnLateFrame() {
    if (!orientationCanSwap || Clock::FrameCount() % kFramesBetweenChecks != 0) return;
    screenWidth = Display::Size().x;
    screenHeight = Display::Size().y;
    // Only a master measures the orientation here; the next line compares it with the one last
    // handled.
    if (isMaster) isLandscape = screenHeight < screenWidth;
    if (isLandscape == localIsLandscape) return;
    localIsLandscape = isLandscape;
    SetUIOffsets(screenWidth, screenHeight);
}
