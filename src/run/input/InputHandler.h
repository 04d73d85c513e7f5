#pragma once

#include <map>

#include "engine/base/Event.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

/// Turns the first finger into events, in every game state. Positions are screen pixels from the bottom left.
class InputHandler : public Component {
public:
    static void Describe(TypeInfo<InputHandler>& type);

    static bool IsTouching() { return found; }
    /// These two keep their answer after the finger lifts.
    static Touch GetTouchInfo() { return touchZero; }
    static Vec2 GetTouchPos() { return touchZero.position; }

    /// Calls `func` whenever the `n`th finger goes down.
    static void OnTouchNDown(int n, Listener<> func) { onTouchNDown[n].Add(std::move(func)); }

    static inline Ref<InputHandler> instance;
    static inline Event<> onTouchDown;
    static inline Event<> onTouchUp;
    /// Each frame between the finger's going down and its lifting.
    static inline Event<> onTouchPersist;
    static inline Event<> onDoubleTap;
    /// Where the touch began, and where it is.
    static inline Event<Vec2, Vec2> onTouchMove;
    /// How far it moved in this frame.
    static inline Event<Vec2> onTouchMoveDelta;

    /// No finger and nobody listening, as a fresh process has it.
    static void ResetStaticFields() {
        onTouchDown = onTouchUp = onTouchPersist = onDoubleTap = {};
        onTouchMove = {};
        onTouchMoveDelta = {};
        onTouchNDown.clear();
        touchZero = {};
        touchStart = {};
        found = false;
    }

private:
    void OnWake() override { instance = this; }
    void OnFrame() override;

    void BeginTouch();

    static inline std::map<int, Event<>> onTouchNDown;
    static inline Touch touchZero;
    static inline Vec2 touchStart;
    static inline bool found = false;

    float doubleTapTime = 0;  ///< Seconds; 0 reports no double taps.
    float currentTouchStart = 0;
};
