#pragma once

#include "engine/scene/Component.h"

/// A character's place in the carousel.
class FishScrollItem : public Component {
public:
    static void Describe(TypeInfo<FishScrollItem>& type);

    /// The character's model hangs under this.
    Ref<SceneObject> fishParent;
};
