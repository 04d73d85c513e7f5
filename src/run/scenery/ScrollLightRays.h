#pragma once

#include <vector>

#include "engine/scene/Component.h"

class LightRay;

/// A row of light shafts that drifts without end. Drifting left, the shaft that leaves comes back on the right.
class ScrollLightRays : public Component {
public:
    static void Describe(TypeInfo<ScrollLightRays>& type);

private:
    void OnWake() override;
    void OnFrame() override;

    void PlaceRays();

    /// World units between shafts.
    float spacing = 0;
    int numRays = 0;
    Ref<LightRay> rayTemplate;
    float scrollSpeed = 0;
    Vec3 scrollDir;

    std::vector<Ref<LightRay>> rays;
    Vec3 currentScrollOffset;
    int wraps = 0;
};
