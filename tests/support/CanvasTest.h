#pragma once

#include "engine/reflect/TypeInfo.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

/// Counts the calls of "Tally.Add".
struct Tally : Component {
    static void Describe(TypeInfo<Tally>& type) {
        type.Method("Add", [](Tally& tally) { ++tally.count; });
    }

    int count = 0;
};

/// An engine with a canvas and its camera, and a finger to work it.
class CanvasTest : public EngineTest {
protected:
    static constexpr Vec2 kMiddle{270, 480};

    /// Takes the canvas's "children".
    void Show(const std::string& children) {
        Types::Add<Tally>();
        LoadObjects(R"({"Camera": {"position": [0, 0, -100], "Camera": {}},
                        "Canvas": {"Canvas": {"camera": "../Camera"}, "Tally": {}, "children": )" +
                    children + "}}");
        Step();
    }

    template <class T>
    static T& Part(const std::string& path) {
        return At("Canvas/" + path).Require<T>();
    }

    /// The calls since this was last asked.
    static int TakeTally() { return std::exchange(At("Canvas").Require<Tally>().count, 0); }

    Finger finger{[this] { Step(); }};
};
