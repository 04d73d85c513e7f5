#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

/// Reads sideways drags and swipes of the pointer for the pager.
class TouchGestures : public Component {
public:
    enum class GestureTypes {
        None,
        SwipeUp,
        SwipeLeft,
        SwipeRight,
        SwipeDown,
        Tap,
        SwipeLeftRight,
        SwipeUpDown,
        Dragging
    };
    enum class States { None, RecentlyDown, SwipeRecognised };

    /// This frame's gesture; call it once a frame. It keeps the pager's `offset` under a dragging finger.
    GestureTypes UpdateGestures();

    /// Forgets the present press.
    void Cancel() { State = States::None; }

    /// Whether the last press has been released, after lasting long enough to count.
    bool EndedByRelease() const;

private:
    GestureTypes FollowPress();
    GestureTypes Release();

    States State = States::None;
    Vec2 TouchDownPos;
    double touchDownTime = 0;
    double touchUpTime = 0;
};
