/*
 * Lends out copies of one popup object, each moved and faded by its own routine and then returned
 * to the stack. An original must have been offered before a score can be shown.
 */
#include "ui/hud/PointsPopupPool.h"

#include "engine/device/Display.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "ui/hud/PointsPopupNotifier.h"

namespace {

constexpr int kMadeAhead = 10;

}  // namespace

void PointsPopupPool::Describe(TypeInfo<PointsPopupPool>& type) {
    type.Field("riseSpeed", &PointsPopupPool::riseSpeed);
    type.Field("fadeTime", &PointsPopupPool::fadeTime);
}

void PointsPopupPool::SetPointsPopupOriginal(SceneObject& object) {
    if (original) return;
    // Set before the copying, because a copy that wakes offers itself here too and must find the
    // place taken.
    original = object;
    for (int i = 0; i < kMadeAhead; ++i) pointsPopupStack.Recycle(RecycleStack::ForceCreate(object, object.Parent()));
    object.SetActive(false);
}

void PointsPopupPool::ShowPointsPopup(int points, Vec2 screenPos) {
    SceneObject& popup = pointsPopupStack.RetrieveOrCreate(*original, original->Parent(), true);
    popup.SetActive(true);

    // Anchors are fractions of the screen: pixel (540, 480) on 1080 by 1920 gives (0.5, 0.25).
    const Vec2 anchor = screenPos / Display::Size();
    PointsPopupNotifier& parts = popup.Require<PointsPopupNotifier>();
    // Finds the parts of a copy that has not woken yet, and does nothing on a reused one.
    parts.Init();
    parts.rectTrans->SetAnchors(anchor, anchor);
    parts.textObj->SetNumber(points, "+");
    StartRoutine(RaiseAndFadeText(parts));
}

Routine PointsPopupPool::RaiseAndFadeText(Ref<PointsPopupNotifier> popup) {
    for (float timer = 0; timer < fadeTime;) {
        // Advancing first lets the last step pass fadeTime, so the alpha ends at exactly 0. By
        // default the text climbs about a tenth of the screen.
        timer += Clock::FrameTime();
        const Vec2 anchor = popup->rectTrans->AnchorMin() + vec2Up * riseSpeed * Clock::FrameTime();
        popup->rectTrans->SetAnchors(anchor, anchor);
        popup->canvasGroup->SetAlpha(1 - Clamp01(timer / fadeTime));
        co_await Wait::NextFrame();
    }
    pointsPopupStack.Recycle(popup->Owner());
}
