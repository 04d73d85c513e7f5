/*
 * Draws what lies under the canvas and converts between the world, canvas units and screen pixels.
 * Draw runs a DrawingWalk, which gives each widget that shows a Painter and each drawable a view
 * carrying the faded alpha. The conversions share ScaleFactor, which is worked out afresh from the
 * display size, so nothing has to be told when a window is resized. OnLateFrame fits the camera
 * again for the same reason.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/device/Display.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Widget.h"

namespace {

Ref<Canvas> current;

class DrawingWalk final : public CanvasWalk {
public:
    DrawingWalk(const Canvas& canvas, DrawList& list, const View& view) : CanvasWalk(canvas), list(list), view(view) {}

private:
    void Visit(Widget& widget, const Place& place) override {
        const Color tint = place.tint.WithAlpha(place.tint.a * widget.DrawnAlpha());
        if (tint.a * widget.GetColor().a <= 0) return;
        Clip(place);
        Painter painter(list, view, widget.Owner(), tint);
        painter.SetColor(widget.GetColor());
        const Rect area = widget.Area(place.rect);
        if (painter.Shows(area)) widget.Paint(painter, area);
    }

    void Visit(Drawable& drawable, const Place& place) override {
        // What lies wholly outside the clip would add only triangles that the clip throws away.
        const bool seen =
            place.clip ? view.perspective || drawable.MayBeSeen(view.Within(*place.clip)) : drawable.MayBeSeen(view);
        if (!seen) return;
        Clip(place);
        view.alpha = place.tint.a;
        drawable.Draw(list, view);
    }

    void Clip(const Place& place) {
        if (place.clip != list.Clip()) list.SetClip(place.clip);
    }

    DrawList& list;
    // The walk's own copy, so Visit can overwrite its alpha for each drawable in turn.
    View view;
};

}  // namespace

void Canvas::Describe(TypeInfo<Canvas>& type) {
    type.Extends<Drawable>();
    type.Field("camera", &Canvas::camera);
    type.Field("referenceSize", &Canvas::referenceSize);
    type.Field("match", &Canvas::match);
    type.Field("neverCrop", &Canvas::neverCrop);
}

Canvas* Canvas::Current() {
    return current.Get();
}

float Canvas::ScaleFactor() const {
    // A 1920 by 1080 window over the default 540 by 960 gives scales of 3.56 and 1.125. Match 0
    // picks 3.56, and neverCrop brings it down to 1.125, so the full 960 units of height fit.
    const Vec2 scale = Display::Size() / referenceSize;
    const float matched = Lerp(scale.x, scale.y, match);
    return neverCrop ? std::min({matched, scale.x, scale.y}) : matched;
}

Vec2 Canvas::Size() const {
    return Display::Size() / ScaleFactor();
}

Vec2 Canvas::WorldToScreen(Vec2 point) const {
    return (point - Owner().Position().XY()) * ScaleFactor() + Display::Size() / 2;
}

Vec2 Canvas::ScreenToWorld(Vec2 point) const {
    return (point - Display::Size() / 2) / ScaleFactor() + Owner().Position().XY();
}

Rect Canvas::ScreenBox(const SceneObject& object, const Rect& rect) const {
    const Matrix& world = object.WorldMatrix();
    // Adds up how far both turned sides reach along each axis. A 100 by 20 rectangle turned by 90
    // degrees has right (0, 1) and up (-1, 0), which gives 20 by 100.
    const Vec2 size(std::abs(world.right.x * rect.width) + std::abs(world.up.x * rect.height),
                    std::abs(world.right.y * rect.width) + std::abs(world.up.y * rect.height));
    return Rect::Around(WorldToScreen(world.Point(rect.Centre())), size * ScaleFactor());
}

void Canvas::Draw(DrawList& list, const View& view) {
    DrawingWalk(*this, list, view).Run();
    // The walk leaves its last clip set, which would otherwise cut whatever is added to the list
    // next.
    list.SetClip(std::nullopt);
}

void Canvas::OnStart() {
    current = this;
    FitCamera();
}

void Canvas::OnLateFrame() {
    FitCamera();
}

void Canvas::FitCamera() {
    if (!camera) return;
    // The camera takes half the height: 480 for a canvas 960 units high.
    camera->SetSize(Size().y / 2);
    SceneObject& eye = camera->Owner();
    const Vec3 facingCentre(Owner().Position().XY(), eye.Position().z);
    if (eye.Position() != facingCentre) eye.SetPosition(facingCentre);
}
