#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

/// Scatters food over the ellipse inside an area, once, as the scene starts.
class FoodSpawner : public Component {
public:
    static void Describe(TypeInfo<FoodSpawner>& type);

private:
    void OnStart() override;

    Rect playableArea;  ///< In the world.
    Ref<SceneObject> foodTemplate;
};
