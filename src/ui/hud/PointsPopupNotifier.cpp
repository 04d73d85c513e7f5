/*
 * Gathers its object's rectangle, label and canvas group once, whether its own wake or the pool
 * asks first, then offers the object as the original.
 */
#include "ui/hud/PointsPopupNotifier.h"

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "ui/hud/PointsPopupPool.h"

void PointsPopupNotifier::Init() {
    if (std::exchange(hasInit, true)) return;
    rectTrans = Owner().Require<AnchoredRect>();
    textObj = Owner().Require<Label>();
    canvasGroup = Owner().Require<CanvasGroup>();
}

void PointsPopupNotifier::OnWake() {
    Init();
    PointsPopupPool::instance->SetPointsPopupOriginal(Owner());
}
