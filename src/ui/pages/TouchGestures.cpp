#include "ui/pages/TouchGestures.h"

#include "engine/device/Display.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "ui/pages/ScreenScroller.h"
#include "ui/tutorial/FTUEManager.h"

namespace {

/// A drag of more than this share of the screen's width is a swipe, however long it took.
constexpr float kSwipeOffset = 0.25f;

// In seconds. A shorter drag is a swipe only when the press lasted between these two.
constexpr double kShortestSwipe = 0.5;
constexpr double kLongestSwipe = 0.8;
constexpr double kShortestPress = 0.02;

}  // namespace

TouchGestures::GestureTypes TouchGestures::UpdateGestures() {
    if (!ScreenScroller::Instance->scrollEnabled) return GestureTypes::None;
    if (FTUEManager::instance && FTUEManager::instance->IsScreenBeingShown()) return GestureTypes::None;

    // A press that ended while swiping was off was never seen to end, so a new one counts in any state.
    if (Input::PointerWentDown()) {
        TouchDownPos = Input::PointerPosition();
        touchDownTime = Clock::RealNow();
        State = States::RecentlyDown;
    } else if (State == States::RecentlyDown) {
        return FollowPress();
    } else if (State == States::SwipeRecognised && Input::PointerWentUp()) {
        State = States::None;
        touchUpTime = Clock::RealNow();
    }
    return GestureTypes::None;
}

bool TouchGestures::EndedByRelease() const {
    return touchUpTime - touchDownTime > kShortestPress;
}

TouchGestures::GestureTypes TouchGestures::FollowPress() {
    const Vec2 travel = Input::PointerPosition() - TouchDownPos;
    if (Input::Touches().size() >= 2 || std::abs(travel.y) > std::abs(travel.x)) {
        Cancel();
        return GestureTypes::None;
    }
    if (Input::PointerWentUp()) return Release();
    if (!Input::PointerIsHeld()) return GestureTypes::None;
    ScreenScroller::Instance->offset = travel.x / Display::Size().x;
    return GestureTypes::Dragging;
}

TouchGestures::GestureTypes TouchGestures::Release() {
    State = States::None;
    touchUpTime = Clock::RealNow();
    const auto toward = [](bool right) { return right ? GestureTypes::SwipeRight : GestureTypes::SwipeLeft; };

    const float offset = ScreenScroller::Instance->offset;
    if (offset == 0) return GestureTypes::None;
    if (std::abs(offset) > kSwipeOffset) return toward(offset > 0);
    const double duration = touchUpTime - touchDownTime;
    if (duration <= kShortestSwipe || duration >= kLongestSwipe) return GestureTypes::None;
    return toward(Input::PointerPosition().x > TouchDownPos.x);
}
