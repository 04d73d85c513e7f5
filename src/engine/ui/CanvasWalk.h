#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

class Canvas;
class Control;
class Drawable;
class SceneObject;
class Widget;

/// Goes through what is active under a canvas in drawing order, laying it out on the way. Drawing, finding what is
/// under the pointer and inspecting the screen are all such walks.
class CanvasWalk {
public:
    /// What holds at an object, having come down from those above it.
    struct Place {
        /// In the object's own space.
        Rect rect;
        /// Group alphas and the tints of disabled buttons.
        Color tint;
        /// In screen pixels.
        std::optional<Rect> clip;
        bool blocksRays = true;
    };

    explicit CanvasWalk(const Canvas& canvas) : canvas(canvas) {}

    void Run();

protected:
    ~CanvasWalk() = default;

    const Canvas& canvas;

private:
    /// Whether to go into an object that has a canvas group. What does not show is passed over by default.
    virtual bool Enters(const Place& place) const { return place.tint.a > 0; }

    virtual void Visit(Widget&, const Place&) {}
    virtual void Visit(Drawable&, const Place&) {}
    virtual void Visit(Control&, const Place&) {}

    void Walk(SceneObject& object, Place place);
    bool Clip(const SceneObject& object, Place& place) const;
};
