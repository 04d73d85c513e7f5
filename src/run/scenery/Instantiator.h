#pragma once

#include "engine/scene/Component.h"

/// Lays out a ring of twelve copies about the y axis as the scene starts.
class Instantiator : public Component {
public:
    static void Describe(TypeInfo<Instantiator>& type);

private:
    void OnStart() override;

    Ref<SceneObject> arcTemplate;
};
