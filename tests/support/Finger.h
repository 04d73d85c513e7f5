#pragma once

#include <functional>

#include "engine/input/Input.h"

/// Touches the screen of a test that runs the engine in its own process. Points are pixels from the bottom left.
class Finger {
public:
    /// `step` runs one frame.
    explicit Finger(std::function<void()> step) : step(std::move(step)) {}

    void Down(Vec2 point) { Report(Touch::Phase::Began, point); }
    void Up() { Report(Touch::Phase::Ended, position); }

    void MoveBy(Vec2 offset, int frames = 1) {
        for (int i = 0; i < frames; ++i) Report(Touch::Phase::Moved, position + offset / static_cast<float>(frames));
    }

    void Drag(Vec2 from, Vec2 offset, int frames = 10) {
        Down(from);
        MoveBy(offset, frames);
        Up();
    }

    void Tap(Vec2 point) { Drag(point, {}, 0); }

private:
    void Report(Touch::Phase phase, Vec2 point) {
        Input::ReportTouch(phase, position = point);
        step();
    }

    std::function<void()> step;
    Vec2 position;
};
