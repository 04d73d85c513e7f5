#pragma once

#include "engine/scene/Component.h"

class AnchoredRect;
class StickToOtherTransformsPosition;

/// A frame that takes a button's size and stays over it.
class UI_FTUEHighlight : public Component {
public:
    static void Describe(TypeInfo<UI_FTUEHighlight>& type);

    void Init(AnchoredRect& locator);
    void Follow(SceneObject& locator);

private:
    Ref<StickToOtherTransformsPosition> followScript;
    Ref<AnchoredRect> rectTransform;
};
