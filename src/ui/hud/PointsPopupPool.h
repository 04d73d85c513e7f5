#pragma once

#include "core/pools/RecycleStack.h"
#include "engine/scene/Component.h"

class PointsPopupNotifier;

/// The scores that rise and fade where a fish was eaten. Its object must stay active, so that a score which is rising
/// when the run display goes off still comes back to the pool.
class PointsPopupPool : public Component {
public:
    static inline Ref<PointsPopupPool> instance;

    static void Describe(TypeInfo<PointsPopupPool>& type);

    /// Takes the text to copy, which has an anchored rectangle, a label and a canvas group. Only the first counts.
    void SetPointsPopupOriginal(SceneObject& object);

    /// `screenPos` is in pixels from the bottom left.
    void ShowPointsPopup(int points, Vec2 screenPos);

private:
    void OnWake() override { instance = this; }

    Routine RaiseAndFadeText(Ref<PointsPopupNotifier> popup);

    /// Screen heights a second.
    float riseSpeed = 0.2f;
    float fadeTime = 0.5f;
    Vec2 vec2Up{0, 1};

    Ref<SceneObject> original;
    RecycleStack pointsPopupStack;
};
