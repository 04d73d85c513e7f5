#pragma once

#include <span>

#include "engine/math/Vec2.h"

// clang-format off
enum class Key {
    Escape,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};
// clang-format on

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    int fingerId = 0;
    Phase phase = Phase::Ended;
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 delta;     ///< Since the last frame.
};

/// Touches and keys as of this frame. The mouse is finger 0.
namespace Input {

/// The fingers that are down, and those that lifted in this frame.
std::span<const Touch> Touches();

/// While it is off, only finger 0 is reported.
void SetMultiTouch(bool on);

/// The primary pointer is finger 0. It keeps its position after it lifts.
bool PointerWentDown();
bool PointerIsHeld();
bool PointerWentUp();
Vec2 PointerPosition();

bool KeyWentDown(Key key);
bool KeyIsHeld(Key key);
bool KeyWentUp(Key key);

// For devices. What they report is seen by the next frame, and a press and its release never by the same one.

/// `phase` is `Began`, `Moved`, `Ended` or `Canceled`.
void ReportTouch(Touch::Phase phase, Vec2 position, int fingerId = 0);
void ReportKey(Key key, bool down);

// For the frame loop.

/// Cancels every touch and lets go of every key, as when the application goes to the background.
void ReleaseAll();
void BeginFrame();
void Reset();

}  // namespace Input
