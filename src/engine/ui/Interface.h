#pragma once

#include "engine/math/Vec2.h"

class SceneObject;

/// The interface as a whole: what lies under a point, and its steps in the frame.
namespace Interface {

/// The topmost object that catches the pointer at a screen point (pixels from the bottom left), or none.
SceneObject* ObjectAt(Vec2 screenPoint);

/// Whether the pointer, or the finger that lifted this frame, is over something that catches it.
bool IsPointerOver();

/// The object whose pointer handlers would hear a press at a screen point, or none.
SceneObject* PressTargetAt(Vec2 screenPoint);

// For the frame loop.

/// Tells the pointer and drag handlers what the pointer did in this frame.
void HandlePointer();

}  // namespace Interface
