/*
 * Moves the content in one of two ways. During a drag, `OnDrag` places it from where it was
 * grabbed, while `OnLateFrame` measures the speed that results. After the drag, `OnLateFrame`
 * hands over to `Coast`, which spends that speed and pulls the content back from beyond its ends.
 * Both ask `Overshoot` how far out a position would be before they set it.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Canvas.h"

namespace {

/// The share of the finger's movement that content follows beyond its ends.
constexpr float kStretch = 0.35f;
/// How fast, per second, the speed follows the finger's and content comes back from beyond its ends.
constexpr float kFollowRate = 20;
constexpr float kSpringRate = 14;
constexpr float kSlowestSpeed = 1;

/// How far content has slid from covering the view, or from lying inside it when it is the shorter.
float OvershootAlong(float contentStart, float contentLength, float viewStart, float viewLength) {
    // Content of 300 in a view of 100 may shift from -200 to 0, so a shift of 30 overshoots by 30
    // and one of -250 by -50. Content of 60 may shift from 0 to 40.
    const float slack = viewLength - contentLength;
    const float shift = contentStart - viewStart;
    return shift - std::clamp(shift, std::min(slack, 0.0f), std::max(slack, 0.0f));
}

}  // namespace

void ScrollView::Describe(TypeInfo<ScrollView>& type) {
    type.Extends<Control>();
    type.Field("content", &ScrollView::content);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("deceleration", &ScrollView::deceleration);
}

void ScrollView::OnLateFrame() {
    const float seconds = Clock::FrameTime();
    // The speed is a distance divided by the frame's time, so a frame without time is skipped.
    if (!content || seconds <= 0) return;
    if (dragging) {
        velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, seconds * kFollowRate);
    } else if (moving || velocity != Vec2()) {
        Coast(seconds);
    }
    lastPosition = content->AnchoredPosition();
}

// `moving` stays set, so content stopped beyond its end still springs back once the view is
// enabled again.
void ScrollView::OnDisable() {
    dragging = false;
    velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content || !Responds()) return;
    dragging = moving = true;
    velocity = {};
    // Where the pointer was before this frame's movement, so that the content follows that
    // movement too.
    grabPointer = event.position - event.delta;
    grabPosition = lastPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    const float pixelsPerUnit = Canvas::Current()->ScaleFactor() * Owner().Scale().x;
    const Vec2 wanted = grabPosition + (event.position - grabPointer) / pixelsPerUnit * Axes();
    // Content that would be 100 beyond its end is set 35 beyond it. Working from the grab position
    // keeps this from adding up over frames.
    content->SetAnchoredPosition(wanted - Overshoot(wanted) * (1 - kStretch));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect view = Owner().Require<AnchoredRect>().LocalRect();
    const Rect held = content->LocalRect();
    // The content's start in its parent's space, moved to where it would be at `position`.
    const Vec2 start = held.Min() + content->Owner().LocalPosition().XY() + position - content->AnchoredPosition();
    return Axes() * Vec2(OvershootAlong(start.x, held.width, view.x, view.width),
                         OvershootAlong(start.y, held.height, view.y, view.height));
}

void ScrollView::Coast(float seconds) {
    const Vec2 position = content->AnchoredPosition() + velocity * seconds;
    const Vec2 overshoot = Overshoot(position);
    const bool beyondEnd = overshoot.Length() > 0.01f;
    // An exponential share makes the return independent of the frame rate: about 0.21 of the
    // overshoot in a sixtieth of a second.
    const float spring = 1 - std::exp(-kSpringRate * seconds);
    content->SetAnchoredPosition(position - overshoot * spring);

    velocity *= beyondEnd ? (1 - spring) * (1 - spring) : std::pow(deceleration, seconds);
    // Decay alone would never reach zero, and `OnLateFrame` coasts for as long as there is any
    // speed.
    if (velocity.Length() < kSlowestSpeed) velocity = {};
    moving = beyondEnd;
}
