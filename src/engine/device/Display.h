#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

/// The surface that the game is shown on.
namespace Display {

/// In pixels; 540 × 960 until a window says otherwise. It can change between any two frames.
Vec2 Size();
void SetSize(int width, int height);

/// The part that no notch or system bar covers, from the bottom left. In a window that is all of it.
inline Rect SafeArea() {
    return {Vec2(), Size()};
}

/// The frames a second that the window paces itself to.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

}  // namespace Display
