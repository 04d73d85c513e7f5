/*
 * Turns the frame's touches into events. A new touch raises the event for that number of fingers,
 * and then finger 0 alone drives the down, move, persist, up and double tap events.
 */
#include "run/input/InputHandler.h"

#include <algorithm>

#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"

void InputHandler::Describe(TypeInfo<InputHandler>& type) {
    type.Field("doubleTapTime", &InputHandler::doubleTapTime);
}

void InputHandler::OnFrame() {
    const auto touches = Input::Touches();
    // Only the last touch in the list is looked at: when it is new and the third, the handlers
    // kept under 3 are raised.
    if (!touches.empty() && touches.back().phase == Touch::Phase::Began) {
        const auto handlers = onTouchNDown.find(static_cast<int>(touches.size()));
        if (handlers != onTouchNDown.end()) handlers->second.Raise();
    }

    const auto first = std::ranges::find(touches, 0, &Touch::fingerId);
    found = first != touches.end();
    if (!found) return;

    touchZero = *first;
    switch (touchZero.phase) {
        case Touch::Phase::Began: BeginTouch(); break;
        // A moving finger is still held down, so it falls through and raises `onTouchPersist` as
        // well.
        case Touch::Phase::Moved:
            onTouchMove.Raise(touchStart, touchZero.position);
            onTouchMoveDelta.Raise(touchZero.delta);
            [[fallthrough]];
        case Touch::Phase::Stationary: onTouchPersist.Raise(); break;
        case Touch::Phase::Ended:
        case Touch::Phase::Canceled: onTouchUp.Raise(); break;
    }
}

void InputHandler::BeginTouch() {
    onTouchDown.Raise();
    const float lastTouchStart = std::exchange(currentTouchStart, Clock::Now());
    // Measured from start to start. With a `doubleTapTime` of 0.3, touches at 5.0 and 5.2 seconds
    // make a double tap, and one at 5.4 makes another.
    if (doubleTapTime > currentTouchStart - lastTouchStart) onDoubleTap.Raise();
    touchStart = touchZero.position;
}
