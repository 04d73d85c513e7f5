#pragma once

#include "engine/scene/Component.h"

class AnchoredRect;
class CanvasGroup;
class Label;

/// A rising score's parts. The first one to wake offers its object to the pool as the text to copy.
class PointsPopupNotifier : public Component {
public:
    /// Finds the parts on its object, once.
    void Init();

    Ref<AnchoredRect> rectTrans;
    Ref<Label> textObj;
    Ref<CanvasGroup> canvasGroup;

private:
    void OnWake() override;

    bool hasInit = false;
};
