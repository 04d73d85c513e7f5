#pragma once

#include <deque>
#include <optional>

#include "engine/input/Input.h"

/// Keeps all input from the game for as long as it exists, for something that covers the screen. The game's touches
/// are cancelled, the primary pointer comes here instead, and keys and other fingers go nowhere.
class InputCapture {
public:
    InputCapture();
    InputCapture(const InputCapture&) = delete;
    InputCapture& operator=(const InputCapture&) = delete;
    ~InputCapture();

    /// The newest capture, or null.
    static InputCapture* Current();

    /// The oldest report of the pointer that has not been handed out yet.
    std::optional<Touch> Next();

    /// For `Input`.
    void Take(const Touch& report);

private:
    std::deque<Touch> reports;
};
