/*
 * Finds the object under a screen point and turns the touches of one finger into handler calls.
 * HitWalk goes through the canvas in drawing order and lets each hit replace the one before, so
 * the topmost object remains. HandlePointer passes the touch to the single Press, which goes
 * through Begin, Move and End and remembers the pressed and dragged objects between frames. When
 * the finger lifts, Move runs before End, so that a tap is judged by the final position.
 */
#include "engine/ui/Interface.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Widget.h"

namespace {

/// In canvas units: how far a press moves before it drags, and how far sideways before it is a swipe and no tap.
constexpr float kDragDistance = 8;
constexpr float kSwipeDistance = 36;

class HitWalk final : public CanvasWalk {
public:
    HitWalk(const Canvas& canvas, Vec2 screenPoint)
        : CanvasWalk(canvas), screenPoint(screenPoint), worldPoint(canvas.ScreenToWorld(screenPoint)) {}

    SceneObject* hit = nullptr;

private:
    // Replaces the test of alpha, so a group faded to nothing still catches the pointer while it
    // blocks rays.
    bool Enters(const Place& place) const override { return place.blocksRays; }

    void Visit(Widget& widget, const Place& place) override {
        if (widget.BlocksRays()) Test(widget.Owner(), widget.Area(place.rect), place);
    }

    void Visit(Control& control, const Place& place) override {
        const auto* widget = control.Owner().Find<Widget>();
        if (control.BlocksRays() && (!widget || widget->IsEnabled())) Test(control.Owner(), place.rect, place);
    }

    void Test(SceneObject& object, const Rect& rect, const Place& place) {
        if (place.clip && !place.clip->Contains(screenPoint)) return;
        const Matrix& world = object.WorldMatrix();
        const float area = world.right.x * world.up.y - world.right.y * world.up.x;
        // The object is squashed flat and has no inverse to bring the point into its space.
        if (area == 0) return;
        const Vec2 offset = worldPoint - world.origin.XY();
        // Inverts the object's two axes, with the division by the determinant left to the next
        // line. At a scale of 2, an offset of (10, 6) gives (20, 12), and over 4 that is (5, 3).
        const Vec2 local(Dot(offset, {world.up.y, -world.up.x}), Dot(offset, {-world.right.y, world.right.x}));
        if (rect.Contains(local / area)) hit = &object;
    }

    Vec2 screenPoint;
    Vec2 worldPoint;
};

// Starts at the object itself and climbs, so a hit on a child goes to the nearest ancestor with an
// enabled handler. Null gives null.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    const auto handles = [](const auto& part) { return part->IsEnabled() && dynamic_cast<Handler*>(part.get()); };
    while (object && std::ranges::none_of(object->Components(), handles)) object = object->Parent();
    return object;
}

/// Follows one press from the finger's coming down to its lifting.
class Press {
public:
    void Begin(Vec2 position) {
        event = {position, {}, position};
        SceneObject* hit = Interface::ObjectAt(position);
        pressed = NearestWith<PointerHandler>(hit);
        dragged = NearestWith<DragHandler>(hit);
        inside = true;
        dragging = false;
        Tell(pressed, &PointerHandler::OnPress);
    }

    void Move(const Touch& touch, float pixelsPerUnit) {
        event.position = touch.position;
        event.delta = touch.delta;
        // In canvas units, so the thresholds feel alike on all screens: at a scale factor of 2, a
        // drag begins beyond 16 pixels.
        const Vec2 travel = (event.position - event.pressPosition) / pixelsPerUnit;

        if (dragged && !dragging && travel.Length() > kDragDistance) {
            dragging = true;
            // An object that is both pressed and dragged keeps its press until End. Any other
            // pressed object hears its release before the drag begins.
            if (pressed != dragged) LetGo();
            Tell(dragged, &DragHandler::OnBeginDrag);
        }
        if (dragging) {
            if (event.delta != Vec2()) Tell(dragged, &DragHandler::OnDrag);
        } else if (std::abs(travel.x) > kSwipeDistance) {
            // A button slides along with its page, so the finger would never leave it.
            LetGo();
        }

        // Tells the handler only when the answer changes, so OnSlideOff and OnSlideOn take turns.
        // After LetGo there is nothing pressed and no need to search.
        if (pressed && inside != (Interface::PressTargetAt(event.position) == pressed.Get())) {
            inside = !inside;
            Tell(pressed, inside ? &PointerHandler::OnSlideOn : &PointerHandler::OnSlideOff);
        }
    }

    void End(bool lifted) {
        // LetGo empties `pressed`, so the target is kept for the tap that follows the release.
        // After a swipe it is already null, and Tell does nothing.
        const Ref<SceneObject> target = pressed;
        LetGo();
        if (lifted && inside && !dragging) Tell(target, &PointerHandler::OnTap);
        if (dragging) Tell(dragged, &DragHandler::OnEndDrag);
        dragged = nullptr;
        dragging = false;
    }

private:
    // Empties `pressed` before any handler runs, so a press is released once.
    void LetGo() { Tell(std::exchange(pressed, nullptr), &PointerHandler::OnRelease); }

    template <class Handler>
    void Tell(Ref<SceneObject> object, void (Handler::*hear)(const PointerEvent&)) const {
        // Goes by index and checks the object and the count again at each step, since a handler
        // may remove components or the object itself.
        for (size_t i = 0; object && i < object->Components().size(); ++i) {
            Component& component = *object->Components()[i];
            auto* handler = dynamic_cast<Handler*>(&component);
            if (handler && component.IsEnabled()) Log::Guard(&component, [&] { (handler->*hear)(event); });
        }
    }

    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool inside = false;
    bool dragging = false;
};

Press press;

}  // namespace

SceneObject* Interface::ObjectAt(Vec2 screenPoint) {
    const Canvas* canvas = Canvas::Current();
    // A canvas stays current while it is disabled, but then catches nothing.
    if (!canvas || !canvas->IsActiveAndEnabled()) return nullptr;
    HitWalk walk(*canvas, screenPoint);
    walk.Run();
    return walk.hit;
}

bool Interface::IsPointerOver() {
    return ObjectAt(Input::PointerPosition()) != nullptr;
}

SceneObject* Interface::PressTargetAt(Vec2 screenPoint) {
    return NearestWith<PointerHandler>(ObjectAt(screenPoint));
}

void Interface::HandlePointer() {
    const Canvas* canvas = Canvas::Current();
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, 0, &Touch::fingerId);
    if (!canvas || touch == touches.end()) return;

    switch (touch->phase) {
        case Touch::Phase::Began: press.Begin(touch->position); break;
        case Touch::Phase::Moved: press.Move(*touch, canvas->ScaleFactor()); break;
        case Touch::Phase::Stationary: break;
        case Touch::Phase::Ended:
            press.Move(*touch, canvas->ScaleFactor());
            press.End(true);
            break;
        case Touch::Phase::Canceled: press.End(false); break;
    }
}
