#pragma once

#include "engine/math/Vec2.h"

/// The pointer, in screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    /// The movement since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
};

/// A component that also derives from this hears presses on its object, and on what lies below it unless a nearer
/// object has a handler. Every enabled handler on the object hears them.
class PointerHandler {
public:
    virtual void OnPress(const PointerEvent&) {}
    /// The press is over: the finger lifted, wherever it was, or it began to drag something else.
    virtual void OnRelease(const PointerEvent&) {}
    /// The finger slid off the object while down, or back on.
    virtual void OnSlideOff(const PointerEvent&) {}
    virtual void OnSlideOn(const PointerEvent&) {}
    /// The finger lifted over the object without having swiped. Follows `OnRelease`.
    virtual void OnTap(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// The same for a press that moves.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};
