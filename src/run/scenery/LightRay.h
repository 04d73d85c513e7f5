#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Material;

/// A shaft of light: a parallelogram whose upper edge runs along x from the object's origin.
class LightRay : public Component {
public:
    static void Describe(TypeInfo<LightRay>& type);

    float Width() const { return rayWidth; }

private:
    void OnStart() override;

    float rayHeight = 0, rayWidth = 0;
    Vec3 rayDirection;
    Color startCol, endCol;
    Ref<Material> lightShaftMat;
    /// Draws with a private copy of the material.
    bool instancedMat = false;
};
