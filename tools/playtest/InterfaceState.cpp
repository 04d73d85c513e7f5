/*
 * Reports what a player could press and read at this moment, with rectangles in screenshot
 * coordinates. DescribeButtons goes through the interface's buttons and then the tank's collider
 * buttons, and keeps one only if its centre is on the screen and a press there would reach it.
 * DescribeTexts sends a TextWalk over the current canvas, which gathers the visible labels in
 * `texts` as it visits each widget.
 */
#include "playtest/InterfaceState.h"

#include "engine/device/Display.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "fishtank/tank/FishTank.h"
#include "ui/widgets/Collider2DButton.h"

namespace {

Rect WholeScreen() {
    return {{}, Display::Size()};
}

Json DescribeButton(const Component& button, const Rect& box, const WiredEvent& click) {
    return {{"path", button.Owner().Path()}, {"rect", ScreenshotRect(box)}, {"calls", click.CallNames()}};
}

class TextWalk final : public CanvasWalk {
public:
    using CanvasWalk::CanvasWalk;

    Json texts = Json::array();

private:
    void Visit(Widget& widget, const Place& place) override {
        auto* label = dynamic_cast<Label*>(&widget);
        // The two alphas are multiplied, so a label is left out when either is zero.
        if (!label || label->Text().empty() || label->GetColor().a * label->DrawnAlpha() <= 0) return;
        const Rect box = canvas.ScreenBox(label->Owner(), place.rect);
        // Without a clip the screen itself is the limit; a label wholly outside its limit is
        // skipped.
        if (!place.clip.value_or(WholeScreen()).Overlaps(box)) return;
        const TextLayout& layout = label->Layout(place.rect);
        // The layout's bounds count from the label's own corner, so that corner is added before
        // ScreenBox: a corner at (100, 50) and bounds from (4, 6) give (104, 56).
        const Rect lines(place.rect.Min() + layout.Bounds().Min(), layout.Bounds().Size());
        texts.push_back({{"path", label->Owner().Path()},
                         {"text", label->Text()},
                         {"rect", ScreenshotRect(box)},
                         {"lines", ScreenshotRect(canvas.ScreenBox(label->Owner(), lines))},
                         {"fontSize", layout.Size()},
                         {"clipped", layout.Overflows()},
                         {"missingGlyphs", layout.MissingGlyphs()}});
    }
};

}  // namespace

Json DescribeButtons() {
    Json buttons = Json::array();
    for (const Ref<Button>& button : Scene::Root().FindAllBelow<Button>()) {
        auto* rect = button->Owner().Find<AnchoredRect>();
        if (!rect || !button->Responds()) continue;
        const Rect box = rect->ScreenRect();
        // A button with something else over its centre isn't the press target there, so it is left
        // out.
        if (WholeScreen().Contains(box.Centre()) && Interface::PressTargetAt(box.Centre()) == &button->Owner()) {
            buttons.push_back(DescribeButton(*button, box, button->onClick));
        }
    }
    for (const Ref<Collider2DButton>& button : Scene::Root().FindAllBelow<Collider2DButton>()) {
        // These buttons lie in the world, so their bounds pass through the tank's camera. The tank
        // is looked up only once such a button is found, so a scene without them needs no
        // FishTank.
        const auto onScreen = [](Vec2 point) { return FishTank::instance->cam->WorldToScreen(Vec3(point)).XY(); };
        const Rect bounds = button->col->Bounds();
        const Rect box = Rect::Between(onScreen(bounds.Min()), onScreen(bounds.Max()));
        if (button->IsEnabled() && WholeScreen().Contains(box.Centre()) && button->TakesTouchAt(box.Centre())) {
            buttons.push_back(DescribeButton(*button, box, button->OnClick));
        }
    }
    return buttons;
}

Json DescribeTexts() {
    // Without a canvas the answer is an empty list, not null.
    if (!Canvas::Current()) return Json::array();
    TextWalk walk(*Canvas::Current());
    walk.Run();
    return walk.texts;
}
